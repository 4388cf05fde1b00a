pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// The notifications list with nothing to show.
Column {
    id: empty

    readonly property AppColors colors: ThemeProvider.colors

    objectName: "emptyNotification"
    spacing: 0

    MaterialIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "notifications_off"
        size: 72
        color: empty.colors.generalText
        // Not the white of set3, which vanishes on the light themes' white page.
        opacity: 0.45
    }
    Item {
        width: 1
        height: 16
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "No New Notification"
        color: empty.colors.generalText
        font.pixelSize: 16
        font.weight: Font.Medium
    }
    Item {
        width: 1
        height: 4
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "You don't have any notification yet."
        color: empty.colors.generalText
        font.pixelSize: 14
    }
}
