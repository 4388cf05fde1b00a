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

    readonly property alias listView: list
    readonly property alias verses: verseModel
    readonly property AppColors colors: ThemeProvider.colors

    // The first verse row on screen (the verse a reader leaving the page was at).
    readonly property int firstVisibleRow: Math.max(0, list.indexAt(list.width / 2, list.contentY + 1))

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
                ScrollProvider.endOffset = page.maxScrollExtent()
            page.scrollToRow(page.ayahIndex, 1000)
            page._settled = true
        }
    }

    function maxScrollExtent(): int {
        if (list.count === 0)
            return 0
        return Math.max(0, Math.floor(list.contentHeight - list.height))
    }

    // Scrolls so the row's top meets the list's top, animated over duration ms.
    function scrollToRow(row: int, duration: int) {
        const target = verseModel.rowForAyahIndex(row)
        if (target < 0)
            return
        scrollAnimation.stop()
        const from = list.contentY
        list.positionViewAtIndex(target, ListView.Beginning)
        const to = list.contentY
        if (duration <= 0 || Math.abs(to - from) < 1)
            return
        list.contentY = from
        scrollAnimation.targetRow = target
        scrollAnimation.from = from
        scrollAnimation.to = to
        scrollAnimation.duration = duration
        scrollAnimation.easing.type = Easing.InOutCubic
        scrollAnimation.start()
    }

    NumberAnimation {
        id: scrollAnimation
        property int targetRow: -1
        target: list
        property: "contentY"
        // Heights of rows not yet built were estimates; land exactly on the row.
        onFinished: {
            if (targetRow >= 0)
                list.positionViewAtIndex(targetRow, ListView.Beginning)
            targetRow = -1
        }
    }

    NumberAnimation {
        id: offsetAnimation
        target: list
        property: "contentY"
        easing.type: Easing.InOutQuad
    }

    Connections {
        target: SurahProvider
        function onSuraScrollTargetChanged(suraIndex: int, ayahIndex: int) {
            if (suraIndex + 1 === page.sura && !verseModel.loading)
                page.scrollToRow(ayahIndex, 500)
        }
    }

    Connections {
        target: page.isCurrent ? ScrollProvider : null
        function onOffsetRequested(offset: real) {
            if (list.count === 0)
                return
            const actual = Math.ceil(list.contentY - list.originY)
            const next = ScrollProvider.fixCurrentOffset(Math.max(actual, offset))
            offsetAnimation.stop()
            offsetAnimation.to = next + list.originY
            offsetAnimation.duration = ScrollProvider.animationMs()
            offsetAnimation.start()
        }
        function onScrollToTopRequested() {
            page.scrollToRow(0, 1000)
            ScrollProvider.setCurrentOffset()
        }
    }

    // Made only while loading: a spinner left in place keeps asking for frames.
    Loader {
        anchors.centerIn: parent
        active: verseModel.loading
        z: 1
        sourceComponent: BusyIndicator {
            running: true
        }
    }

    // While the sura is read on the database thread, a card is built out of sight in
    // small steps, so the first cards of the list do not pay for loading their types
    // and shaping their first words when the verses arrive.
    Loader {
        active: verseModel.loading
        asynchronous: true
        visible: false
        sourceComponent: Column {
            width: page.width
            SuraHeader {
                width: parent.width
                textScale: page.textScale
            }
            AyahListItem {
                width: parent.width
                sura: 1
                ayah: 1
                words: ["بِسۡمِ", "ٱللَّهِ"]
                glosses: ["In (the) name", "(of) Allah"]
                hasWords: true
                translations: [{ "title": "", "text": " ", "isTafsir": false, "richText": false,
                                 "rightToLeft": false, "kitab": false }]
                textScale: page.textScale
            }
        }
    }

    ListView {
        id: list
        objectName: "verseList"
        anchors.fill: parent
        model: verseModel
        clip: true
        // Rows ahead are built between frames, so scrolling seldom waits for one.
        cacheBuffer: Math.max(600, height)
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: false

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

    // Long suras are crossed by dragging the arrow thumb rather than flicking.
    DraggableScrollbar {
        anchors.fill: list
        list: list
        color: page.colors.appPrimary
    }
}
