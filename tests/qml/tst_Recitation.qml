import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Core
import Quran.Ui
import Quran.TestPlayer

// Recitation from a reading view against the built content server (the demo reciters'
// files download from it) with the real engine; the player is a fake whose clock the
// test moves (TestPlayer).
TestCase {
    id: testCase
    name: "Recitation"
    width: 900
    height: 760
    visible: true
    when: windowShown

    Component {
        id: suraView
        SuraReadingView {
            height: testCase.height
        }
    }

    Component {
        id: wordSheet
        CorpusModal { }
    }

    function cleanup() {
        AudioProvider.cancelAudioRequest()
        tryCompare(AudioProvider, "hasQueue", false)
    }

    function openSura(suraIndex, ayahIndex) {
        const view = createTemporaryObject(suraView, testCase, { suraIndex: suraIndex, ayahIndex: ayahIndex,
                                                                 width: testCase.width })
        verify(view)
        // Shortcuts answer in the window that has the focus.
        testCase.Window.window.requestActivate()
        tryVerify(() => testCase.Window.window.active)
        tryVerify(() => view.currentPage !== null && view.currentPage.settled && view.currentPage.listView.count > 0,
                  30000)
        return view
    }
    function sheetOf(view) {
        return view.playback.item
    }
    function bar(view) {
        return findChild(view, "nowPlayingBar")
    }
    function pressTabUntil(item, limit) {
        for (let i = 0; i < (limit || 20) && !item.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(item.activeFocus, "Tab reaches " + item.objectName)
    }

    function qariCheck(chooser, id) {
        return findChild(findChild(chooser.contentItem, "qari" + id), "qariCheck")
    }

    function test_aKeyboardOnlyRunChoosesAReciterPlaysPausesSkipsAndStops() {
        const view = openSura(35, 4)
        view.forceActiveFocus()
        // Ctrl+P: the playback dialog for sura 36, its start row in hand.
        keyClick(Qt.Key_P, Qt.ControlModifier)
        tryVerify(() => sheetOf(view) !== null && sheetOf(view).opened)
        const sheet = sheetOf(view)
        tryVerify(() => sheet.selection.hasReciter, 20000)
        compare(sheet.selection.startText, "36:1")
        compare(sheet.selection.endText, "36:83")
        const startRow = findChild(sheet.contentItem, "startRow")
        tryVerify(() => startRow.activeFocus)

        // The reciter row opens the chooser: the partial demo reciter instead of the full one.
        const reciterRow = findChild(sheet.contentItem, "reciterRow")
        pressTabUntil(reciterRow)
        keyClick(Qt.Key_Return)
        const chooser = sheet.reciters
        tryVerify(() => chooser.opened && !chooser.state.loading && chooser.state.available.count === 2, 20000)
        tryVerify(() => chooser.contentItem.activeFocus)
        pressTabUntil(qariCheck(chooser, 1))
        keyClick(Qt.Key_Space)
        pressTabUntil(qariCheck(chooser, 2))
        keyClick(Qt.Key_Space)
        pressTabUntil(findChild(chooser.contentItem, "saveQari"))
        keyClick(Qt.Key_Return)
        tryVerify(() => !chooser.visible)
        tryCompare(reciterRow, "value", "Demo Timing Signal (Partial)")
        tryVerify(() => reciterRow.activeFocus, 2000, "the keyboard is back on the reciter row")
        // Back to the start row: Shift+Tab twice.
        keyClick(Qt.Key_Backtab)
        keyClick(Qt.Key_Backtab)
        verify(startRow.activeFocus)

        // Enter opens the go-to dialog at the start; the ayah field takes 5; Enter picks it.
        keyClick(Qt.Key_Return)
        tryVerify(() => sheet.goTo.opened)
        const ayahField = findChild(sheet.goTo.contentItem, "ayahField")
        pressTabUntil(ayahField)
        keyClick(Qt.Key_5)
        keyClick(Qt.Key_Return)
        tryVerify(() => !sheet.goTo.visible)
        compare(sheet.selection.startText, "36:5")

        // Tab to "play", Enter: the files download and the verse plays.
        pressTabUntil(sheet.playButton)
        keyClick(Qt.Key_Return)
        tryVerify(() => !sheet.visible)
        tryVerify(() => AudioProvider.hasQueue)
        tryVerify(() => AudioProvider.playerStatus === AudioProvider.Play, 30000)
        compare(AudioProvider.currentSura, 36)
        compare(AudioProvider.currentAyah, 5)
        compare(AudioProvider.reciterName, "Demo Timing Signal (Partial)")
        verify(bar(view).visible)
        verify(findChild(bar(view), "controlButtons").visible)

        // Space pauses and resumes, Ctrl+Right moves on a verse, Ctrl+. stops.
        view.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(AudioProvider.playerStatus, AudioProvider.Pause)
        keyClick(Qt.Key_Space)
        compare(AudioProvider.playerStatus, AudioProvider.Play)
        keyClick(Qt.Key_Right, Qt.ControlModifier)
        compare(AudioProvider.currentAyah, 6)
        keyClick(Qt.Key_Left, Qt.ControlModifier)
        compare(AudioProvider.currentAyah, 5)
        keyClick(Qt.Key_Period, Qt.ControlModifier)
        compare(AudioProvider.hasQueue, false)
        compare(bar(view).visible, false)
        compare(AudioProvider.currentAyah, 0)

        // The full reciter again, for the other tests.
        chooser.state.remove(2)
        chooser.state.toggle(1)
        verify(chooser.state.save())
    }

    function test_whileFilesDownloadTheBarShowsProgressAndCancelEndsIt() {
        const view = openSura(1, 0)
        AudioProvider.playRange(2, 1, 2, 5)
        const nowPlaying = bar(view)
        verify(nowPlaying.visible)
        verify(nowPlaying.downloading)
        compare(findChild(nowPlaying, "downloadTitle").text, "Downloading 2:1 to 2:5")
        verify(!findChild(view, "playFab").visible, "the play button gives way to the bar")
        mouseClick(nowPlaying.cancelButton)
        compare(AudioProvider.hasQueue, false)
        compare(nowPlaying.visible, false)
        verify(findChild(view, "playFab").visible)
    }

    function test_theDialogsRepeatsAndAdvancedSwitch() {
        const view = openSura(111, 0)
        view.openPlayback()
        const sheet = sheetOf(view)
        tryVerify(() => sheet.opened && sheet.selection.hasReciter, 20000)
        compare(findChild(sheet.contentItem, "reciterRow").value, "Demo Timing Signal")

        const rangeBox = findChild(sheet.contentItem, "rangeRepeatRow").box
        rangeBox.forceActiveFocus()
        keyClick(Qt.Key_Down) // None -> 1 times -> 3 times
        keyClick(Qt.Key_Down)
        compare(sheet.selection.rangeRepeat, 3)
        const verseBox = findChild(sheet.contentItem, "verseRepeatRow").box
        verseBox.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(sheet.selection.repeat, 1)

        const enforced = AudioProvider.shouldEnforceRange
        mouseClick(findChild(sheet.contentItem, "advancedRow"))
        tryVerify(() => sheet.advanced.opened)
        mouseClick(sheet.advanced.rangeSwitch)
        compare(AudioProvider.shouldEnforceRange, !enforced, "the switch writes the setting at once")
        mouseClick(sheet.advanced.rangeSwitch)
        compare(AudioProvider.shouldEnforceRange, enforced)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !sheet.advanced.visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !sheet.visible)
        compare(AudioProvider.hasQueue, false, "closing the dialog plays nothing")
    }

    // Offered "listen, then recite", the dialog hands over its selection instead of playing.
    function test_theDialogOffersListenThenReciteInMemorisationOnly() {
        const view = openSura(111, 0)
        view.openPlayback()
        const sheet = sheetOf(view)
        tryVerify(() => sheet.opened && sheet.selection.hasReciter, 20000)
        verify(!sheet.reciteButton.visible, "not offered outside memorisation")
        sheet.close()
        tryVerify(() => !sheet.visible)

        view.toggleMemorisation()
        view.openPlayback()
        tryVerify(() => sheet.opened && sheet.selection.hasReciter, 20000)
        verify(sheet.reciteButton.visible)
        verify(sheet.reciteButton.y === sheet.playButton.y, "beside play")
        reciteSpy.target = sheet
        mouseClick(sheet.reciteButton)
        compare(reciteSpy.count, 1)
        compare(reciteSpy.signalArguments[0][0], sheet.selection)
        compare(reciteSpy.signalArguments[0][0].endText, "112:4", "the range of the dialog")
        tryVerify(() => !sheet.visible)
        tryVerify(() => AudioProvider.hasQueue, 5000, "the view's run hears the first verse")
        compare(AudioProvider.currentAyah, 1)
    }

    SignalSpy {
        id: reciteSpy
        signalName: "reciteRequested"
    }

    // The whole round in a reading view: the memorisation bar offers it, the dialog starts
    // it, the verse heard stays hidden until the reader has recited it.
    function test_listenThenReciteInTheMemorisationBar() {
        const view = openSura(111, 0)
        view.toggleMemorisation()
        let listen = null
        tryVerify(() => (listen = findChild(view, "listenThenReciteButton")) !== null && listen.visible)
        mouseClick(listen)
        const sheet = sheetOf(view)
        tryVerify(() => sheet.opened && sheet.selection.hasReciter, 20000)
        verify(sheet.reciteButton.visible)
        mouseClick(sheet.reciteButton)
        tryVerify(() => !sheet.visible)
        const words = () => findChild(view.currentPage.listView.itemAtIndex(0), "verseWords")
        tryVerify(() => AudioProvider.playerStatus === AudioProvider.Play, 30000)
        compare(words().revealedWords, 0, "the verse heard is hidden")
        verify(findChild(view, "stopReciteButton").visible)

        // The verse plays to its end: the reader's turn, still hidden.
        for (let i = 0; i < 200 && AudioProvider.hasQueue; ++i) {
            TestPlayer.advance(200)
            wait(105)
        }
        const done = findChild(view, "recitedButton")
        tryVerify(() => done.visible, 5000)
        compare(words().revealedWords, 0)
        verify(findChild(view, "recitePauseBar").visible)
        mouseClick(done)
        compare(words().revealedWords, -1, "shown once recited")
        tryVerify(() => AudioProvider.hasQueue, 5000, "the next verse is heard")
        mouseClick(findChild(view, "stopReciteButton"))
        tryCompare(AudioProvider, "hasQueue", false)
        verify(findChild(view, "listenThenReciteButton").visible)
    }

    function test_theVerseMenuPlaysThatOneVerse() {
        const view = openSura(111, 0)
        view.optionsSheet.openFor(view.currentPage.verses, 1, 112, 2)
        const sheet = view.optionsSheet.item
        tryVerify(() => sheet.opened)
        mouseClick(findChild(sheet.contentItem, "playEntry"))
        tryVerify(() => AudioProvider.playerStatus === AudioProvider.Play, 30000)
        compare(AudioProvider.currentAyah, 2)
        compare(AudioProvider.title, "Downloading 112:2 to 112:2")
    }

    // "Play Audio" on the word sheet plays that one word of the demo reciter, from its
    // timings, and stops where the word ends.
    function test_theWordSheetPlaysOneWord() {
        if (DataProvider.missingContent.indexOf("corpus.db") >= 0)
            skip("the corpus is not installed")
        const sheet = createTemporaryObject(wordSheet, testCase)
        sheet.openFor(1, 2, 2, [])
        tryVerify(() => sheet.opened && sheet.wordsState.count > 0 && sheet.wordsState.canPlay, 10000)
        compare(sheet.wordsState.currentIndex, 1)
        const play = findChild(sheet, "playButton")
        verify(play.enabled)
        mouseClick(play)
        tryVerify(() => AudioProvider.playerStatus === AudioProvider.Play, 30000)
        compare(AudioProvider.hasQueue, false, "a word is not a recitation")
        // The demo's words last a few hundred milliseconds; the sura file, minutes.
        TestPlayer.advance(50)
        compare(AudioProvider.playerStatus, AudioProvider.Play)
        TestPlayer.advance(2000)
        tryCompare(AudioProvider, "playerStatus", AudioProvider.Stop)
    }
}
