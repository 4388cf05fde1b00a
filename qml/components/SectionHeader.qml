pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// A bold section title in the theme's section colour.
Text {
    property string title
    property real size: 14
    property real textScale: TextScaling.factor(Window.width)

    text: title
    color: ThemeProvider.colors.set1
    font.bold: true
    font.pixelSize: size * textScale
    elide: Text.ElideRight
}
