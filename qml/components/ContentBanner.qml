pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core

// A line across the top of the window about the installation itself (content that is
// missing), until the reader dismisses it for this run.
Rectangle {
    id: banner

    property string message: ""
    property bool dismissed: false

    objectName: "contentBanner"
    visible: message.length > 0 && !dismissed
    height: visible ? Math.max(row.implicitHeight + 16, 48) : 0
    color: ThemeProvider.colors.warningBackground

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 8

        Text {
            objectName: "contentBannerText"
            width: parent.width - dismiss.width - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: banner.message
            color: ThemeProvider.colors.warningText
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
        AppButton {
            id: dismiss
            objectName: "dismissContentBanner"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("dismiss")
            flat: true
            // The banner's own text colour, not the page's: darkBlue draws the banner light.
            Material.foreground: ThemeProvider.colors.warningText
            onClicked: banner.dismissed = true
        }
    }
}
