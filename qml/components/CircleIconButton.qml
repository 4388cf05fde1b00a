pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core

// A small round clear (×) button, as text fields use it to empty themselves.
AbstractButton {
    id: button

    implicitWidth: 30
    implicitHeight: 30
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.name: qsTr("clear")

    background: Rectangle {
        radius: width / 2
        color: "#E0E0E0"
        border.width: button.visualFocus ? 2 : 0
        border.color: ThemeProvider.colors.generalText
    }
    contentItem: MaterialIcon {
        name: "clear"
        size: 18
        color: ThemeProvider.colors.appPrimary
    }
}
