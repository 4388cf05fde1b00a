import QtQuick
import Quran.Core

// The head of a sura's first verse: where it was revealed and how many verses it has,
// then the bismillah for every sura that does not open with it or go without it.
Column {
    id: header

    property bool meccan: true
    property string ayahCountText: ""
    property bool showBismillah: true
    property real textScale: 1

    readonly property AppColors colors: ThemeProvider.colors

    Rectangle {
        width: header.width
        height: 48
        color: header.colors.ayahOdd

        Row {
            anchors.centerIn: parent
            spacing: 10

            TintedIcon {
                objectName: "revelationIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: 30
                source: header.meccan ? "qrc:/images/mecca.svg" : "qrc:/images/medina.svg"
                color: header.colors.generalText
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("sura_num_ayahs") + " " + header.ayahCountText
                color: header.colors.generalText
                font.pixelSize: 13 * header.textScale
            }
        }
    }

    Rectangle {
        objectName: "bismillah"
        visible: header.showBismillah
        width: header.width
        height: visible ? 120 : 0
        color: header.colors.ayahOdd

        // Set in the Quran font, so it matches the verses and follows the theme colour.
        Text {
            anchors.centerIn: parent
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            text: "بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ"
            color: header.colors.generalText
            font.family: Fonts.family("HAFS")
            font.pixelSize: 34 * header.textScale
            minimumPixelSize: 14
            fontSizeMode: Text.HorizontalFit
        }
    }
}
