import QtQuick
import Quran.Core
import Quran.Ui

// Components here are not bound (ComponentBehavior: Bound): Qt 6.4's Loader builds a
// bound inline component in a context of its own and refuses it ("Cannot instantiate
// bound component outside its creation context"). They reach outside only through ids,
// which Qt 6.4's linter reports as unqualified in an unbound file, so the delegate is
// marked for it.

// One page of a reading pager: the verses of a sura or of a mushaf page in a vertical
// list, with a header where a sura begins, the mushaf page markers in a sura and, on
// narrow windows, the page number above a mushaf page. What it reads, when it has
// settled and where it scrolls are the page state's; the list only draws and scrolls.
Item {
    id: page

    required property int index
    required property ReadingPagerState pagerState
    property string searchText: ""
    property real textScale: 1
    property bool wide: false
    // The height of the controls drawn over the foot of the page.
    property real bottomInset: 0
    // The view's memorisation, shared by its pages.
    property MemorisationState memorisation: null

    // 1-based sura or mushaf page this page reads (0 for none, or not yet).
    readonly property int sura: pageState.sura
    readonly property int pageNumber: pageState.page
    // Loaded and scrolled to its verse.
    readonly property bool settled: pageState.settled
    readonly property alias listView: pane.listView
    // The verse row the keyboard is on while the list has it (-1: none yet).
    readonly property alias keyRow: pane.keyRow
    readonly property alias verses: verseModel
    readonly property AppColors colors: ThemeProvider.colors
    // The first verse row on screen (the verse a reader leaving the page was at).
    readonly property int firstVisibleRow: pane.firstVisibleRow
    // Shows an error instead of verses: nothing to scroll.
    readonly property bool failed: verseModel.error.length > 0

    signal optionsRequested(int row, int sura, int ayah)

    ReadingPageState {
        id: pageState
        pager: page.pagerState
        index: page.index
        verses: verseModel
        current: page.ListView.isCurrentItem
        scrollExtent: pane.scrollExtent
        onScrollRequested: (row, duration) => pane.scrollToRow(row, duration)
    }

    // The verse the memorisation goes on to comes into sight on the page shown.
    Connections {
        target: pageState.current ? page.memorisation : null
        function onCursorMoved(row: int) {
            pane.listView.positionViewAtIndex(row, ListView.Contain)
        }
    }

    SuraVersesModel {
        id: verseModel
        dataProvider: DataProvider
        analytics: Analytics
        sura: pageState.sura
        page: pageState.page
        arabicFont: UserDataProvider.arabicFontFamily
        quranScript: DataProvider.quranScript
        fonts: Fonts
        localization: L10n
        interfaceRightToLeft: L10n.rightToLeft
        searchText: page.searchText
        searchColor: page.colors.searchHighlight
    }

    VerseList {
        id: pane
        anchors.fill: parent
        model: verseModel
        loading: verseModel.loading
        error: verseModel.error
        problems: verseModel.problems
        onRetryRequested: verseModel.retry()
        onRowActivated: row => {
            const entry = pane.listView.itemAtIndex(row)
            if (entry)
                page.optionsRequested(row, entry.sura, entry.ayah)
        }
        followsAutoScroll: pageState.current
        tabStop: pageState.current
        // Not appPrimary: that is the page's own colour in the dark themes.
        scrollbarColor: page.colors.set2
        textScale: page.textScale
        bottomInset: page.bottomInset

        // qmllint disable unqualified
        delegate: Column {
            id: entry

            required property int index
            required property int sura
            required property int ayah
            required property var words
            required property var glosses
            required property bool hasWords
            required property var translations
            required property int pageMarker
            required property string pageMarkerText
            required property bool startsSura
            required property bool suraMeccan
            required property string suraAyahCountText
            required property bool suraShowsBismillah
            required property string suraTitle
            required property string suraMeaning

            width: ListView.view.width

            // On narrow windows the app bar has no room for it: the page number heads the page.
            Loader {
                active: page.pageNumber > 0 && entry.index === 0 && !page.wide
                visible: active
                width: entry.width
                sourceComponent: PageNumberBar {
                    label: verseModel.pageLabel
                    textScale: page.textScale
                }
            }

            // Where a mushaf page begins within a sura.
            Loader {
                active: entry.pageMarker > 0
                visible: active
                width: entry.width
                sourceComponent: Rectangle {
                    objectName: "pageMarker"
                    height: 40
                    color: page.colors.background
                    Text {
                        anchors.centerIn: parent
                        text: entry.pageMarkerText
                        color: page.colors.generalText
                        font.pixelSize: 13 * page.textScale
                        font.weight: Font.DemiBold
                    }
                }
            }

            // A sura's own page has its name in the app bar; a mushaf page names each sura
            // that begins on it.
            Loader {
                active: entry.startsSura
                visible: active
                width: entry.width
                sourceComponent: SuraHeader {
                    sura: page.pageNumber > 0 ? entry.sura : 0
                    title: page.pageNumber > 0 ? entry.suraTitle : ""
                    meaning: entry.suraMeaning
                    meccan: entry.suraMeccan
                    ayahCountText: entry.suraAyahCountText
                    showBismillah: entry.suraShowsBismillah
                    textScale: page.textScale
                }
            }

            AyahListItem {
                width: entry.width
                sura: entry.sura
                ayah: entry.ayah
                words: entry.words
                glosses: entry.glosses
                hasWords: entry.hasWords
                translations: entry.translations
                searchText: page.searchText
                textScale: page.textScale
                keyFocus: pane.keyFocused && pane.keyRow === entry.index
                memorisation: page.memorisation
                onOptionsRequested: page.optionsRequested(entry.index, entry.sura, entry.ayah)
                onWordTapped: wordId => Routes.openWordStudy(entry.sura, entry.ayah, wordId, entry.words)
            }
        }
        // qmllint enable unqualified
    }
}
