import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Core
import Quran.TestFixtures
import Quran.Ui

// The word study with the real stores: a tapped word's sheet, its pages and searches,
// the detail page with the places of a root, and the dictionary of roots.
TestCase {
    id: testCase
    name: "WordStudy"
    width: 1000
    height: 760
    visible: true
    when: windowShown

    function makeApp() {
        const component = Qt.createComponent("qrc:/Quran/Ui/MainApp.qml")
        compare(component.status, Component.Ready, component.errorString())
        const app = createTemporaryObject(component, null)
        verify(app)
        tryCompare(app.stack, "busy", false)
        return app
    }

    function init() {
        tryVerify(() => DataProvider.loaded, 20000)
    }

    function cleanup() {
        ReadingFixture.requestLaunch(LaunchOptions, {})
    }

    // The sheet of a word tapped in a verse list, once its pages are in.
    function tapWord(app, suraIndex, ayahIndex, word) {
        Routes.openVerseList(suraIndex, ayahIndex)
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const view = app.stack.currentItem
        tryVerify(() => view.currentPage && view.currentPage.verses
                  && view.currentPage.verses.rowForVerse(suraIndex + 1, ayahIndex + 1) >= 0, 10000)
        const row = view.currentPage.verses.rowForVerse(suraIndex + 1, ayahIndex + 1)
        const list = view.currentPage.listView
        // The list glides to the verse it opened at; the word is tapped where it lands,
        // once the card has its words and glosses and the list is still.
        tryCompare(view.currentPage, "firstVisibleRow", row, 5000)
        const wordsItem = () => {
            const card = list.itemAtIndex(row)
            const words = card ? findChild(card, "verseWords") : null
            return words && words.lineCount > 0 && words.glosses.length > 0 && !list.moving ? words : null
        }
        const loader = findChild(app, "corpusModalLoader")
        const opened = () => loader.item && loader.item.opened && loader.item.wordsState.count > 0
        // A click held longer than a tap (a loaded machine can stall between press and
        // release) is not a tap; the reader would tap again.
        for (let attempt = 0; attempt < 3 && !opened(); ++attempt) {
            tryVerify(() => wordsItem() !== null, 10000)
            const words = wordsItem()
            const cell = words.cellRect(word)
            mouseClick(words, cell.x + cell.width / 2, cell.y + cell.height / 2)
            for (let i = 0; i < 30 && !opened(); ++i)
                wait(100)
        }
        verify(opened())
        return loader.item
    }

    function test_tappedWordOpensItsSheet_data() {
        return [
            { tag: "1:1 second word", sura: 0, ayah: 0, word: 2, index: 1, title: "Al-Fatihah 1:1:2" },
            { tag: "2:255 third word", sura: 1, ayah: 254, word: 3, index: 2, title: "Al-Baqarah 2:255:3" },
            // بَعۡدَ مَا: the text's fourth word is in the corpus's third.
            { tag: "2:181 text splits a corpus word", sura: 1, ayah: 180, word: 4, index: 2, title: "Al-Baqarah 2:181:3" },
        ]
    }
    function test_tappedWordOpensItsSheet(data) {
        const app = makeApp()
        const sheet = tapWord(app, data.sura, data.ayah, data.word)
        compare(sheet.wordsState.currentIndex, data.index)
        compare(findChild(sheet, "title").text, data.title)
        tryCompare(sheet.pager, "currentIndex", data.index)
        // Arabic runs right to left: Left is the next word, Right the one before.
        keyClick(Qt.Key_Left)
        compare(sheet.wordsState.currentIndex, data.index + 1)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        compare(sheet.wordsState.currentIndex, Math.max(0, data.index - 1))
        keyClick(Qt.Key_Escape)
        tryCompare(sheet, "opened", false)
    }

    // A tap on a segment of the word searches for it and the sheet gives way to the result.
    function test_segmentTapOpensItsVerses() {
        const app = makeApp()
        const sheet = tapWord(app, 1, 254, 9)
        compare(sheet.wordsState.currentIndex, 8)
        tryVerify(() => sheet.pager.currentIndex === 8 && !sheet.pager.moving && sheet.pager.currentItem !== null)
        const word = findChild(sheet.pager.currentItem, "segmentedWord")
        tryVerify(() => word.width > 0 && word.segmentRect(0).width > 0)
        // تَأۡخُذُهُۥ: the pronoun at the word's end (its left) is the second segment.
        const stem = word.segmentRect(0)
        const pronoun = word.segmentRect(1)
        verify(pronoun.x + pronoun.width <= stem.x + 1, "the stem stands right of the pronoun")
        mouseClick(word, stem.x + stem.width / 2, word.height / 2)
        tryVerify(() => app.stack.currentItem.objectName === "SurahViewTokenResultPage")
        tryVerify(() => !sheet.visible, 10000, "position " + sheet.position)
        const results = app.stack.currentItem
        compare(results.kind, "Word")
        tryVerify(() => !results.tokenState.loading && results.tokenState.count > 1, 10000)
    }

    // The detail page starts on the sheet's word; a word without root or lemma offers no
    // places, one with a root lists them by form, and a place opens its verse.
    function test_detailPageListsThePlacesOfTheRoot() {
        const app = makeApp()
        const sheet = tapWord(app, 1, 254, 5)
        mouseClick(findChild(sheet, "moreButton"))
        tryVerify(() => app.stack.currentItem.objectName === "CorpusDetailPage" && !app.stack.busy)
        const page = app.stack.currentItem
        tryVerify(() => page.wordsState.count > 0)
        compare(page.wordsState.currentIndex, 4)
        verify(page.wordsState.detailTitle.endsWith("2:255:5"))
        compare(findChild(page, "verseWords").highlightedWord, 5)
        tryCompare(page.pager, "currentIndex", 4)
        // هُوَ has neither root nor lemma.
        compare(findChild(page.pager.currentItem, "exploreButton").visible, false)

        page.wordsState.currentIndex = 0
        tryCompare(page.pager, "currentIndex", 0)
        wait(300)
        const body = page.pager.currentItem
        const explore = findChild(body, "exploreButton")
        verify(explore.visible)
        mouseClick(explore)
        tryVerify(() => body.analysis.total > 2800, 10000)
        compare(explore.visible, false)
        const list = body.list.list
        tryVerify(() => list.headerItem && findChild(list.headerItem, "summary").visible)
        verify(findChild(list.headerItem, "summary").text.indexOf("was found") > 0)
        body.analysis.toggle(0)
        // The meanings above the forms may fill the list's height; the first place is
        // brought into view (again, should the growing header move the list).
        const firstPlace = () => {
            list.positionViewAtIndex(1, ListView.Beginning)
            return list.itemAtIndex(1)
        }
        tryVerify(() => firstPlace() !== null && firstPlace().address === "2:133:17" && firstPlace().arabic !== "", 10000)
        waitForRendering(list)
        mouseClick(firstPlace())
        tryVerify(() => app.stack.currentItem.objectName === "verseList")
    }

    function test_dictionaryPicksLettersAndRoots() {
        const app = makeApp()
        keySequence("Ctrl+Shift+D")
        tryVerify(() => app.stack.currentItem.objectName === "DictionaryPage" && !app.stack.busy)
        const page = app.stack.currentItem
        tryVerify(() => page.dictionary.root !== "" && page.dictionary.analysis.total > 0, 10000)
        compare(findChild(page, "letterSelector").text, "ا")
        mouseClick(findChild(page, "letterSelector"))
        tryVerify(() => page.picker.opened)
        compare(page.picker.grid.count, 28)
        compare(page.picker.columns, 6)
        page.picker.grid.currentIndex = 1
        keyClick(Qt.Key_Return)
        tryVerify(() => page.dictionary.letter === "ب" && !page.dictionary.loading, 10000)
        compare(findChild(page, "letterSelector").text, "ب")
        verify(page.dictionary.root.startsWith("ب"))
        compare(page.dictionary.analysis.keyText, page.dictionary.root)
        mouseClick(findChild(page, "rootSelector"))
        tryVerify(() => page.picker.opened)
        compare(page.picker.grid.count, page.dictionary.roots.length)
        compare(page.picker.selectedIndex, page.dictionary.rootIndex)
    }
}
