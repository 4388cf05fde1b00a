import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Core
import Quran.TestFixtures
import Quran.Ui

// The app by keyboard alone, as a reader without a mouse goes through it: every step
// below is a key, and the mouse never moves.
TestCase {
    id: testCase
    name: "KeyboardWalk"
    when: windowShown

    function makeApp() {
        const component = Qt.createComponent("qrc:/Quran/Ui/MainApp.qml")
        compare(component.status, Component.Ready, component.errorString())
        const app = createTemporaryObject(component, null, { width: 1000, height: 760 })
        verify(app)
        tryCompare(app.stack, "busy", false)
        app.requestActivate()
        tryVerify(() => app.active)
        return app
    }

    function cleanup() {
        ScrollProvider.endScrolling()
    }

    function typeText(text) {
        for (const c of text)
            keyClick(c)
    }

    // Presses Tab until the item has the keyboard; fails after `most` presses. Returns
    // the items that had it on the way.
    function tabTo(app, item, most) {
        const passed = []
        for (let i = 0; i < most && !item.activeFocus; ++i) {
            keyClick(Qt.Key_Tab)
            passed.push(app.activeFocusItem)
        }
        verify(item.activeFocus, "Tab reaches " + item + " in " + most + " presses; passed " + passed)
        return passed
    }

    function test_homeToAVerseToAPageByKeyboard() {
        const app = makeApp()
        const home = app.stack.currentItem

        // Home → sura 36, verse 12.
        keySequence("Ctrl+G")
        tryVerify(() => home.goToDialog && home.goToDialog.opened)
        let dialog = home.goToDialog
        tryVerify(() => findChild(dialog.contentItem, "suraField").activeFocus, 2000,
                  "the go-to dialog takes the keyboard when it opens")
        typeText("36")
        tabTo(app, findChild(dialog.contentItem, "ayahField"), 3)
        typeText("12")
        keyClick(Qt.Key_Return)
        tryCompare(app.stack, "depth", 2)
        const view = app.stack.currentItem
        tryVerify(() => view.currentPage && view.currentPage.settled && view.state.current === 35, 20000)
        const list = view.currentPage.listView
        tryCompare(view.currentPage, "firstVisibleRow", 11)

        // Tab reaches Back, then the verse menu of the verse on screen; Enter opens it,
        // and Enter on its first entry copies the verse.
        const passed = tabTo(app, list, 6)
        verify(passed.indexOf(findChild(view, "backButton")) >= 0, "Back is in the Tab chain")
        keyClick(Qt.Key_Return)
        tryVerify(() => view.optionsSheet.opened)
        compare(view.optionsSheet.item.ayah, 12)
        tryVerify(() => findChild(view.optionsSheet.item.contentItem, "copyEntry").activeFocus)
        keyClick(Qt.Key_Return)
        tryVerify(() => !view.optionsSheet.opened)
        tryVerify(() => list.activeFocus, 2000, "the list has the keyboard back")
        verify(ReadingFixture.clipboardText().indexOf("36:12") >= 0, ReadingFixture.clipboardText())

        // Auto-scroll starts from its button; its bar then has the keyboard.
        const start = findChild(view, "autoScrollButton")
        tabTo(app, start, 2)
        keyClick(Qt.Key_Return)
        tryVerify(() => ScrollProvider.scrollMode)
        tryVerify(() => findChild(view, "autoScrollPlay") && findChild(view, "autoScrollPlay").activeFocus)

        // Escape goes back, ending auto-scroll.
        keyClick(Qt.Key_Escape)
        tryCompare(app.stack, "depth", 1)
        tryVerify(() => !ScrollProvider.scrollMode)

        // Home → the page list → page 50 by the arrow keys, then the next page.
        const segment = findChild(home, "segment1")
        tabTo(app, segment, 30)
        keyClick(Qt.Key_Return)
        let grid = null
        tryVerify(() => {
            grid = findChild(home, "pageGrid")
            return grid !== null && grid.count > 50
        }, 20000)
        keyClick(Qt.Key_Down)
        compare(grid.focusedCard, 0)
        for (let i = 0; i < Math.floor(49 / grid.columns); ++i)
            keyClick(Qt.Key_Down)
        for (let i = 0; i < 49 % grid.columns; ++i)
            keyClick(Qt.Key_Right)
        compare(grid.focusedCard, 49)
        keyClick(Qt.Key_Return)
        tryCompare(app.stack, "depth", 2)
        const pages = app.stack.currentItem
        tryVerify(() => pages.state.current === 49 && !pages.state.loading && !app.stack.busy, 20000)
        keyClick(Qt.Key_Right)
        tryCompare(pages.state, "current", 50)
    }
}
