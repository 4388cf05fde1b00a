pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// The head of a sura's first verse: in the page view its name, calligraphed, and its
// meaning; where it was revealed and how many verses it has; then the bismillah for
// every sura that does not open with it or go without it.
Column {
    id: header

    // 1-based; with a title the name block is shown.
    property int sura: 0
    property string title: ""
    // What the name means, in the interface language.
    property string meaning: ""

    property bool meccan: true
    property string ayahCountText: ""
    property bool showBismillah: true
    property real textScale: 1

    readonly property AppColors colors: ThemeProvider.colors

    Rectangle {
        objectName: "suraName"
        visible: header.title !== ""
        width: header.width
        height: visible ? nameColumn.implicitHeight + 16 : 0
        color: header.colors.ayahOdd

        Column {
            id: nameColumn
            anchors.centerIn: parent
            spacing: 2

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: header.title
                color: header.colors.generalText
                font.family: Fonts.suraNameFamily()
                font.pixelSize: 36 * header.textScale
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: header.sura > 0 ? header.meaning : ""
                color: header.colors.generalText
                font.pixelSize: 16 * header.textScale
                font.weight: Font.Medium
            }
        }
    }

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
                text: header.ayahCountText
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

        // Set in the reader's Quran font and script, so it matches the verses and follows
        // the theme colour.
        Text {
            anchors.centerIn: parent
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            text: DataProvider.bismillah
            color: header.colors.generalText
            font.family: Fonts.family(UserDataProvider.arabicFontFamily)
            font.pixelSize: 34 * header.textScale
            minimumPixelSize: 14
            fontSizeMode: Text.HorizontalFit
        }
    }
}
