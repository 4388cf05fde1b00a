import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// The places of a root or lemma: the summary, the plain meanings of its English glosses,
// then a row per derived form that opens into its places. Only the rows on screen are
// made. Up and Down move through the rows, Enter or Space opens the one chosen.
//
// Not a bound file: Qt 6.4 refuses to make a bound header component for a list inside a
// component that is itself used from another file.
FocusScope {
    id: widget

    required property CorpusAnalysisModel analysis
    property real textScale: 1
    property bool showSummary: true
    readonly property alias list: list

    // The summary and the meanings scroll with the rows.
    // qmllint disable unqualified
    Component {
        id: headerComponent
        Column {
            width: list.width
            spacing: 8
            bottomPadding: 8
            // It grows as the summary and the meanings arrive; the list keeps showing
            // it from its top rather than keeping the first row in place.
            onHeightChanged: list.positionViewAtBeginning()

            Text {
                objectName: "summary"
                visible: list.showSummary && text.length > 0
                width: parent.width
                topPadding: 20
                bottomPadding: 20
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                text: list.analysis.summary
                color: list.colors.generalText
                font.pixelSize: 18 * list.textScale
            }
            Text {
                visible: list.analysis.meanings.length > 0
                text: qsTr("corpus_possible_meanings")
                color: list.colors.generalText
                font.bold: true
                font.pixelSize: 14 * list.textScale
            }
            Flow {
                objectName: "meanings"
                visible: list.analysis.meanings.length > 0
                width: parent.width
                spacing: 6
                Repeater {
                    model: list.analysis.meanings
                    Rectangle {
                        required property string modelData
                        visible: modelData.length > 0
                        width: visible ? meaning.implicitWidth + 16 : 0
                        height: visible ? meaning.implicitHeight + 16 : 0
                        radius: 6
                        color: list.colors.headerBand
                        Text {
                            id: meaning
                            anchors.centerIn: parent
                            text: parent.modelData
                            color: list.colors.generalText
                            font.pixelSize: 12 * list.textScale
                        }
                    }
                }
            }
            Text {
                visible: list.analysis.meanings.length > 0
                text: qsTr("corpus_analysis")
                color: list.colors.generalText
                font.bold: true
                font.pixelSize: 14 * list.textScale
            }
        }
    }


    ListView {
        id: list

        readonly property CorpusAnalysisModel analysis: widget.analysis
        readonly property real textScale: widget.textScale
        readonly property bool showSummary: widget.showSummary
        property int keyRow: -1

        readonly property AppColors colors: ThemeProvider.colors

        objectName: "corpusAnalysisList"
        anchors.fill: parent
        focus: true
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: analysis
        reuseItems: true
        ScrollBar.vertical: ScrollBar {}

        Keys.onUpPressed: {
            keyRow = Math.max(0, keyRow - 1)
            positionViewAtIndex(keyRow, ListView.Contain)
        }
        Keys.onDownPressed: {
            keyRow = Math.min(count - 1, keyRow + 1)
            positionViewAtIndex(keyRow, ListView.Contain)
        }
        Keys.onReturnPressed: activate()
        Keys.onEnterPressed: activate()
        Keys.onSpacePressed: activate()
        function activate() {
            const item = itemAtIndex(keyRow) as CorpusListItem
            if (!item)
                return
            if (item.isGroup)
                analysis.toggle(keyRow)
            else
                analysis.open(keyRow)
        }

        // The header grows when the summary arrives; the list starts at its top again.
        Connections {
            target: list.analysis
            function onResultChanged() {
                list.keyRow = -1
                list.positionViewAtBeginning()
            }
        }

        header: headerComponent

        delegate: CorpusListItem {
            width: list.width
            analysis: list.analysis
            textScale: list.textScale
            keyFocus: list.activeFocus && list.keyRow === index
        }
    }
}
