pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core

// What a screen shows when its content could not be read: the reason in words and a
// way to try again, in place of a spinner that would never stop.
Column {
    id: errorState

    property string message
    property color textColor: ThemeProvider.colors.generalText
    // The fill that stands out on the page in every theme (appPrimary is the page's own
    // colour in the dark ones).
    property color accent: ThemeProvider.colors.set2

    signal retryRequested

    objectName: "errorState"
    spacing: 16

    MaterialIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "error_outline"
        size: 40
        color: errorState.accent
    }
    Text {
        objectName: "errorMessage"
        width: parent.width
        text: errorState.message
        color: errorState.textColor
        font.pixelSize: 15
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    AppButton {
        objectName: "retryButton"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("retry")
        highlighted: true
        // Filled with the accent, which carries white text in every theme (the window's
        // accent is white in the dark ones).
        Material.accent: errorState.accent
        onClicked: errorState.retryRequested()
    }
}
