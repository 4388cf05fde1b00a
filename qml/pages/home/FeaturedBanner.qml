pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core
import Quran.Ui

// The featured announcement above the home lists, until the reader dismisses it: a click
// opens it in full, the close button puts it away for good.
Rectangle {
    id: banner

    readonly property AppColors colors: ThemeProvider.colors

    objectName: "featuredBanner"
    visible: DataProvider.hasFeaturedAnnouncement
    implicitHeight: visible ? 50 : 0
    color: colors.featuredAnnouncementBG
    activeFocusOnTab: true
    Keys.onReturnPressed: open()
    Keys.onEnterPressed: open()
    Keys.onSpacePressed: open()

    function open() {
        Routes.openNamed("notificationDetails", {"featured": true})
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: banner.open()
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        color: "transparent"
        border.color: "white"
        border.width: 2
        radius: 4
        visible: banner.activeFocus
    }
    MaterialIcon {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        name: "campaign"
        size: 20
        color: "white"
    }
    Text {
        objectName: "featuredTitle"
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: close.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: DataProvider.featuredTitle
        color: "white"
        font.pixelSize: 11 * 1.2
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
    }
    IconButton {
        id: close
        objectName: "dismissFeatured"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        iconName: "close"
        iconColor: "white"
        toolTip: qsTr("dismiss")
        onClicked: DataProvider.updateFeaturedNotificationStatus()
    }
}
