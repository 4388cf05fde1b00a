import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// The sura reader: 114 pages, one per sura, swiped sideways; each page is a verse list.
// Opens at a sura and verse, follows the recitation within the sura shown and, when
// opened from a search, marks the searched text in every verse.
Page {
    id: view

    // 0-based sura and ayah to open at.
    property int suraIndex: 0
    property int ayahIndex: 0
    property string searchText: ""

    readonly property alias state: pagerState
    readonly property alias pager: pager
    readonly property alias optionsSheet: optionsSheet
    readonly property alias suraList: leftBar
    readonly property AppColors colors: ThemeProvider.colors
    readonly property bool wide: TextScaling.isWide(width)
    readonly property real textScale: TextScaling.factor(width)
    readonly property Item currentPage: pager.currentItem

    signal closeRequested

    function goToAyah(sura: int, ayah: int) {
        pagerState.goToAyah(sura, ayah)
    }

    function openGoTo() {
        goToLoader.active = true
        goToLoader.item.show(pagerState.current, currentPage ? currentPage.firstVisibleRow : 0)
    }

    Connections {
        target: pagerState
        function onCurrentChanged() {
            if (leftBar.item)
                leftBar.item.scrollTo(pagerState.current)
        }
    }

    // The go-to dialog is made the first time it is asked for.
    Loader {
        id: goToLoader
        active: false
        sourceComponent: GoToAyah {
            parent: Overlay.overlay
            onDone: (suraIndex, ayahIndex, pageIndex) => pagerState.jumpFromDialog(suraIndex, ayahIndex, pageIndex)
        }
    }

    background: Rectangle {
        color: view.colors.pageBackground
    }

    SurahViewState {
        id: pagerState
        userData: UserDataProvider
        surahProvider: SurahProvider
        scrollProvider: ScrollProvider
        audioProvider: AudioProvider
        onJumpRequested: page => pager.currentIndex = page
    }

    ReadingShortcuts {
        view: view
        pager: pager
        list: view.currentPage ? view.currentPage.listView : null
        onGoToRequested: view.openGoTo()
    }

    // However the reader leaves (the back button, the Back key), auto-scroll ends with the view.
    StackView.onRemoved: ScrollProvider.endScrolling()

    Component.onCompleted: {
        pagerState.open(suraIndex, ayahIndex)
        pager.currentIndex = pagerState.current
    }

    header: ReadingHeader {
        wide: view.wide
        textScale: view.textScale
        title: qsTr("ar_sura_" + pagerState.current)
        onBackRequested: {
            ScrollProvider.endScrolling()
            view.closeRequested()
        }
        onTitleTapped: view.openGoTo()
    }

    Row {
        anchors.fill: parent

        // The suras beside the text on wide windows; picking one shows it from its start.
        // Built in steps between frames, so it does not hold up the verses.
        Loader {
            id: leftBar
            active: view.wide
            asynchronous: true
            visible: active
            width: active ? view.width * 0.2 : 0
            height: parent.height
            sourceComponent: SuraListLeftBar {
                type: "Sura"
                selectedIndex: pagerState.current
                onSelected: index => view.goToAyah(index, 0)
            }
        }

        Item {
            id: pagerArea
            width: view.wide ? view.width * 0.6 : view.width
            height: parent.height

            ListView {
                id: pager
                objectName: "suraPager"
                anchors.fill: parent
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                highlightMoveDuration: 0
                boundsBehavior: Flickable.StopAtBounds
                interactive: !ScrollProvider.scrollMode
                cacheBuffer: 0
                clip: true
                model: pagerState.pageCount
                // Built at the sura asked for, so no other page is made first.
                currentIndex: view.suraIndex

                onCurrentIndexChanged: {
                    if (currentIndex >= 0)
                        pagerState.pageSwiped(currentIndex)
                }

                delegate: SurahViewWidget {
                    required property int index
                    // Never zero wide: a pager not yet laid out would otherwise build every page.
                    width: Math.max(1, pager.width)
                    height: pager.height
                    sura: index + 1
                    ayahIndex: pagerState.targets[index]
                    searchText: view.searchText
                    textScale: view.textScale
                    isCurrent: ListView.isCurrentItem
                    onOptionsRequested: (row, sura, ayah) => optionsSheet.openFor(verses, row, sura, ayah)
                }
            }

            AutoScrollControls {
                anchors.fill: parent
            }
        }

        // The reading column stays readable on wide windows.
        WideMargin {
            visible: view.wide
            width: view.wide ? view.width * 0.2 : 0
            height: parent.height
        }
    }

    VerseOptionsLoader {
        id: optionsSheet
        textScale: view.textScale
        notice: notice
    }

    Notice {
        id: notice
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
    }
}
