import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Core
import Quran.TestFixtures
import Quran.Ui

// The search screens with the real stores: the search area and its tabs, the pop-up
// Ctrl+F opens over any screen, its result page and the token result page.
TestCase {
    id: testCase
    name: "Search"
    width: 900
    height: 700
    visible: true
    when: windowShown

    Component {
        id: searchPage
        SearchPage {
            width: testCase.width
            height: testCase.height
        }
    }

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
        DataProvider.clearSearch()
    }

    function cleanup() {
        ReadingFixture.requestLaunch(LaunchOptions, {})
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        field.remove(0, field.length)
        field.insert(0, text)
    }

    function waitSearched() {
        tryVerify(() => !DataProvider.search.searching, 10000)
    }

    // One character is kept but not searched; from two on the page shows the results.
    function test_theSecondCharacterSearches() {
        const page = createTemporaryObject(searchPage, testCase)
        page.pageState.search("m")
        compare(page.pageState.searched, false)
        compare(findChild(page, "showingResults").visible, false)
        page.pageState.search("'m")
        compare(page.pageState.searched, false, "an apostrophe does not count")
        page.pageState.search("me")
        compare(page.pageState.searched, true)
        waitSearched()
        verify(findChild(page, "showingResults").visible)
        verify(DataProvider.search.verseCount > 0)
    }

    // Enter takes the first suggestion: the full search unless the text names the
    // dictionary or the topics; a page number does nothing on the page.
    function test_submittingTakesTheFirstSuggestion() {
        const page = createTemporaryObject(searchPage, testCase)
        typeInto(page.bar.field, "mercy")
        tryVerify(() => page.bar.suggestions.answeredQuery === "mercy" && page.bar.suggestions.count > 1, 15000)
        keyClick(Qt.Key_Return)
        compare(page.pageState.term, "mercy")
        waitSearched()
        tryVerify(() => findChild(page, "versesHeader").visible)

        typeInto(page.bar.field, "18")
        tryVerify(() => page.bar.suggestions.answeredQuery === "18", 15000)
        const suggestions = page.bar.suggestions
        let pageRow = -1
        for (let i = 0; i < suggestions.count; ++i) {
            if (suggestions.data(suggestions.index(i, 0), SearchSuggestionModel.TypeRole) === "Page")
                pageRow = i
        }
        verify(pageRow >= 0, "page 18 is offered")
        page.pageState.choose(suggestions, pageRow)
        compare(page.pageState.term, "mercy", "a page number leaves the page as it was")
    }

    // "View More" shows the verses, wherever the search put their tab.
    function test_viewMoreOpensTheVersesTab_data() {
        return [
            { tag: "verses second", query: "mercy", versesTab: 1 },
            { tag: "verses after the suras", query: "Hud", versesTab: 2 },
        ]
    }
    function test_viewMoreOpensTheVersesTab(data) {
        const page = createTemporaryObject(searchPage, testCase)
        page.pageState.search(data.query)
        waitSearched()
        compare(DataProvider.search.resultKinds.indexOf("Verses"), data.versesTab)
        const overview = findChild(page, "allResults")
        verify(overview.visible)
        const viewMore = findChild(overview, "viewMore")
        tryVerify(() => viewMore.visible)
        const firstFive = findChild(overview, "overviewVerses")
        tryCompare(firstFive.model, "count", 5)
        viewMore.clicked()
        compare(page.tab, data.versesTab)
        const verses = findChild(page, "verseResults")
        verify(verses.visible)
        tryVerify(() => verses.list.count > 5, 10000)
        compare(verses.list.itemAtIndex(0).card.searchText, data.query)
    }

    // Ctrl+F opens the pop-up over any screen; a search opens its result page, a page
    // number the page view.
    function test_popUpOpensItsChoices_data() {
        return [
            { tag: "a search", text: "mercy", type: "ALL", route: "SearchPopUpDetailPage" },
            { tag: "a page", text: "50", type: "Page", route: "pageView" },
            { tag: "a sura", text: "Kahf", type: "Sura", route: "verseList" },
        ]
    }
    function test_popUpOpensItsChoices(data) {
        const app = makeApp()
        app.requestActivate()
        tryVerify(() => app.active)
        keySequence("Ctrl+F")
        const loader = findChild(app, "searchPopUpLoader")
        tryVerify(() => loader.item && loader.item.opened)
        const popup = loader.item
        tryVerify(() => popup.field.activeFocus, 10000, "the field takes the keyboard")
        for (const ch of data.text)
            keyClick(ch)
        tryVerify(() => popup.suggestions.answeredQuery === data.text && popup.suggestions.count > 0, 15000)
        let row = -1
        for (let i = 0; i < popup.suggestions.count && row < 0; ++i) {
            if (popup.suggestions.data(popup.suggestions.index(i, 0), SearchSuggestionModel.TypeRole) === data.type)
                row = i
        }
        verify(row >= 0)
        for (let i = 0; i <= row; ++i)
            keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => !popup.visible)
        compare(popup.field.text, "", "the pop-up forgets what was typed")
        tryCompare(app.stack, "depth", 2)
        compare(app.stack.currentItem.objectName, data.route)
        if (data.route === "SearchPopUpDetailPage") {
            waitSearched()
            const results = app.stack.currentItem.results
            tryVerify(() => results.list.count > 0, 10000)
        }
    }

    // A wide window's rail has no search area: the home bar's search button opens the
    // dialog instead.
    function test_homeSearchButtonOpensThePopUp() {
        const app = makeApp()
        app.width = 1000
        const button = findChild(app.stack.currentItem, "searchButton")
        verify(button)
        tryVerify(() => button.visible)
        button.clicked()
        const loader = findChild(app, "searchPopUpLoader")
        tryVerify(() => loader.item && loader.item.opened)
        loader.item.close()
        app.width = 500
        tryVerify(() => !button.visible, 10000, "the bottom bar offers the search area instead")
    }

    // The token result page counts the verses of a root and marks its words in them.
    function test_tokenResultPage() {
        if (DataProvider.missingContent.indexOf("corpus.db") >= 0)
            skip("the corpus is not installed")
        const app = makeApp()
        Routes.openNamed("SurahViewTokenResultPage", { text: "رحم", kind: "Root" })
        tryCompare(app.stack, "depth", 2)
        const page = app.stack.currentItem
        compare(page.objectName, "SurahViewTokenResultPage")
        tryVerify(() => !page.tokenState.loading, 10000)
        verify(page.tokenState.count > 300)
        verify(page.tokenState.title.indexOf("times") > 0)
        const results = page.results
        tryVerify(() => results.list.count > 0, 10000)
        const first = results.list.itemAtIndex(0).card
        compare(first.place, "1:1")
        compare(first.markedWords, [3, 4], "ٱلرَّحۡمَٰنِ and ٱلرَّحِيمِ")

        page.tokenState.verses = [{ sura: 2, ayah: 255 }]
        tryVerify(() => !page.tokenState.loading && page.tokenState.count === 1, 10000)
        verify(page.tokenState.title.indexOf("1 time") > 0, page.tokenState.title)
    }
}
