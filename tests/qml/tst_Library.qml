import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Core
import Quran.TestFixtures
import Quran.Ui

// The library with the real store: the area's tabs, a verse kept from the verse menu and
// marked on its card at once, a pin's replacement and its undo, the last verse read when
// a verse list is left, a collection's page, and the folder dialogs.
TestCase {
    id: testCase
    name: "Library"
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
        tryVerify(() => DataProvider.loaded && BookmarkProvider.loaded, 20000)
    }

    function cleanup() {
        ReadingFixture.requestLaunch(LaunchOptions, {})
    }

    // The id of a folder by its name; empty while there is none.
    function folderNamed(title: string): string {
        for (const type of ["c", "p"]) {
            const folders = findFolders(type)
            for (let i = 0; i < folders.length; ++i) {
                if (folders[i].title === title)
                    return folders[i].id
            }
        }
        return ""
    }
    function findFolders(type: string): var {
        const model = Qt.createQmlObject("import Quran.Core; LibraryFolderModel {}", testCase)
        model.provider = BookmarkProvider
        model.type = type
        const out = []
        for (let i = 0; i < model.count; ++i)
            out.push({ id: model.data(model.index(i, 0), LibraryFolderModel.FolderIdRole),
                       title: model.data(model.index(i, 0), LibraryFolderModel.TitleRole) })
        model.destroy()
        return out
    }
    function makeFolder(title: string, type: string, sura: int, ayah: int): string {
        const id = BookmarkProvider.createFolder(title, type, 2, sura, ayah, 1)
        verify(id.length > 0)
        tryVerify(() => folderNamed(title) === id)
        return id
    }

    function openLibrary(app) {
        const home = app.stack.get(0)
        home.navigation.selectArea(2, true)
        tryVerify(() => findChild(home, "library") !== null && findChild(home, "library").visible)
        return findChild(home, "library")
    }

    function openVerseList(app, suraIndex, ayahIndex) {
        Routes.openVerseList(suraIndex, ayahIndex)
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const view = app.stack.currentItem
        tryVerify(() => view.currentPage && view.currentPage.verses
                  && view.currentPage.verses.rowForVerse(suraIndex + 1, ayahIndex + 1) >= 0, 10000)
        // The opening scroll has ended (on a loaded machine it passes the verse on its way).
        tryVerify(() => view.currentPage.settled, 10000)
        tryCompare(view.currentPage, "firstVisibleRow", view.currentPage.verses.rowForVerse(suraIndex + 1, ayahIndex + 1),
                   5000)
        return view
    }
    function cardOf(view, sura, ayah) {
        const row = view.currentPage.verses.rowForVerse(sura, ayah)
        tryVerify(() => view.currentPage.listView.itemAtIndex(row) !== null)
        return view.currentPage.listView.itemAtIndex(row)
    }

    function test_theTabsListCollectionsWithLastReadAndPins() {
        const app = makeApp()
        const library = openLibrary(app)
        library.chooseTab(0)
        const collections = library.collections
        tryVerify(() => collections.folders.count >= 1)
        const first = collections.list.itemAtIndex(0)
        compare(findChild(first, "folderTitle").text, "Last Read")
        verify(findChild(first, "folderSubtitle").text.length > 0)
        compare(findChild(first, "folderMenu").visible, false, "Last Read cannot be edited")

        // A name with markup is shown as the characters typed.
        makeFolder("<b>Bold</b> & <i>more</i>", "c", 0, 0)
        const row = collections.list.itemAtIndex(collections.folders.count - 1)
        const title = findChild(row, "folderTitle")
        compare(title.text, "<b>Bold</b> & <i>more</i>")
        compare(title.textFormat, Text.PlainText)
        compare(findChild(row, "folderSubtitle").text, "No ayahs saved yet")

        library.chooseTab(1)
        compare(BookmarkProvider.tabIndex, 1)
        if (library.pins.folders.count === 0)
            verify(findChild(library.pins, "emptyLibrary").visible)
        // An empty pin opens nothing and says so.
        makeFolder("Empty pin", "p", 0, 0)
        const pins = library.pins
        tryVerify(() => pins.folders.count >= 1)
        let emptyRow = -1
        for (let i = 0; i < pins.folders.count; ++i) {
            if (findChild(pins.list.itemAtIndex(i), "folderTitle").text === "Empty pin")
                emptyRow = i
        }
        verify(emptyRow >= 0)
        const toast = signalSpy.createObject(testCase, { target: pins, signalName: "toast" })
        mouseClick(pins.list.itemAtIndex(emptyRow))
        compare(toast.count, 1)
        compare(toast.signalArguments[0][0], "No ayah pinned yet")
        compare(app.stack.depth, 1)
        library.chooseTab(0)
    }

    // From the verse menu to a new collection: the card is marked at once, and clearing
    // the tick takes the mark away.
    function test_aVerseKeptFromItsMenuIsMarkedOnItsCard() {
        const app = makeApp()
        const view = openVerseList(app, 1, 254)
        // The card is found afresh each time: a loaded machine may build the list's rows again.
        const marks = () => findChild(cardOf(view, 2, 255), "bookmarkMarks").tags.length
        const before = marks()
        view.optionsSheet.openFor(view.currentPage.verses, view.currentPage.verses.rowForVerse(2, 255), 2, 255)
        tryVerify(() => view.optionsSheet.opened)
        // From the keyboard: Tab to the entry, Enter.
        const entry = findChild(view.optionsSheet.item.contentItem, "bookmarkEntry")
        for (let i = 0; i < 5 && !entry.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(entry.activeFocus)
        keyClick(Qt.Key_Return)
        const dialogLoader = findChild(app, "bookmarksDialogLoader")
        tryVerify(() => dialogLoader.item && dialogLoader.item.opened)
        const dialog = dialogLoader.item
        compare(dialog.rows.mode, 1, "kept from the verse list")
        tryVerify(() => dialog.list.activeFocus)
        compare(dialog.list.currentIndex, 0, "the keys start on \"Create new\"")
        keyClick(Qt.Key_Return)
        const newLoader = findChild(app, "newFolderDialogLoader")
        tryVerify(() => newLoader.item && newLoader.item.opened)
        tryVerify(() => newLoader.item.chooser.field.activeFocus)
        keyClick(Qt.Key_Return)
        verify(newLoader.item.opened, "a blank name creates nothing")
        for (const ch of "Throne")
            keyClick(ch)
        keyClick(Qt.Key_Return)
        tryVerify(() => !newLoader.item.opened)
        tryVerify(() => folderNamed("Throne").length > 0)
        tryVerify(() => marks() === before + 1)

        Routes.openBookmarks(2, 255, 1)
        tryVerify(() => dialog.opened)
        let row = -1
        for (let i = 0; i < dialog.rows.rowCount(); ++i) {
            const entry = dialog.list.itemAtIndex(i)
            if (entry && entry.title === "Throne")
                row = i
        }
        verify(row >= 0)
        compare(dialog.list.itemAtIndex(row).holdsVerse, true)
        mouseClick(dialog.list.itemAtIndex(row))
        // The tick and the mark follow at once, before anything is read back.
        compare(dialog.list.itemAtIndex(row).holdsVerse, false)
        compare(marks(), before)
        verify(dialog.opened, "a collection's tick leaves the sheet open")
        dialog.close()
    }

    function test_pinningAnotherVerseOffersAnUndo() {
        const app = makeApp()
        const pin = makeFolder("Reading here", "p", 18, 10)
        const dialogLoader = findChild(app, "bookmarksDialogLoader")
        const pick = (sura, ayah) => {
            Routes.openBookmarks(sura, ayah, 2)
            tryVerify(() => dialogLoader.item && dialogLoader.item.opened)
            const dialog = dialogLoader.item
            for (let i = 0; i < dialog.rows.rowCount(); ++i) {
                const entry = dialog.list.itemAtIndex(i)
                if (entry && entry.title === "Reading here") {
                    mouseClick(entry)
                    return
                }
            }
            fail("no row for the pin")
        }
        const snack = findChild(app, "snackBar")
        pick(36, 1)
        tryVerify(() => !dialogLoader.item.opened, 3000, "ticking a pin closes the sheet")
        compare(BookmarkProvider.verseIdsOf(pin)[0], 3706, "36:1 is stored at once")
        tryVerify(() => snack.visible)
        compare(snack.text, "The pin now marks this ayah")
        // The sheet's scrim takes clicks until the sheet has gone.
        tryVerify(() => !dialogLoader.item.visible)
        mouseClick(findChild(snack, "snackBarAction"))
        compare(BookmarkProvider.verseIdsOf(pin), [2150], "18:10 is back")
        compare(BookmarkProvider.modeOf(pin, 2150), 1, "as it was kept")
        tryVerify(() => !snack.visible)

        // A pin that was empty replaces nothing: no undo is offered.
        const emptyPin = makeFolder("Fresh pin", "p", 0, 0)
        Routes.openBookmarks(1, 1, 1)
        tryVerify(() => dialogLoader.item.opened)
        const dialog = dialogLoader.item
        for (let i = 0; i < dialog.rows.rowCount(); ++i) {
            const entry = dialog.list.itemAtIndex(i)
            if (entry && entry.title === "Fresh pin")
                mouseClick(entry)
        }
        tryVerify(() => BookmarkProvider.verseIdsOf(emptyPin).length === 1)
        compare(snack.visible, false)
    }

    function test_leavingAVerseListKeepsTheVerseAtTheTop() {
        const app = makeApp()
        const view = openVerseList(app, 1, 254)
        const top = view.currentPage.verses.verseIdAt(view.currentPage.firstVisibleRow)
        Routes.back()
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
        const lastRead = folderNamed("Last Read")
        tryVerify(() => BookmarkProvider.verseIdsOf(lastRead).indexOf(262) === 0, 10000,
                  "2:255 is the newest: " + BookmarkProvider.verseIdsOf(lastRead) + " (top " + top + ")")
    }

    // A collection's page: newest first, a verse taken out is gone at once, and the last
    // one taken out leaves the page saying it is empty.
    function test_aCollectionsPageDropsADeletedVerseAtOnce() {
        const app = makeApp()
        const id = makeFolder("Two verses", "c", 1, 1)
        verify(BookmarkProvider.setVerseInFolder(112, 1, id, true, 1))
        Routes.openNamed("BookmarkItemsPage", { folderId: id })
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const page = app.stack.currentItem
        tryVerify(() => !page.verses.loading && page.verses.count === 2, 10000)
        compare(page.verses.verseIdAt(0), 6222, "112:1, kept last, comes first")
        compare(page.verses.verseIdAt(1), 1)
        tryVerify(() => page.list.itemAtIndex(0) !== null)
        mouseClick(findChild(page.list.itemAtIndex(0), "verseMenu"))
        tryVerify(() => page.menu.opened)
        mouseClick(findChild(page.menu.contentItem, "deleteEntry"))
        compare(page.verses.count, 1, "gone before anything is read again")
        compare(page.verses.verseIdAt(0), 1)
        verify(!page.verses.loading)
        tryVerify(() => !page.menu.opened)
        // The list lays its rows out again on its next polish.
        tryVerify(() => page.list.itemAtIndex(0) !== null && page.list.itemAtIndex(0).verseId === 1)
        mouseClick(findChild(page.list.itemAtIndex(0), "verseMenu"))
        tryVerify(() => page.menu.opened)
        mouseClick(findChild(page.menu.contentItem, "deleteEntry"))
        compare(page.verses.count, 0)
        tryVerify(() => findChild(page, "emptyFolder").visible)

        // The view switch is the library's choice, kept for the next page too.
        const compact = BookmarkProvider.compactView
        mouseClick(findChild(page, "viewToggle"))
        compare(BookmarkProvider.compactView, !compact)
        BookmarkProvider.compactView = compact
    }

    function test_theEditDialogRenamesRecoloursAndDeletesAfterAsking() {
        const app = makeApp()
        const id = makeFolder("Before", "c", 2, 2)
        const library = openLibrary(app)
        library.edit(id)
        tryVerify(() => library.editDialog.item && library.editDialog.item.opened)
        const dialog = library.editDialog.item
        compare(dialog.chooser.name, "Before")
        compare(dialog.chooser.tickedColor, 2)
        // The chosen swatch tapped again loses its tick but keeps its colour.
        mouseClick(findChild(dialog.chooser, "swatch4"))
        mouseClick(findChild(dialog.chooser, "swatch4"))
        compare(dialog.chooser.tickedColor, -1)
        compare(dialog.chooser.chosenColor, 4)
        dialog.chooser.name = "After"
        dialog.save()
        tryVerify(() => folderNamed("After") === id)
        compare(BookmarkProvider.tagsOf(2, 2).length, 1)

        library.edit(id)
        tryVerify(() => dialog.opened)
        mouseClick(findChild(dialog.contentItem, "deleteFolderRow"))
        tryVerify(() => dialog.confirm.opened)
        mouseClick(findChild(dialog.confirm.contentItem, "cancelDelete"))
        tryVerify(() => !dialog.confirm.opened)
        compare(folderNamed("After"), id)
        library.edit(id)
        tryVerify(() => dialog.opened)
        mouseClick(findChild(dialog.contentItem, "deleteFolderRow"))
        tryVerify(() => dialog.confirm.opened)
        mouseClick(findChild(dialog.confirm.contentItem, "confirmDelete"))
        tryVerify(() => folderNamed("After") === "")
        compare(BookmarkProvider.tagsOf(2, 2).length, 0, "its verses are no longer marked")
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
