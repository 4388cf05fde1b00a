import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core
import Quran.Ui

// The mushaf reader: one page per page of the current script (604 Uthmani, 611
// IndoPak), swiped sideways; each page lists the verses that stand on it. Opens at a
// page, follows the recitation on the page shown, and starts again at the first page
// of text when the script changes.
Page {
    id: view

    // 0-based page to open at.
    property int pageIndex: 0

    readonly property alias state: pagerState
    readonly property alias pager: pager
    readonly property alias optionsSheet: optionsSheet
    readonly property alias pageList: leftBar
    readonly property alias goTo: goToLoader
    readonly property AppColors colors: ThemeProvider.colors
    readonly property bool wide: TextScaling.isWide(width)
    readonly property real textScale: TextScaling.factor(width)
    readonly property Item currentPage: pager.currentItem
    readonly property string pageTitle: qsTr("ar_sura_" + (pagerState.titleSura - 1)) + ", " + qsTr("quran_page") + " "
                                    + (pagerState.current + 1)

    signal closeRequested

    // 0-based sura, ayah and page.
    function goToAyah(sura: int, ayah: int, page: int) {
        pagerState.goToAyah(sura, ayah, page)
    }

    function openGoTo() {
        goToLoader.active = true
        const start = pagerState.currentStart()
        goToLoader.item.show(Math.max(0, start.sura - 1), Math.max(0, start.ayah - 1))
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

    PageModeViewState {
        id: pagerState
        dataProvider: DataProvider
        surahProvider: SurahProvider
        scrollProvider: ScrollProvider
        audioProvider: AudioProvider
        onJumpRequested: page => {
            if (page >= 0 && page < pager.count)
                pager.currentIndex = page
        }
    }

    ReadingShortcuts {
        view: view
        pager: pager
        list: view.currentPage ? view.currentPage.listView : null
        onGoToRequested: view.openGoTo()
    }

    // However the reader leaves (the back button, the Back key), auto-scroll ends with the view.
    StackView.onRemoved: ScrollProvider.endScrolling()

    Component.onCompleted: pagerState.open(pageIndex)

    header: ReadingHeader {
        wide: view.wide
        textScale: view.textScale
        title: view.pageTitle
        onBackRequested: {
            ScrollProvider.endScrolling()
            view.closeRequested()
        }
        onTitleTapped: view.openGoTo()
    }

    Row {
        anchors.fill: parent

        // The pages beside the text on wide windows; picking one turns to it.
        // Built in steps between frames, so it does not hold up the verses.
        Loader {
            id: leftBar
            active: view.wide
            asynchronous: true
            visible: active
            width: active ? view.width * 0.2 : 0
            height: parent.height
            sourceComponent: SuraListLeftBar {
                type: "Page"
                selectedIndex: pagerState.current
                onSelected: index => {
                    if (index >= 0 && index < pager.count)
                        pager.currentIndex = index
                }
            }
        }

        Item {
            id: pagerArea
            width: view.wide ? view.width * 0.6 : view.width
            height: parent.height

            // Until the page facts of the script are in.
            Loader {
                anchors.centerIn: parent
                active: pagerState.loading
                sourceComponent: BusyIndicator {
                    objectName: "pagerLoading"
                    running: true
                    Material.accent: view.colors.appPrimary
                }
            }

            ListView {
                id: pager
                objectName: "pagePager"
                anchors.fill: parent
                visible: !pagerState.loading
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                highlightMoveDuration: 0
                boundsBehavior: Flickable.StopAtBounds
                interactive: !ScrollProvider.scrollMode
                // The pages beside the one shown are read and laid out ahead, so a
                // swipe finds the next page ready.
                cacheBuffer: Math.max(1, width)
                clip: true
                model: pagerState.pageCount
                currentIndex: -1

                onCurrentIndexChanged: {
                    if (currentIndex >= 0)
                        pagerState.pageSwiped(currentIndex)
                }

                delegate: SurahPageModeViewWidget {
                    required property int index
                    // Never zero wide: a pager not yet laid out would otherwise build every page.
                    width: Math.max(1, pager.width)
                    height: pager.height
                    pageNumber: pagerState.pageNumberFor(index)
                    verseId: pagerState.targets[index] ?? 0
                    textScale: view.textScale
                    wide: view.wide
                    isCurrent: ListView.isCurrentItem
                    onOptionsRequested: (row, sura, ayah) => optionsSheet.openFor(verses, row, sura, ayah)
                }
            }

            AutoScrollControls {
                anchors.fill: parent
                visible: !pagerState.loading
            }
        }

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
