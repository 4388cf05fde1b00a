import QtQuick
import QtTest
import Quran.Core
import Quran.Ui
import Quran.TestFixtures

TestCase {
    id: testCase
    name: "SurahView"
    width: 500
    height: 800
    visible: true
    when: windowShown

    Component {
        id: viewComponent
        SuraReadingView {
            height: testCase.height
        }
    }

    function cleanup() {
        testCase.width = 500
        ReadingFixture.setRecitedVerse(AudioProvider, 0, 0)
        ScrollProvider.endScrolling()
    }

    function openAt(suraIndex, ayahIndex, searchText, width, height) {
        const view = createTemporaryObject(viewComponent, testCase, { suraIndex: suraIndex, ayahIndex: ayahIndex,
                                                                      searchText: searchText || "",
                                                                      width: width || testCase.width })
        verify(view)
        if (height)
            view.height = height
        tryVerify(() => view.currentPage !== null && view.currentPage.sura === suraIndex + 1
                  && view.currentPage.settled && view.currentPage.listView.count > 0, 30000)
        return view
    }

    function test_openingRecordsTheVerseInTheRecentlyReadList() {
        openAt(1, 99)
        const list = UserDataProvider.lastReadSuraAyaList
        compare(list[list.length - 1], "107")
    }

    function test_firstVerseHasItsPageMarkerAndHeader_data() {
        return [
            { tag: "sura 1 opens without a separate bismillah", sura: 0, bismillah: false, page: "Page 1" },
            { tag: "sura 2", sura: 1, bismillah: true, page: "Page 2" },
            { tag: "sura 9 has none", sura: 8, bismillah: false, page: "Page 187" }
        ]
    }

    function test_firstVerseHasItsPageMarkerAndHeader(data) {
        const view = openAt(data.sura, 0)
        const list = view.currentPage.listView
        const marker = findChild(list, "pageMarker")
        verify(marker)
        compare(marker.children[0].text, data.page)
        const bismillah = findChild(list, "bismillah")
        verify(bismillah)
        compare(bismillah.visible, data.bismillah)
        tryVerify(() => findChild(list, "revelationIcon").ready, 5000, "the revelation icon is drawn")
    }

    function test_copyPutsTheVerseOnTheClipboardAndSaysSo() {
        const view = openAt(0, 0)
        const button = findChild(view.currentPage.listView, "optionsButton")
        mouseClick(button)
        tryCompare(view.optionsSheet, "opened", true)
        const entry = findChild(view.optionsSheet.item.contentItem, "copyEntry")
        mouseClick(entry)
        tryCompare(view.optionsSheet, "opened", false)
        const notice = findChild(view, "notice")
        tryCompare(notice, "visible", true)
        compare(notice.text, "Copied to clipboard")
        const copied = ReadingFixture.clipboardText()
        verify(copied.startsWith("Al-Quran 1:1\n\n"), copied)
        verify(copied.indexOf("Saheeh International") > 0, copied)
    }

    function test_followsTheRecitationInTheSuraShown() {
        const view = openAt(1, 0)
        ReadingFixture.setRecitedVerse(AudioProvider, 2, 40)
        tryCompare(view.currentPage, "firstVisibleRow", 39, 5000)
        ReadingFixture.setRecitedVerse(AudioProvider, 3, 1)
        wait(700)
        compare(view.state.current, 1, "recitation in another sura leaves the pager")
    }

    function test_wideWindowsListTheSurasBesideTheText_data() {
        return [
            { tag: "narrow", width: 500, list: false, title: true },
            { tag: "wide", width: 900, list: true, title: false }
        ]
    }

    function test_wideWindowsListTheSurasBesideTheText(data) {
        const view = openAt(1, 0, "", data.width)
        compare(view.suraList.active, data.list)
        compare(findChild(view, "suraTitle").visible, data.title)
        compare(findChild(view, "titleText").text, "Al-Baqarah")
        if (!data.list)
            return
        tryVerify(() => view.suraList.status === Loader.Ready)
        view.suraList.item.selected(4)
        compare(view.state.current, 4)
        tryVerify(() => view.currentPage.sura === 5 && view.currentPage.settled, 30000)
        compare(view.title, "Al-Ma'idah")
    }

    // No sura name beside the text is cut, however wide the window.
    function test_theSuraListBesideTheTextShowsWholeNames_data() {
        return [601, 700, 800, 1000, 1300].map(width => ({ tag: String(width), width: width }))
    }
    function test_theSuraListBesideTheTextShowsWholeNames(data) {
        testCase.width = data.width
        const view = openAt(1, 0, "", data.width)
        tryVerify(() => view.suraList.status === Loader.Ready)
        const list = view.suraList.item.list
        tryCompare(view.suraList.item, "gliding", false, 2000)
        const cut = []
        for (let row = 0; row < list.count; ++row) {
            list.positionViewAtIndex(row, ListView.Contain)
            const text = list.itemAtIndex(row).contentItem
            if (text.truncated)
                cut.push(text.text)
        }
        compare(cut, [], "cut at " + data.width + " px")
    }

    function test_autoScrollMovesTheListAndHoldsThePager() {
        const view = openAt(1, 0)
        const list = view.currentPage.listView
        verify(ScrollProvider.endOffset > 0, "the list reported how far it can scroll")
        const button = findChild(view, "autoScrollButton")
        verify(button.visible)
        mouseClick(button)
        verify(ScrollProvider.scrollMode)
        verify(!button.visible)
        verify(!view.pager.interactive, "no swiping to another sura meanwhile")
        const start = list.contentY
        tryVerify(() => list.contentY > start + 5, 5000)
        view.state.goToAyah(3, 0)
        verify(!ScrollProvider.scrollMode, "a jump ends auto-scroll")
    }

    // Scrolled to its end, a sura's last verse stands clear of what is drawn over the foot
    // of the list: the auto-scroll bar while the mode is on, the round button otherwise.
    function test_theLastVerseEndsAboveTheControlsOverTheList_data() {
        return [
            { tag: "auto-scroll bar", scrolling: true, cover: "autoScrollBar" },
            { tag: "auto-scroll button", scrolling: false, cover: "autoScrollButton" },
        ]
    }
    function test_theLastVerseEndsAboveTheControlsOverTheList(data) {
        // Sura 108 in a short window: three verses that do not fit it.
        const view = openAt(107, 0, "", testCase.width, 420)
        const list = view.currentPage.listView
        verify(list.contentHeight > list.height, "the sura is longer than the window")
        if (data.scrolling) {
            mouseClick(findChild(view, "autoScrollButton"))
            ScrollProvider.toggleScrolling()
            verify(ScrollProvider.scrollMode && !ScrollProvider.running)
        }
        const cover = findChild(view, data.cover)
        verify(cover && cover.visible)

        list.positionViewAtEnd()
        const last = list.itemAtIndex(list.count - 1)
        verify(last)
        const lastBottom = last.mapToItem(view, 0, last.height).y
        const coverTop = cover.mapToItem(view, 0, 0).y
        verify(lastBottom <= coverTop + 0.5, `the last verse ends at ${lastBottom}, under ${data.cover} from ${coverTop}`)
        verify(lastBottom > coverTop - 24, "and no further up than the room it needs")
    }

    function test_searchMarksTheTextInTranslations() {
        const view = openAt(0, 0, "Lord")
        const verses = view.currentPage.verses
        const entry = verses.data(verses.index(1, 0), SuraVersesModel.TranslationsRole)[0]
        verify(entry.text.indexOf("font-weight: 700\">Lord</span>") > 0, entry.text)
    }

    // With the list in focus the keyboard goes from verse to verse, each scrolled into
    // view and marked on its menu button; a page scrolled away takes it along; Enter
    // opens the menu of the verse it is on.
    function test_keyboardGoesFromVerseToVerse() {
        const view = openAt(1, 0)
        const page = view.currentPage
        const list = page.listView
        list.forceActiveFocus(Qt.TabFocusReason)
        compare(page.keyRow, 0)
        for (let i = 0; i < 8; ++i)
            keyClick(Qt.Key_Down)
        compare(page.keyRow, 8)
        const row = list.itemAtIndex(8)
        verify(row.y + row.height <= list.contentY + list.height + 1 && row.y >= list.contentY - 1,
               "the verse in focus is scrolled into view")
        verify(findChild(row, "optionsButton").ringShown)
        verify(!findChild(list.itemAtIndex(7), "optionsButton").ringShown)
        keyClick(Qt.Key_Up)
        compare(page.keyRow, 7)

        keyClick(Qt.Key_PageDown)
        keyClick(Qt.Key_PageDown)
        tryVerify(() => page.keyRow > 8)
        compare(page.keyRow, page.firstVisibleRow)

        const ayah = page.keyRow + 1
        keyClick(Qt.Key_Return)
        tryCompare(view.optionsSheet, "opened", true)
        compare(view.optionsSheet.item.ayah, ayah)
        keyClick(Qt.Key_Escape)
        tryCompare(view.optionsSheet, "opened", false)
    }

    // The verse options name their verse; across a narrow window the sheet spans it, on
    // a wide one it keeps a sheet's width and its content's height, centred at the
    // bottom. The whole window is dimmed behind it either way.
    function test_theVerseOptionsNameTheVerseAndFitTheWindow_data() {
        return [
            { tag: "narrow", width: 500, spans: true },
            { tag: "wide", width: 1200, spans: false }
        ]
    }

    function test_theVerseOptionsNameTheVerseAndFitTheWindow(data) {
        testCase.width = data.width
        const view = openAt(1, 2, "", data.width)
        const list = view.currentPage.listView
        const row = view.currentPage.verses.rowForVerse(2, 3)
        tryVerify(() => list.itemAtIndex(row) !== null)
        // The window's corner lies beside a narrower sheet; it is dimmed all the same.
        const corner = () => grabImage(testCase).pixel(4, 4)
        waitForRendering(testCase)
        const bright = corner()
        // The list glides to the verse it opened at; the button is clicked where it lands.
        tryCompare(view.currentPage, "firstVisibleRow", row)
        mouseClick(findChild(list.itemAtIndex(row), "optionsButton"))
        tryCompare(view.optionsSheet, "opened", true)
        waitForRendering(testCase)
        const dimmed = corner()
        verify(dimmed.r + dimmed.g + dimmed.b < bright.r + bright.g + bright.b - 0.3,
               "the corner went from " + bright + " to " + dimmed)
        const sheet = view.optionsSheet.item
        compare(findChild(sheet.contentItem, "ayahOptionsTitle").title, "Al-Baqarah : 3")
        const overlay = sheet.parent
        compare(overlay.width, data.width)
        if (data.spans) {
            compare(sheet.width, overlay.width)
        } else {
            compare(sheet.width, sheet.maxWidth)
            compare(sheet.x, (overlay.width - sheet.width) / 2)
            verify(sheet.height <= sheet.implicitContentHeight + 24, "no taller than its content")
            verify(sheet.height < overlay.height / 2)
        }
        compare(sheet.y + sheet.height, overlay.height)
        sheet.close()
        tryCompare(view.optionsSheet, "opened", false)
    }
}
