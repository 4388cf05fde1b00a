pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core

// A rounded chip of the recently-read strip and the quick links.
AbstractButton {
    id: chip

    property real textScale: 1
    readonly property AppColors colors: ThemeProvider.colors

    implicitHeight: implicitContentHeight + 16
    implicitWidth: implicitContentWidth + 28
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: height / 2
        color: chip.down ? chip.colors.cellOnHighlight : chip.colors.background
        border.width: chip.visualFocus ? 2 : 1
        border.color: chip.visualFocus ? chip.colors.generalText : chip.colors.textFieldBorder
    }
    contentItem: Text {
        text: chip.text
        color: chip.colors.generalText
        font.pixelSize: 13 * chip.textScale
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
