pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core
import Quran.Ui

// One announcement of the list: unread ones on the highlight colour with a heavier
// title, the age, and the call to action when it has one. A click opens it; a right
// click, a long press, the Menu key or Delete offers to delete it.
Rectangle {
    id: row

    required property int index
    required property string title
    required property string timeLabel
    required property bool isRead
    required property string label
    property bool current: false
    // Offline, the title takes the text colour itself.
    property bool offline: false
    readonly property AppColors colors: ThemeProvider.colors

    signal opened(int index)
    signal actionRequested(int index)
    signal menuRequested(int index, real x, real y)

    objectName: "notificationRow"
    implicitHeight: content.implicitHeight + 32
    color: isRead ? colors.pageBackground : colors.searchHighlight

    Rectangle {
        anchors.fill: parent
        color: row.colors.hoverTint
        visible: hover.hovered
    }
    // The keyboard's place in the list.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        color: "transparent"
        border.color: row.colors.set2
        border.width: 2
        radius: 4
        visible: row.current && row.ListView.view && row.ListView.view.activeFocus
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: row.opened(row.index)
        onLongPressed: row.menuRequested(row.index, point.position.x, point.position.y)
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => row.menuRequested(row.index, eventPoint.position.x, eventPoint.position.y)
    }

    Row {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 16

        MaterialIcon {
            name: "notifications"
            color: row.colors.set2
        }
        Column {
            width: content.width - 24 - content.spacing
            spacing: 0

            Text {
                objectName: "notificationTitle"
                width: parent.width
                text: row.title
                wrapMode: Text.Wrap
                color: row.colors.generalText
                font.pixelSize: 17
                font.weight: row.isRead ? Font.Normal : Font.Medium
            }
            Text {
                topPadding: 4
                bottomPadding: 8
                text: row.timeLabel
                color: row.colors.generalText
                opacity: 0.7
                font.pixelSize: 12
            }
            AppButton {
                objectName: "notificationAction"
                visible: row.label.length > 0
                text: row.label
                highlighted: true
                Material.accent: row.colors.set2
                topPadding: 10
                bottomPadding: 10
                horizontalPadding: 32
                font.pixelSize: 14
                font.capitalization: Font.MixedCase
                onClicked: row.actionRequested(row.index)
            }
        }
    }
}
