import QtQuick
import Quran.Core

// A full-width bar naming a mushaf page, above its first verse.
Rectangle {
    id: bar

    property int pageNumber: 0
    property real textScale: 1
    readonly property AppColors colors: ThemeProvider.colors

    objectName: "pageNumberBar"
    height: 40
    color: colors.background

    Text {
        anchors.centerIn: parent
        text: qsTr("quran_page") + " " + bar.pageNumber
        color: bar.colors.generalText
        font.pixelSize: 13 * bar.textScale
        font.weight: Font.DemiBold
    }
}
