pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// The overview of a search: one section per kind of result, in the order they came:
// the first five verses (and "View More" when there are more), then the suras found.
Flickable {
    id: overview

    property string term: ""
    property real textScale: 1
    readonly property AppColors colors: ThemeProvider.colors
    readonly property SearchEngine search: DataProvider.search

    signal viewMore
    signal suraChosen(int sura)

    contentHeight: sections.implicitHeight + 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: sections
        width: overview.width
        spacing: 8

        // The kinds come in the order the search found them: the suras (found at once),
        // then the verses.
        Column {
            objectName: "surahsSection"
            visible: overview.search.suraResults.length > 0
            width: sections.width
            spacing: 4

            Text {
                width: parent.width
                topPadding: 12
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("search_surahs")
                color: overview.colors.generalText
                font.pixelSize: 16 * overview.textScale
                font.weight: Font.DemiBold
            }
            Flow {
                width: parent.width - 32
                x: 16
                spacing: 8
                layoutDirection: Qt.RightToLeft
                Repeater {
                    model: overview.search.suraResults
                    AppButton {
                        required property var modelData
                        flat: true
                        text: modelData.title
                        font.family: Fonts.family("Kitab")
                        font.pixelSize: 18 * overview.textScale
                        onClicked: overview.suraChosen(modelData.sura)
                    }
                }
            }
        }

        Column {
            objectName: "versesSection"
            visible: overview.search.verseCount > 0
            width: sections.width

            Text {
                objectName: "versesHeader"
                x: 16
                topPadding: 12
                bottomPadding: 4
                text: qsTr("search_verses") + " (" + L10n.formatInt(overview.search.verseCount) + ")"
                color: overview.colors.generalText
                font.pixelSize: 16 * overview.textScale
                font.weight: Font.DemiBold
            }
            SearchResultList {
                id: firstVerses
                objectName: "overviewVerses"
                width: parent.width
                // Set after the list has laid out its five cards: bound directly, the
                // list's height and its content height would wait on each other.
                Binding on height {
                    value: firstVerses.contentHeight
                    delayed: true
                }
                verseIds: parent.visible ? overview.search.verseIds : []
                limit: 5
                searchText: overview.term
                markedWords: overview.search.markedWords
                interactive: false
                textScale: overview.textScale
            }
            AppButton {
                objectName: "viewMore"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: overview.search.verseCount > 5
                flat: true
                highlighted: true
                text: qsTr("search_view_more")
                onClicked: overview.viewMore()
            }
        }
    }
}
