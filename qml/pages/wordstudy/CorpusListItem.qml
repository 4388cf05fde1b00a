pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core
import Quran.Ui

// A row of a root's or lemma's places: a derived form with its count (a tap opens or
// closes it) or, under an open form, one place: the word, its gloss and its address (a
// tap reads the verse).
Rectangle {
    id: row

    required property int index
    required property bool isGroup
    required property string lemma
    required property string countText
    required property bool expanded
    required property string arabic
    required property string gloss
    required property string address
    required property CorpusAnalysisModel analysis
    property real textScale: 1
    property bool keyFocus: false

    readonly property AppColors colors: ThemeProvider.colors
    readonly property string arabicFamily: Fonts.family(UserDataProvider.arabicFontFamily)

    implicitHeight: isGroup ? 52 : 44
    color: hover.hovered ? colors.hoverTint : "transparent"
    border.width: keyFocus ? 2 : 0
    border.color: colors.set2

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: row.isGroup ? row.analysis.toggle(row.index) : row.analysis.open(row.index)
    }

    Row {
        visible: row.isGroup
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 12
        layoutDirection: Qt.RightToLeft
        spacing: 20

        Text {
            objectName: "groupLemma"
            anchors.verticalCenter: parent.verticalCenter
            text: row.lemma
            color: row.colors.generalText
            font.family: row.arabicFamily
            font.pixelSize: 20 * row.textScale
        }
        Text {
            objectName: "groupCount"
            anchors.verticalCenter: parent.verticalCenter
            text: row.countText
            color: row.colors.secondaryText
            font.pixelSize: 14 * row.textScale
        }
    }
    MaterialIcon {
        visible: row.isGroup
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        name: row.expanded ? "expand_less" : "expand_more"
        color: row.colors.secondaryText
    }

    Row {
        visible: !row.isGroup
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 36
        anchors.left: parent.left
        anchors.leftMargin: 36
        layoutDirection: Qt.RightToLeft
        spacing: 16

        Text {
            objectName: "occurrenceWord"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(80, implicitWidth)
            horizontalAlignment: Text.AlignRight
            text: row.arabic
            color: row.colors.generalText
            font.family: row.arabicFamily
            font.pixelSize: 18 * row.textScale
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 80 - addressText.width - 32
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignRight
            text: row.gloss
            color: row.colors.generalText
            font.family: row.arabicFamily
            font.pixelSize: 18 * row.textScale * 0.8
        }
        Text {
            id: addressText
            objectName: "occurrenceAddress"
            anchors.verticalCenter: parent.verticalCenter
            text: row.address
            color: row.colors.secondaryText
            font.pixelSize: 13 * row.textScale
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: row.colors.textFieldBorder
        opacity: 0.4
    }
}
