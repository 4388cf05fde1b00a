import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Core
import Quran.Ui
import Quran.TestFixtures

TestCase {
    id: testCase
    name: "Memorisation"
    width: 600
    height: 800
    visible: true
    when: windowShown

    Component {
        id: suraComponent
        SuraReadingView {
            height: testCase.height
        }
    }
    Component {
        id: pageComponent
        PageReadingView {
            height: testCase.height
        }
    }

    function cleanup() {
        UserDataProvider.setMemorisationHint(1)
    }

    function openSura(suraIndex) {
        const view = createTemporaryObject(suraComponent, testCase, { suraIndex: suraIndex, ayahIndex: 0,
                                                                      width: testCase.width })
        verify(view)
        tryVerify(() => view.currentPage !== null && view.currentPage.sura === suraIndex + 1
                  && view.currentPage.settled && view.currentPage.listView.count > 0, 30000)
        return view
    }

    // The card of a row, once the list has built it.
    function cardAt(view, row) {
        const list = view.currentPage.listView
        list.positionViewAtIndex(row, ListView.Contain)
        let entry = null
        tryVerify(() => (entry = list.itemAtIndex(row)) !== null)
        return entry.children[entry.children.length - 1]
    }

    function words(view, row) {
        return findChild(cardAt(view, row), "verseWords")
    }

    function test_theToggleHidesTheVersesFromTheTopAndTheKeysRevealThem() {
        const view = openSura(66)
        mouseClick(findChild(view, "memoriseButton"))
        verify(view.memorisation.active)
        tryVerify(() => findChild(view, "memorisationTitle") !== null)
        compare(words(view, 0).revealedWords, 0)
        compare(words(view, 1).revealedWords, 0)

        keyClick(Qt.Key_Space)
        compare(words(view, 0).revealedWords, 1, "Space reveals one word")
        keyClick(Qt.Key_Space, Qt.ShiftModifier)
        compare(words(view, 0).revealedWords, -1, "Shift+Space the rest of the verse")
        compare(words(view, 1).revealedWords, 0)
        compare(view.memorisation.cursorAyah, 2)

        keyClick(Qt.Key_M, Qt.ControlModifier | Qt.ShiftModifier)
        verify(!view.memorisation.active)
        compare(words(view, 1).revealedWords, -1, "leaving shows everything")
    }

    function test_aTapRevealsTheNextWordOfTheVerseTapped() {
        const view = openSura(66)
        view.toggleMemorisation()
        const third = words(view, 2)
        mouseClick(third, third.width - 5, 10)
        compare(third.revealedWords, 1)
        compare(words(view, 0).revealedWords, -1, "the verses passed over show")
        // A tap on a verse that shows opens the word, as it does outside memorisation.
        const first = words(view, 0)
        mouseClick(first, first.width - 5, 10)
        compare(view.memorisation.cursorAyah, 3)
    }

    function test_translationsStayHiddenInTheirPlaceUntilTheVerseShows() {
        const view = openSura(66)
        const card = cardAt(view, 0)
        const height = card.height
        view.toggleMemorisation()
        compare(card.height, height, "nothing moves when the mode starts")
        const translations = findChild(card, "translationList")
        compare(translations.opacity, 0)
        view.memorisation.revealVerse()
        compare(translations.opacity, 1)
        compare(card.height, height)
    }

    function test_theHintIsTheReadersChoice() {
        const view = openSura(66)
        view.toggleMemorisation()
        tryVerify(() => findChild(view, "hintButton") !== null)
        compare(words(view, 0).hint, 1)
        mouseClick(findChild(view, "hintButton"))
        compare(UserDataProvider.memorisationHint, 0)
        compare(words(view, 0).hint, 0)
    }

    function test_inThePageViewTheCursorFollowsThePageShown() {
        const view = createTemporaryObject(pageComponent, testCase, { pageIndex: 561, width: testCase.width })
        tryVerify(() => view.currentPage !== null && view.currentPage.pageNumber === 562
                  && view.currentPage.settled && view.currentPage.listView.count > 0, 30000)
        view.toggleMemorisation()
        compare(view.memorisation.cursorSura, 67)
        compare(view.memorisation.cursorAyah, 1)
        view.pager.incrementCurrentIndex()
        tryVerify(() => view.currentPage.pageNumber === 563 && view.currentPage.listView.count > 0, 30000)
        tryCompare(view.memorisation, "cursorAyah", view.currentPage.verses.ayahAt(0))
        compare(words(view, 0).revealedWords, 0)
    }

    // A verse revealed word by word counts for the sura; a peek does not; the bar's menu
    // forgets the sura's progress once the reader says so.
    function test_recitedVersesAreKeptAndCanBeForgotten() {
        MemorisationProgress.resetSura(112)
        const view = openSura(111)
        view.toggleMemorisation()
        const before = MemorisationProgress.countOf(112)
        compare(before, 0)
        view.memorisation.revealVerse()
        compare(MemorisationProgress.countOf(112), 0, "a peek")
        for (let i = 0; i < 30 && view.memorisation.cursorAyah === 2; ++i)
            view.memorisation.revealNext()
        compare(MemorisationProgress.countOf(112), 1)
        let progress = null
        tryVerify(() => (progress = findChild(view, "memorisationProgress")) !== null)
        compare(progress.text, "1 of 4 ayahs memorised")

        mouseClick(findChild(view, "memorisationMore"))
        const entry = findChild(Overlay.overlay, "resetProgressEntry")
        tryVerify(() => entry && entry.visible && entry.enabled)
        mouseClick(entry)
        const dialog = findChild(view, "resetProgressDialog")
        tryVerify(() => dialog.opened)
        dialog.accept()
        compare(MemorisationProgress.countOf(112), 0)
        compare(progress.text, "0 of 4 ayahs memorised")
    }
}
