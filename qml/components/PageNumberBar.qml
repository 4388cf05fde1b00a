pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// A full-width bar naming a mushaf page, above its first verse.
Rectangle {
    id: bar

    // "Page n", as the verse model words it.
    property string label
    property real textScale: 1
    readonly property AppColors colors: ThemeProvider.colors

    objectName: "pageNumberBar"
    height: 40
    color: colors.background

    Text {
        anchors.centerIn: parent
        text: bar.label
        color: bar.colors.generalText
        font.pixelSize: 13 * bar.textScale
        font.weight: Font.DemiBold
    }
}
