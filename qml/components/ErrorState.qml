pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// What a screen shows when its content could not be read: the reason in words and a
// way to try again, in place of a spinner that would never stop.
Column {
    id: errorState

    property string message
    property color textColor: ThemeProvider.colors.generalText
    property color accent: ThemeProvider.colors.appPrimary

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
        onClicked: errorState.retryRequested()
    }
}
