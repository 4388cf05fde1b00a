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
        // A build without the content pack has no corpus; the app says so.
        if (DataProvider.missingContent.indexOf("corpus.db") >= 0)
            skip("the corpus is not installed")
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
        tryVerify(() => showsCurrent(sheet.pager))
        // A window made narrower and wider again keeps the word on show.
        app.width = 700
        wait(50)
        app.width = 1000
        tryVerify(() => showsCurrent(sheet.pager))
        compare(sheet.wordsState.currentIndex, data.index)
        compare(sheet.pager.currentIndex, data.index)
        // A swipe to the right brings in the next word, from the left.
        const pager = sheet.pager
        mouseDrag(pager, pager.width * 0.2, pager.height / 2, pager.width * 0.6, 0)
        tryCompare(sheet.wordsState, "currentIndex", data.index + 1)
        tryVerify(() => showsCurrent(pager))
        compare(findChild(sheet, "title").text, data.title.replace(/\d+$/, String(data.index + 2)))
        keyClick(Qt.Key_Right)
        // Arabic runs right to left: Left is the next word, Right the one before.
        keyClick(Qt.Key_Left)
        compare(sheet.wordsState.currentIndex, data.index + 1)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        compare(sheet.wordsState.currentIndex, Math.max(0, data.index - 1))
        keyClick(Qt.Key_Escape)
        tryCompare(sheet, "opened", false)
    }

    // Whether the pager shows its current page, not only names it.
    function showsCurrent(pager: Item): bool {
        const item = pager.currentItem
        return item !== null && !pager.moving && Math.abs(item.mapToItem(pager, 0, 0).x) < 1
    }

    // The current page's word card, once the pager has settled on it.
    function currentCard(sheet, index) {
        tryVerify(() => sheet.pager.currentIndex === index && showsCurrent(sheet.pager))
        const word = findChild(sheet.pager.currentItem, "segmentedWord")
        tryVerify(() => word.width > 0)
        return word.parent
    }

    // The tags the table once left blank name themselves in their own colours, and the
    // elided yā' at a word's end has its label though no letters to colour or to search.
    function test_sheetNamesEveryPartOfTheWord_data() {
        return [
            { tag: "adjective", sura: 1, ayah: 254, word: 7, labels: ["Adjective", "Determiner"],
              colors: ["#c02681", "#575757"], elided: -1 },
            { tag: "conditional", sura: 1, ayah: 22, word: 18, labels: ["Conditional particle"],
              colors: ["#b80113"], elided: -1 },
            // رَبِّ: a noun and its pronoun with no letters.
            { tag: "elided pronoun", sura: 1, ayah: 125, word: 4, labels: ["Personal pronoun", "Noun"],
              colors: ["#85705c", "#9c7e25"], elided: 1 },
        ]
    }
    function test_sheetNamesEveryPartOfTheWord(data) {
        const app = makeApp()
        const sheet = tapWord(app, data.sura, data.ayah, data.word)
        const card = currentCard(sheet, data.word - 1)
        // Left to right, so the labels read from the word's end.
        compare(card.page.labels.map(label => label.text), data.labels)
        for (let i = 0; i < data.colors.length; ++i)
            verify(Qt.colorEqual(card.page.labels[i].color, data.colors[i]), data.tag + " " + i)
        const labels = findChild(card, "labels")
        for (const label of data.labels)
            verify(labels.text.indexOf(">" + label + "</font>") >= 0, labels.text)
        if (data.elided < 0)
            return
        const word = card.wordItem
        compare(card.page.segments[data.elided].searchable, false)
        compare(word.segmentRect(data.elided).width, 0)
        // Nowhere on the word is the empty segment hit, and a tap there searches for the
        // letters it lands on.
        for (let x = 0; x < word.width; x += 2)
            verify(word.segmentAt(x, word.height / 2) !== data.elided, "x " + x)
        const stem = word.segmentRect(0)
        mouseClick(word, stem.x + 2, word.height / 2)
        tryVerify(() => app.stack.currentItem.objectName === "SurahViewTokenResultPage")
        compare(app.stack.currentItem.text, card.page.segments[0].text)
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
        tryVerify(() => showsCurrent(page.pager))
        // هُوَ has neither root nor lemma.
        compare(findChild(page.pager.currentItem, "exploreButton").visible, false)

        page.wordsState.currentIndex = 0
        tryCompare(page.pager, "currentIndex", 0)
        tryVerify(() => showsCurrent(page.pager))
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

    // لَآ has a lemma and no root: it leads to the places of its lemma.
    function test_aWordWithOnlyALemmaListsItsPlaces() {
        const app = makeApp()
        const sheet = tapWord(app, 1, 254, 2)
        mouseClick(findChild(sheet, "moreButton"))
        tryVerify(() => app.stack.currentItem.objectName === "CorpusDetailPage" && !app.stack.busy)
        const page = app.stack.currentItem
        tryVerify(() => page.pager.currentIndex === 1 && showsCurrent(page.pager))
        const body = page.pager.currentItem
        compare(findChild(body, "rootLine").visible, false)
        verify(findChild(body, "lemmaLine").visible)
        const explore = findChild(body, "exploreButton")
        verify(explore.visible)
        // The sheet's scrim takes clicks until the sheet has gone.
        tryVerify(() => !sheet.visible, 5000)
        tryVerify(() => showsCurrent(page.pager))
        mouseClick(explore)
        tryVerify(() => body.analysis.total > 1000, 10000)
        compare(body.analysis.keyText, "لَا")
        // The key is isolated from the sentence around it.
        compare(body.analysis.summary.replace(/[\u200e\u2068\u2069]/g, ""), "Lemma لَا was found 1691 times in 1 derived form")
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
