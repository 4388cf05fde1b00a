import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// One page of the mushaf pager: the verses that stand on one page of the current
// script, with a header where a sura begins. Scrolls to its verse once loaded, follows
// the page scroll target when the verse is on this page and, while it is the page
// shown, the auto-scroll offsets.
Item {
    id: page

    // 1-based page number of the current script.
    required property int pageNumber
    // The verse id to scroll to once loaded.
    property int verseId: 0
    property real textScale: 1
    property bool wide: false
    // Only the page on screen takes part in auto-scroll.
    property bool isCurrent: true
    // Loaded and scrolled to its verse.
    readonly property bool settled: _settled
    property bool _settled: false

    readonly property alias listView: pane.listView
    readonly property alias verses: verseModel
    readonly property AppColors colors: ThemeProvider.colors
    readonly property int firstVisibleRow: pane.firstVisibleRow

    signal optionsRequested(int row, int sura, int ayah)

    SuraVersesModel {
        id: verseModel
        dataProvider: DataProvider
        page: page.pageNumber
        arabicFont: UserDataProvider.arabicFontFamily
        quranScript: DataProvider.quranScript
        fonts: Fonts
        interfaceRightToLeft: L10n.rightToLeft
        onLoaded: afterLoad.restart()
        onLoadingChanged: if (loading) page._settled = false
    }

    // Delegates settle their heights in the first frames after the rows arrive.
    Timer {
        id: afterLoad
        interval: 100
        onTriggered: {
            if (page.isCurrent)
                ScrollProvider.endOffset = pane.maxScrollExtent()
            pane.scrollToRow(verseModel.rowForVerseId(page.verseId), 1000)
            page._settled = true
        }
    }

    // The pager sends a page it jumps to a new verse.
    onVerseIdChanged: {
        if (_settled)
            pane.scrollToRow(verseModel.rowForVerseId(verseId), 1000)
    }
    onIsCurrentChanged: {
        if (isCurrent && _settled)
            ScrollProvider.endOffset = pane.maxScrollExtent()
    }

    Connections {
        target: SurahProvider
        function onPageScrollTargetChanged(suraIndex: int, ayahIndex: int) {
            if (verseModel.loading)
                return
            // Pages that do not hold the verse stay where they are.
            const row = verseModel.rowForVerse(suraIndex + 1, ayahIndex + 1)
            if (row >= 0)
                pane.scrollToRow(row, 500)
        }
    }

    VerseList {
        id: pane
        anchors.fill: parent
        model: verseModel
        loading: verseModel.loading
        followsAutoScroll: page.isCurrent
        scrollbarColor: page.colors.appPrimary
        textScale: page.textScale

        delegate: Column {
            id: entry

            required property int index
            required property int sura
            required property int ayah
            required property var words
            required property var glosses
            required property bool hasWords
            required property var translations
            required property bool startsSura
            required property bool suraMeccan
            required property string suraAyahCountText
            required property bool suraShowsBismillah
            required property string suraTitle

            width: ListView.view.width

            // On narrow windows the app bar has no room for it: the page number heads the page.
            Loader {
                active: entry.index === 0 && !page.wide
                visible: active
                width: entry.width
                sourceComponent: PageNumberBar {
                    pageNumber: page.pageNumber
                    textScale: page.textScale
                }
            }

            Loader {
                active: entry.startsSura
                visible: active
                width: entry.width
                sourceComponent: SuraHeader {
                    sura: entry.sura
                    title: entry.suraTitle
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
                textScale: page.textScale
                onOptionsRequested: page.optionsRequested(entry.index, entry.sura, entry.ayah)
            }
        }
    }
}
