import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// One page of the sura pager: the verses of one sura in a vertical list, with the mushaf
// page markers, the sura header and the bismillah above the first verse. Scrolls to its
// verse once loaded, follows the sura scroll target and, while it is the page shown,
// the auto-scroll offsets.
Item {
    id: page

    // 1-based sura number.
    required property int sura
    // The 0-based item to scroll to once loaded.
    property int ayahIndex: 0
    property string searchText: ""
    property real textScale: 1
    // Only the page on screen takes part in auto-scroll.
    property bool isCurrent: true
    // A page the pager built beside the one shown reads its sura only once it is shown.
    property bool activated: false
    onIsCurrentChanged: if (isCurrent) activated = true
    Component.onCompleted: if (isCurrent) activated = true
    // Loaded and scrolled to its verse.
    readonly property bool settled: _settled
    property bool _settled: false

    readonly property alias listView: pane.listView
    readonly property alias verses: verseModel
    readonly property AppColors colors: ThemeProvider.colors

    // The first verse row on screen (the verse a reader leaving the page was at).
    readonly property int firstVisibleRow: pane.firstVisibleRow

    signal optionsRequested(int row, int sura, int ayah)

    SuraVersesModel {
        id: verseModel
        dataProvider: DataProvider
        sura: page.activated ? page.sura : 0
        arabicFont: UserDataProvider.arabicFontFamily
        quranScript: DataProvider.quranScript
        fonts: Fonts
        interfaceRightToLeft: L10n.rightToLeft
        searchText: page.searchText
        searchColor: page.colors.searchHighlight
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
            pane.scrollToRow(verseModel.rowForAyahIndex(page.ayahIndex), 1000)
            page._settled = true
        }
    }

    Connections {
        target: SurahProvider
        function onSuraScrollTargetChanged(suraIndex: int, ayahIndex: int) {
            if (suraIndex + 1 === page.sura && !verseModel.loading)
                pane.scrollToRow(verseModel.rowForAyahIndex(ayahIndex), 500)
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
            required property int pageMarker
            required property string pageMarkerText
            required property bool isFirst

            width: ListView.view.width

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
                        text: qsTr("quran_page") + " " + entry.pageMarkerText
                        color: page.colors.generalText
                        font.pixelSize: 13 * page.textScale
                        font.weight: Font.DemiBold
                    }
                }
            }

            Loader {
                active: entry.isFirst
                visible: active
                width: entry.width
                sourceComponent: SuraHeader {
                    meccan: verseModel.meccan
                    ayahCountText: verseModel.ayahCountText
                    showBismillah: verseModel.showBismillah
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
                onOptionsRequested: page.optionsRequested(entry.index, entry.sura, entry.ayah)
            }
        }
    }
}
