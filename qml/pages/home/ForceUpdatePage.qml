pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core
import Quran.Ui

// Shown instead of everything else once the data server no longer supports this build:
// the one way on is the download page. It offers no way back.
Rectangle {
    id: gate

    readonly property AppColors colors: ThemeProvider.colors

    objectName: "forceUpdatePage"
    color: colors.pageBackground
    focus: true
    // Nothing behind the page answers the keyboard.
    Keys.onPressed: event => event.accepted = true

    ForceUpdateState {
        id: update
        urlOpener: UrlOpener
    }
    // Nor the mouse.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 12
        contentHeight: Math.max(height, content.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: parent.width
            y: Math.max(0, (gate.height - 24 - implicitHeight) / 2)
            spacing: 12

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                sourceSize.width: 240
                sourceSize.height: 240
                source: "qrc:/images/quran_icon.svg"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("app_name")
                color: gate.colors.generalText
                font.pixelSize: 20
                font.bold: true
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "To use this app, download the latest version"
                color: gate.colors.generalText
                font.pixelSize: 14
            }
            Item {
                width: 1
                height: 20
            }
            AppButton {
                id: updateButton
                objectName: "updateButton"
                anchors.horizontalCenter: parent.horizontalCenter
                focus: true
                highlighted: true
                Material.accent: gate.colors.set2
                leftPadding: 100
                rightPadding: 100
                topPadding: 7 + 6
                bottomPadding: 7 + 6
                text: "UPDATE"
                font.weight: Font.Medium
                font.letterSpacing: 1.4
                onClicked: update.openDownloadPage()
            }
        }
    }
    Component.onCompleted: updateButton.forceActiveFocus()
}
