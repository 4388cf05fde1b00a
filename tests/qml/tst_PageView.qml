import QtQuick
import QtTest
import Quran.Core
import Quran.Ui
import Quran.TestFixtures

TestCase {
    id: testCase
    name: "PageView"
    width: 500
    height: 800
    visible: true
    when: windowShown

    Component {
        id: viewComponent
        PageReadingView {
            height: testCase.height
        }
    }

    function cleanup() {
        ReadingFixture.setRecitedVerse(AudioProvider, 0, 0)
        ScrollProvider.endScrolling()
        if (DataProvider.quranScript !== 0)
            DataProvider.changeQuranScript(0)
    }

    function settledOn(view, pageNumber) {
        tryVerify(() => view.currentPage !== null && view.currentPage.pageNumber === pageNumber
                  && view.currentPage.settled && view.currentPage.listView.count > 0, 30000,
                  "page " + pageNumber + " is shown")
        return view.currentPage
    }

    function openAt(pageIndex, width, height) {
        const view = createTemporaryObject(viewComponent, testCase, { pageIndex: pageIndex,
                                                                      width: width || testCase.width })
        verify(view)
        if (height)
            view.height = height
        settledOn(view, pageIndex + 1)
        return view
    }

    function test_suraHeadersOnTheFirstPages_data() {
        return [
            { tag: "page 1: sura 1 without a separate bismillah", page: 0, name: "The Opener", bismillah: false },
            { tag: "page 2: sura 2 with the bismillah", page: 1, name: "The Cow", bismillah: true }
        ]
    }

    function test_suraHeadersOnTheFirstPages(data) {
        const view = openAt(data.page)
        const list = view.currentPage.listView
        const name = findChild(list, "suraName")
        verify(name && name.visible)
        compare(name.children[0].children[1].text, data.name)
        compare(findChild(list, "bismillah").visible, data.bismillah)
        compare(view.title, (data.page === 0 ? "Al-Fatihah" : "Al-Baqarah") + ", Page " + (data.page + 1))
    }

    function test_thePageNumberHeadsThePageOnNarrowWindowsOnly_data() {
        return [
            { tag: "narrow", width: 500, bar: true },
            { tag: "wide", width: 900, bar: false }
        ]
    }

    function test_thePageNumberHeadsThePageOnNarrowWindowsOnly(data) {
        const view = openAt(49, data.width)
        const list = view.currentPage.listView
        const bar = findChild(list, "pageNumberBar")
        compare(bar !== null, data.bar)
        if (data.bar) {
            compare(bar.children[0].text, "Page 50")
            compare(list.itemAtIndex(0).children[0].active, true)
            compare(list.itemAtIndex(1).children[0].active, false)
        }
        compare(view.pageList.active, !data.bar)
        if (data.bar)
            return
        // Picking a page beside the text turns to it.
        tryVerify(() => view.pageList.status === Loader.Ready)
        view.pageList.item.selected(9)
        settledOn(view, 10)
        compare(view.state.current, 9)
    }

    function test_goingToAVerseOnAnotherPageTurnsToItScrolled() {
        const view = openAt(0)
        view.goToAyah(1, 254, 41)
        const page = settledOn(view, 42)
        const row = page.verses.rowForVerse(2, 255)
        verify(row > 0)
        tryCompare(page, "firstVisibleRow", row, 5000)
        compare(view.title, "Al-Baqarah, Page 42")
    }

    function test_theRecitationScrollsThePageButNeverTurnsIt() {
        const view = openAt(1)
        const list = view.currentPage.listView
        compare(list.contentY - list.originY, 0)
        ReadingFixture.setRecitedVerse(AudioProvider, 2, 5)
        tryVerify(() => list.contentY - list.originY > 0, 5000, "the page scrolls to the verse recited")
        ReadingFixture.setRecitedVerse(AudioProvider, 2, 6)
        wait(100)
        compare(view.state.current, 1)
        compare(view.pager.currentIndex, 1)
    }

    function test_swipingTurnsThePageWhileAutoScrollIsOff() {
        const view = openAt(4)
        verify(view.pager.interactive)
        view.pager.incrementCurrentIndex()
        settledOn(view, 6)
        compare(view.state.current, 5)
        mouseClick(findChild(view, "autoScrollButton"))
        verify(ScrollProvider.scrollMode)
        verify(!view.pager.interactive, "no swiping meanwhile")
        const list = view.currentPage.listView
        const start = list.contentY
        tryVerify(() => list.contentY > start + 5, 5000)
    }

    function test_theLastVerseOfThePageEndsAboveTheAutoScrollBar() {
        const view = openAt(603, testCase.width, 420)
        const list = view.currentPage.listView
        verify(list.contentHeight > list.height, "the page is longer than the window")
        mouseClick(findChild(view, "autoScrollButton"))
        ScrollProvider.toggleScrolling()
        const bar = findChild(view, "autoScrollBar")
        verify(bar && bar.visible)
        list.positionViewAtEnd()
        const last = list.itemAtIndex(list.count - 1)
        verify(last)
        const lastBottom = last.mapToItem(view, 0, last.height).y
        const barTop = bar.mapToItem(view, 0, 0).y
        verify(lastBottom <= barTop + 0.5, `the last verse ends at ${lastBottom}, under the bar from ${barTop}`)
    }

    function test_anotherScriptStartsAtItsFirstPageOfText() {
        if (!DataProvider.indoPakAvailable)
            skip("the IndoPak script is not installed")
        const view = openAt(49)
        DataProvider.changeQuranScript(1)
        tryCompare(view.state, "pageCount", 611, 10000)
        settledOn(view, 2)
        compare(view.pager.currentIndex, 1)
        compare(view.title, "Al-Fatihah, Page 2")
        DataProvider.changeQuranScript(0)
        tryCompare(view.state, "pageCount", 604, 10000)
        settledOn(view, 1)
        compare(view.title, "Al-Fatihah, Page 1")
    }

    function test_keysTurnScrollAndOpenTheGoToDialog() {
        const view = openAt(4)
        keyClick(Qt.Key_Right)
        settledOn(view, 6)
        keyClick(Qt.Key_Left)
        const page = settledOn(view, 5)
        const list = page.listView
        const top = list.contentY
        keyClick(Qt.Key_PageDown)
        verify(list.contentY > top)
        keyClick(Qt.Key_G, Qt.ControlModifier)
        tryVerify(() => view.goTo.item !== null && view.goTo.item.opened)
        view.goTo.item.close()
    }

    // The go-to dialog of the page view starts at the first verse of the page on show,
    // as a verse to go on from ("Done", no page wheel), not at the beginning.
    function test_theGoToDialogStartsAtThePageShown_data() {
        return [
            { tag: "page 50 starts sura 3", page: 49, turns: 0, shown: 50, sura: 2, ayah: 0 },
            { tag: "page 42 starts inside sura 2", page: 41, turns: 0, shown: 42, sura: 1, ayah: 252 },
            { tag: "a page turned to starts at its own first verse", page: 49, turns: 1, shown: 51, sura: 2, ayah: 9 }
        ]
    }

    function test_theGoToDialogStartsAtThePageShown(data) {
        const view = openAt(data.page)
        for (let i = 0; i < data.turns; ++i)
            keyClick(Qt.Key_Right)
        settledOn(view, data.shown)
        keyClick(Qt.Key_G, Qt.ControlModifier)
        tryVerify(() => view.goTo.item !== null && view.goTo.item.opened)
        const dialog = view.goTo.item
        verify(dialog.state.hasCurrentVerse)
        compare(dialog.state.suraIndex, data.sura)
        compare(dialog.state.ayahIndex, data.ayah)
        compare(dialog.state.pageIndex, data.shown - 1)
        compare(findChild(dialog.contentItem, "suraWheel").currentIndex, data.sura)
        compare(findChild(dialog.contentItem, "ayahWheel").currentIndex, data.ayah)
        compare(findChild(dialog.contentItem, "pageWheel").visible, false)
        compare(findChild(dialog.footer, "goButton").text, "Done")
        dialog.close()
        tryCompare(dialog, "visible", false)
    }
}
