import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core
import Quran.Ui

// Components here are not bound (ComponentBehavior: Bound): Qt 6.4's Loader builds a
// bound inline component in a context of its own and refuses it ("Cannot instantiate
// bound component outside its creation context"). They reach outside only through ids,
// which Qt 6.4's linter reports as unqualified in an unbound file, so those components
// are marked for it.

// A reader that pages sideways through the text: one page per sura or one per mushaf
// page, each a verse list. The pager state given says which, what each page holds and
// what the title is; this view draws the header, the list beside the text on wide
// windows, the pager with its pages, auto-scroll, the verse options and the go-to
// dialog for both. SuraReadingView and PageReadingView give it its state and opening.
Page {
    id: view

    required property ReadingPagerState pagerState
    // "Sura" or "Page": what the list beside the text lists.
    property string listType: "Sura"
    // The page the pager is built at, so no other page is made first (-1: none yet).
    property int openingPage: -1
    // Opened from a search: the searched text is marked in every verse.
    property string searchText: ""

    readonly property alias state: view.pagerState
    readonly property alias pager: pager
    readonly property alias optionsSheet: optionsSheet
    readonly property alias sideList: sideList
    readonly property alias goTo: goToLoader
    readonly property alias playback: playbackLoader
    readonly property alias legend: legendLoader
    readonly property AppColors colors: ThemeProvider.colors
    readonly property bool wide: TextScaling.isWide(width)
    // The list beside the text takes a fifth of the width, and on middling windows the
    // room its longest names need, out of the margin on the other side.
    readonly property real sideWidth: wide ? Math.min(width * 0.35, Math.max(width * 0.2, 200)) : 0
    readonly property real textScale: TextScaling.factor(width)
    readonly property ReadingPage currentPage: pager.currentItem as ReadingPage

    signal closeRequested

    // Turns to a page at once (a jump, or the page the state opened at).
    function showPage(page: int) {
        if (page >= 0 && page < pager.count)
            pager.currentIndex = page
    }

    // The playback dialog for the verses of the page shown, made the first time it is asked for.
    function openPlayback() {
        const range = view.pagerState.playbackRange()
        if (range.length !== 4 || AudioProvider.hasQueue)
            return
        playbackLoader.active = true
        const sheet = playbackLoader.item as AudioPlaybackSelection
        sheet.openForPage(range[0], range[1], range[2], range[3])
    }

    // The tajweed colour key, made the first time it is asked for.
    function openLegend() {
        legendLoader.returnFocusTo = Window.activeFocusItem
        legendLoader.active = true
        const sheet = legendLoader.item as TajweedLegendSheet
        sheet.open()
    }

    function openGoTo() {
        view.pagerState.requestGoToDialog(view.currentPage ? view.currentPage.firstVisibleRow : 0)
    }

    title: pagerState.title

    readonly property alias memorisation: memoState

    // Memorisation starts at the verse at the top of the page shown.
    function toggleMemorisation() {
        if (memoState.active) {
            memoState.active = false
            return
        }
        view.startMemorisation()
    }
    function startMemorisation() {
        const page = view.currentPage
        const row = page ? page.firstVisibleRow : 0
        memoState.start(page ? page.verses.suraAt(row) : 0, page ? page.verses.ayahAt(row) : 0)
    }

    MemorisationState {
        id: memoState
        verses: view.currentPage ? view.currentPage.verses : null
        // Kept with the library: a verse recited word by word without a peek.
        onVerseRecited: (sura, ayah) => MemorisationProgress.record(sura, ayah)
    }

    // "Listen, then recite" over the memorisation, started from the playback dialog.
    ListenThenRecite {
        id: reciteRun
        audioProvider: AudioProvider
        memorisation: memoState
        factor: UserDataProvider.reciteFactor
        // The engine's own notices are said already; this one is the run's.
        onEnded: {
            if (reciteRun.outcome === ListenThenRecite.Failed && reciteRun.reason === "recite_verse_not_played")
                notice.show(qsTr(reciteRun.reason))
        }
    }

    Connections {
        target: view.pagerState
        function onCurrentChanged() {
            const list = sideList.item as SuraListLeftBar
            if (list)
                list.scrollTo(view.pagerState.current)
        }
        function onJumpRequested(page: int) {
            view.showPage(page)
        }
        function onGoToDialogRequested(suraIndex: int, ayahIndex: int) {
            goToLoader.active = true
            const dialog = goToLoader.item as GoToAyah
            dialog.show(suraIndex, ayahIndex)
        }
    }

    // The go-to dialog is made the first time it is asked for.
    Loader {
        id: goToLoader
        active: false
        sourceComponent: GoToAyah {
            parent: Overlay.overlay
            onDone: (suraIndex, ayahIndex, pageIndex) => view.pagerState.jumpFromDialog(suraIndex, ayahIndex,
                                                                                         pageIndex)
        }
    }

    Loader {
        id: playbackLoader
        active: false
        // qmllint disable unqualified
        sourceComponent: AudioPlaybackSelection {
            parent: Overlay.overlay
            textScale: Math.min(view.textScale, 1.15)
            reciteOffered: memoState.active
            onReciteRequested: selection => reciteRun.start(selection)
            onClosed: {
                if (!AudioProvider.hasQueue)
                    playButton.forceActiveFocus(Qt.TabFocusReason)
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        id: legendLoader
        // Whatever had the keyboard when the sheet opened has it back when it closes.
        property Item returnFocusTo: null
        active: false
        // qmllint disable unqualified
        sourceComponent: TajweedLegendSheet {
            parent: Overlay.overlay
            textScale: Math.min(view.textScale, 1.15)
            onClosed: {
                if (legendLoader.returnFocusTo)
                    legendLoader.returnFocusTo.forceActiveFocus(Qt.PopupFocusReason)
                legendLoader.returnFocusTo = null
            }
        }
        // qmllint enable unqualified
    }

    // What the engine has to say (no reciter chosen, a download that failed).
    Connections {
        target: AudioProvider
        enabled: readingKeys.live
        function onNotice(text: string) {
            notice.show(qsTr(text))
        }
    }

    background: Rectangle {
        color: view.colors.pageBackground
    }

    ReadingShortcuts {
        id: readingKeys
        view: view
        pager: pager
        list: view.currentPage ? view.currentPage.listView : null
        onGoToRequested: view.openGoTo()
    }

    // The reader leaves: the verse at the top of the page shown is kept as read.
    function leave() {
        const page = view.currentPage
        if (page)
            view.pagerState.leave(page.verses, page.firstVisibleRow)
    }

    // However the reader leaves (the back button, the Back key), auto-scroll ends with the view.
    StackView.onRemoved: {
        ScrollProvider.endScrolling()
        view.leave()
    }

    header: ReadingHeader {
        wide: view.wide
        textScale: view.textScale
        title: view.pagerState.title
        onBackRequested: {
            ScrollProvider.endScrolling()
            view.closeRequested()
        }
        onTitleTapped: view.openGoTo()
        memorising: memoState.active
        onMemoriseToggled: view.toggleMemorisation()
        onLegendRequested: view.openLegend()
    }

    Row {
        anchors.fill: parent

        // The suras or pages beside the text on wide windows; picking one shows it.
        // Built in steps between frames, so it does not hold up the verses.
        Loader {
            id: sideList
            active: view.wide
            asynchronous: true
            visible: active
            width: active ? view.sideWidth : 0
            height: parent.height
            // qmllint disable unqualified
            sourceComponent: SuraListLeftBar {
                type: view.listType
                selectedIndex: view.pagerState.current
                onSelected: index => view.pagerState.pickFromList(index)
            }
            // qmllint enable unqualified
        }

        Item {
            width: view.wide ? view.width * 0.6 : view.width
            height: parent.height

            // Until the pager knows its pages.
            Loader {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 480)
                active: !view.pagerState.loading && view.pagerState.error.length > 0
                // qmllint disable unqualified
                sourceComponent: ErrorState {
                    message: view.pagerState.error
                    onRetryRequested: view.pagerState.retry()
                }
                // qmllint enable unqualified
            }

            Loader {
                anchors.centerIn: parent
                active: view.pagerState.loading
                // qmllint disable unqualified
                sourceComponent: BusyIndicator {
                    objectName: "pagerLoading"
                    running: true
                    Material.accent: view.colors.progressColor
                }
                // qmllint enable unqualified
            }

            // Made when the mode is first turned on, and kept.
            Loader {
                id: memorisationBar
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                active: memoState.active
                visible: active
                height: active ? implicitHeight : 0
                // qmllint disable unqualified
                sourceComponent: MemorisationBar {
                    memorisation: memoState
                    recite: reciteRun
                    textScale: view.textScale
                    onStartAgainRequested: view.startMemorisation()
                    onLeaveRequested: memoState.active = false
                    onReciteRequested: view.openPlayback()
                }
                // qmllint enable unqualified
            }

            ListView {
                id: pager
                objectName: "readingPager"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: memorisationBar.bottom
                anchors.bottom: nowPlaying.top
                visible: !view.pagerState.loading && view.pagerState.error.length === 0
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                highlightMoveDuration: 0
                boundsBehavior: Flickable.StopAtBounds
                interactive: !ScrollProvider.scrollMode
                // Pages read ahead are laid out ahead too, so a swipe finds the next page ready.
                cacheBuffer: view.pagerState.readsAhead ? Math.max(1, width) : 0
                clip: true
                model: view.pagerState.pageCount
                currentIndex: view.openingPage

                // Qt 6.4's horizontal list in a right-to-left layout loses its page: a
                // current index given before its pages are known is not scrolled to, and a
                // new width lands it pages away (sura 68 for 67). The page is placed again
                // once the pages are known and at every new width, and the index moves
                // made meanwhile are not swipes of the reader's.
                property bool placed: false
                property bool placing: false
                function placeAt(page: int) {
                    placing = true
                    forceLayout()
                    if (page >= 0 && page < count) {
                        positionViewAtIndex(page, ListView.Beginning)
                        currentIndex = page
                    }
                    placing = false
                }
                onCountChanged: {
                    if (!placed && count > 0 && width > 1) {
                        placeAt(view.openingPage >= 0 ? view.openingPage : currentIndex)
                        placed = true
                    }
                }
                onWidthChanged: {
                    if (!placed)
                        countChanged()
                    else if (count > 0 && width > 1)
                        placeAt(currentIndex)
                }

                onCurrentIndexChanged: {
                    if (placed && !placing && currentIndex >= 0)
                        view.pagerState.pageSwiped(currentIndex)
                }

                // qmllint disable unqualified
                delegate: ReadingPage {
                    // Never zero wide: a pager not yet laid out would otherwise build every page.
                    width: Math.max(1, pager.width)
                    height: pager.height
                    pagerState: view.pagerState
                    searchText: view.searchText
                    textScale: view.textScale
                    wide: view.wide
                    bottomInset: autoScroll.coveredHeight
                    memorisation: memoState
                    onOptionsRequested: (row, sura, ayah) => optionsSheet.openFor(verses, row, sura, ayah)
                }
                // qmllint enable unqualified
            }

            AutoScrollControls {
                id: autoScroll
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: memorisationBar.bottom
                anchors.bottom: nowPlaying.top
                // The floating buttons give way to a recitation in hand.
                buttonShown: !AudioProvider.hasQueue
                // Hidden over an error: there is nothing to scroll and its button would
                // cover the retry.
                visible: !view.pagerState.loading && view.pagerState.error.length === 0
                         && !((pager.currentItem as ReadingPage)?.failed ?? false)
            }

            // Opens the playback dialog for the page shown (Ctrl+P).
            AbstractButton {
                id: playButton
                objectName: "playFab"
                visible: autoScroll.visible && !ScrollProvider.scrollMode && !AudioProvider.hasQueue
                anchors.right: parent.right
                anchors.bottom: nowPlaying.top
                anchors.rightMargin: 16
                anchors.bottomMargin: 16 + 52 + 12
                width: 52
                height: 52
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                Accessible.name: qsTr("play_recitation")
                ToolTip.visible: hovered || visualFocus
                ToolTip.delay: 600
                ToolTip.text: qsTr("play_recitation") + " (Ctrl+P)"
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: view.openPlayback()

                background: Rectangle {
                    radius: width / 2
                    color: view.colors.set2
                    border.width: playButton.visualFocus ? 3 : 0
                    border.color: view.colors.generalText
                }
                contentItem: MaterialIcon {
                    name: "play_arrow"
                    size: 30
                    color: "white"
                }
            }

            Shortcut {
                sequence: "Ctrl+Shift+M"
                enabled: readingKeys.live
                onActivated: view.toggleMemorisation()
            }
            // Space is the recitation's while one is in hand, and a focused button's.
            Shortcut {
                sequence: "Space"
                enabled: readingKeys.live && memoState.active && !nowPlaying.shown && nowPlaying.spaceIsFree()
                // While the reader recites a verse heard, Space says it is done.
                onActivated: reciteRun.phase === ListenThenRecite.Reciting ? reciteRun.revealNow() : memoState.revealNext()
            }
            Shortcut {
                sequence: "Shift+Space"
                enabled: readingKeys.live && memoState.active && nowPlaying.spaceIsFree()
                onActivated: memoState.revealVerse()
            }

            Shortcut {
                sequence: "Ctrl+P"
                enabled: readingKeys.live && !AudioProvider.hasQueue
                onActivated: view.openPlayback()
            }

            NowPlayingBar {
                id: nowPlaying
                objectName: "nowPlayingBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: implicitHeight
                live: readingKeys.live
            }
        }

        // The reading column stays readable on wide windows.
        WideMargin {
            visible: view.wide
            width: view.wide ? Math.max(0, view.width * 0.4 - view.sideWidth) : 0
            height: parent.height
        }
    }

    VerseOptionsLoader {
        id: optionsSheet
        textScale: view.textScale
        notice: notice
        bookmarkMode: view.pagerState.bookmarkMode
    }

    Notice {
        id: notice
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
    }
}
