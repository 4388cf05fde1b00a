pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// One word of the word study: the word with its segments in their part-of-speech colours
// (a tap on a segment searches for it), the segments' labels, the gloss, the lemma and
// the root (a tap searches for them). Full size in the word sheet, compact on the detail
// page, which reports no searches.
Column {
    id: item

    required property var page
    required property CorpusWordsState wordsState
    property bool compact: false
    property real textScale: 1

    readonly property AppColors colors: ThemeProvider.colors
    readonly property string arabicFamily: Fonts.family(UserDataProvider.arabicFontFamily)
    readonly property bool rightToLeft: L10n.rightToLeft
    readonly property alias wordItem: word

    spacing: 4

    SegmentedWordItem {
        id: word
        objectName: "segmentedWord"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(implicitWidth + 16, 60)
        height: implicitHeight + 8
        text: item.page.text
        segments: item.page.segments
        fontFamily: item.arabicFamily
        fontSize: (item.compact ? 25 : 40) * item.textScale
        textColor: item.colors.generalText

        HoverHandler {
            id: wordHover
            cursorShape: word.segmentAt(point.position.x, point.position.y) >= 0 ? Qt.PointingHandCursor
                                                                                : Qt.ArrowCursor
        }
        ToolTip.visible: wordHover.hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("corpus_search_hint")

        TapHandler {
            onTapped: point => {
                const segment = word.segmentAt(point.position.x, point.position.y)
                if (segment >= 0)
                    item.wordsState.searchSegment(item.page.index, segment, !item.compact)
            }
        }
    }

    // The segments' labels, each in its segment's colour.
    Text {
        objectName: "labels"
        width: item.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        text: item.page.labelsText
        color: item.colors.generalText
        font.pixelSize: (item.compact ? 15 : 20) * item.textScale
    }

    Text {
        objectName: "gloss"
        visible: item.page.hasGloss
        width: item.width
        topPadding: 2
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: item.page.gloss
        color: item.colors.generalText
        font.pixelSize: 16 * item.textScale
    }

    component KeyLine: Row {
        id: line

        required property string label
        required property string value
        signal chosen

        anchors.horizontalCenter: parent.horizontalCenter
        layoutDirection: item.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
        spacing: 4

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: line.label + ":"
            color: item.colors.generalText
            font.pixelSize: (item.compact ? 16 : 20) * item.textScale
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: line.value
            color: item.colors.set2
            font.family: item.arabicFamily
            font.pixelSize: (item.compact ? 18 : 22) * item.textScale

            HoverHandler {
                id: keyHover
                cursorShape: Qt.PointingHandCursor
            }
            ToolTip.visible: keyHover.hovered
            ToolTip.delay: 600
            ToolTip.text: qsTr("corpus_search_hint")
            TapHandler {
                onTapped: line.chosen()
            }
        }
    }

    KeyLine {
        objectName: "lemmaLine"
        visible: item.page.hasLemma
        label: qsTr("lemma")
        value: item.page.lemma
        onChosen: item.wordsState.searchLemma(item.page.index)
    }
    KeyLine {
        objectName: "rootLine"
        visible: item.page.hasRoot
        label: qsTr("root")
        value: item.page.root
        onChosen: item.wordsState.searchRoot(item.page.index)
    }
}
