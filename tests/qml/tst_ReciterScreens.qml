import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Core
import Quran.Ui

// The reciter chooser, the recitation styles and a reciter's download page with the real
// engine against the built content server, which serves the demo reciters' catalogue and
// files (the runner starts it for this file).
TestCase {
    id: testCase
    name: "ReciterScreens"
    when: windowShown

    Component {
        id: sheetComponent
        AudioManagerPage {}
    }

    function makeApp() {
        const component = Qt.createComponent("qrc:/Quran/Ui/MainApp.qml")
        compare(component.status, Component.Ready, component.errorString())
        const app = createTemporaryObject(component, null, { width: 1000, height: 760 })
        verify(app)
        tryCompare(app.stack, "busy", false)
        // Keys go to the window that has the focus: this frame, not the test's own.
        app.requestActivate()
        tryVerify(() => app.active)
        return app
    }

    // The chooser, open, with the demo reciters loaded and only `chosen` chosen (the
    // choice lives in the one engine all the cases share).
    function openSheet(app, chosen) {
        const sheet = createTemporaryObject(sheetComponent, app.contentItem)
        verify(sheet)
        sheet.show()
        tryCompare(sheet, "opened", true)
        tryCompare(sheet.state, "loading", false, 20000)
        tryCompare(sheet.state.available, "count", 2)
        for (const id of [1, 2]) {
            if (id !== chosen)
                sheet.state.remove(id)
        }
        if (!qariCheck(sheet, chosen).checked)
            sheet.state.toggle(chosen)
        for (const id of [1, 2])
            tryCompare(qariCheck(sheet, id), "checked", id === chosen)
        return sheet
    }

    function qariCheck(sheet, id) {
        const row = findChild(sheet.contentItem, "qari" + id)
        verify(row, "the row of reciter " + id)
        return findChild(row, "qariCheck")
    }

    function tabTo(app, item, most) {
        const passed = []
        for (let i = 0; i < most && !item.activeFocus; ++i) {
            keyClick(Qt.Key_Tab)
            passed.push(app.activeFocusItem)
        }
        verify(item.activeFocus, "Tab reaches " + item + " in " + most + " presses; passed " + passed)
    }

    function closeAll(app) {
        while (app.stack.depth > 1)
            app.stack.pop(null, StackView.Immediate)
    }

    function test_theChooserListsTheDemoReciters() {
        const app = makeApp()
        const sheet = openSheet(app, 1)
        verify(!findChild(sheet.contentItem, "qarisLoading").visible)
        compare(findChild(sheet.contentItem, "chooserTitle").text, "Choose Reciter")
        compare(qariCheck(sheet, 1).text, "Demo Timing Signal")
        compare(qariCheck(sheet, 2).text, "Demo Timing Signal (Partial)")
        verify(findChild(sheet.contentItem, "selectedQari1"))
        verify(!findChild(sheet.contentItem, "selectedQari2"))
        verify(!findChild(sheet.contentItem, "mustSelectWarning").visible)
        verify(findChild(sheet.contentItem, "saveQari").enabled)
        // The sheet keeps to 80 % of the window.
        fuzzyCompare(sheet.height, app.height * 0.8, 1)

        // The styles behind the tags, and Escape closes that dialog, not the sheet.
        mouseClick(findChild(sheet.contentItem, "recitationsInfo"))
        const styles = sheet.stylesDialog
        tryCompare(styles, "opened", true)
        compare(findChild(styles.contentItem, "recitationsTitle").text, "Recitation Styles")
        tryVerify(() => findChild(styles.contentItem, "recitationsDone").activeFocus)
        keyClick(Qt.Key_Escape)
        tryCompare(styles, "visible", false)
        verify(sheet.opened)

        // The list pulled down past its top, and the refresh button, reload it from the
        // server; it keeps its reciters.
        let refreshes = 0
        sheet.state.refreshingChanged.connect(() => { if (sheet.state.refreshing) ++refreshes })
        const list = findChild(sheet.contentItem, "qariList")
        mousePress(list, list.width / 2, 40)
        for (let step = 1; step <= 12; ++step)
            mouseMove(list, list.width / 2, 40 + step * 15)
        mouseRelease(list, list.width / 2, 220)
        tryCompare(sheet.state, "refreshing", false, 20000)
        compare(refreshes, 1, "the pull refreshed")
        verify(sheet.opened, "the pull did not close the sheet")
        mouseClick(findChild(sheet.contentItem, "refreshQaris"))
        tryCompare(sheet.state, "refreshing", false, 20000)
        compare(refreshes, 2, "the button refreshed")
        compare(sheet.state.available.count, 2)
        keyClick(Qt.Key_Escape)
        tryCompare(sheet, "visible", false)
        // A click on the dimmed page above the sheet closes it too.
        sheet.show()
        tryCompare(sheet, "opened", true)
        mouseClick(app.contentItem, app.width / 2, 10)
        tryCompare(sheet, "visible", false)
    }

    function test_oneReciterAtATimeAndSaveNeedsOne() {
        const app = makeApp()
        const sheet = openSheet(app, 1)
        const notice = findChild(sheet.contentItem, "chooserNotice")
        const save = findChild(sheet.contentItem, "saveQari")

        mouseClick(qariCheck(sheet, 2))
        tryCompare(notice, "visible", true)
        compare(notice.text, "Maximum 1 reciters can be selected simultaneously")
        verify(!qariCheck(sheet, 2).checked)
        verify(qariCheck(sheet, 1).checked)

        // Unchecking the one chosen: the warning shows and save is off.
        mouseClick(qariCheck(sheet, 1))
        tryCompare(qariCheck(sheet, 1), "checked", false)
        tryCompare(findChild(sheet.contentItem, "mustSelectWarning"), "visible", true)
        verify(!save.enabled)
        mouseClick(save)
        verify(sheet.opened, "a disabled save does not close the sheet")

        mouseClick(qariCheck(sheet, 2))
        tryCompare(qariCheck(sheet, 2), "checked", true)
        verify(findChild(sheet.contentItem, "selectedQari2"))
        verify(save.enabled)
        mouseClick(save)
        tryCompare(sheet, "opened", false)
    }

    function test_theKeyboardAloneChoosesAndSaves() {
        const app = makeApp()
        const sheet = openSheet(app, 1)
        tryVerify(() => sheet.contentItem.activeFocus, 2000, "the sheet takes the keyboard when it opens")

        tabTo(app, qariCheck(sheet, 1), 8)
        keyClick(Qt.Key_Space)
        tryCompare(qariCheck(sheet, 1), "checked", false)
        tabTo(app, qariCheck(sheet, 2), 4)
        keyClick(Qt.Key_Space)
        tryCompare(qariCheck(sheet, 2), "checked", true)
        tabTo(app, findChild(sheet.contentItem, "saveQari"), 4)
        keyClick(Qt.Key_Return)
        tryCompare(sheet, "opened", false)
        compare(sheet.state.current.count, 1)

        // The chosen reciter's close button by Enter: the keyboard stays in the sheet, so
        // Escape still closes it.
        tryCompare(sheet, "visible", false)
        sheet.show()
        tryCompare(sheet, "opened", true)
        tryVerify(() => sheet.contentItem.activeFocus)
        tabTo(app, findChild(findChild(sheet.contentItem, "selectedQari2"), "removeQari"), 4)
        keyClick(Qt.Key_Return)
        tryCompare(sheet.state.current, "count", 0)
        verify(sheet.contentItem.activeFocus, "the keyboard is still in the sheet")
        verify(!findChild(sheet.contentItem, "saveQari").enabled)
        keyClick(Qt.Key_Escape)
        tryCompare(sheet, "visible", false)
    }

    function test_theDownloadPageDownloadsAndDeletes() {
        const app = makeApp()
        // From the chooser: the settings button of a reciter opens its downloads.
        const sheet = openSheet(app, 1)
        mouseClick(findChild(findChild(sheet.contentItem, "qari1"), "qariDownloads"))
        tryCompare(sheet, "visible", false)
        tryCompare(app.stack, "depth", 2)
        tryCompare(app.stack, "busy", false)
        const page = app.stack.currentItem
        compare(page.objectName, "audioDownloadManager")
        compare(page.model.qariId, 1)
        tryCompare(page.model, "ready", true, 20000)
        compare(page.list.count, 114)
        const summary = page.list.headerItem
        compare(findChild(summary, "reciterName").text, "Demo Timing Signal")
        compare(findChild(summary, "downloadedCount").text, "0 out of 114")
        compare(findChild(summary, "spaceUsed").text, "0 KB")
        verify(!findChild(summary, "removeAll").enabled, "nothing to remove yet")

        // By keyboard: Tab reaches the first sura's row, Enter downloads it, and its delete
        // button (Tab) deletes it again with the keyboard left on the row.
        page.forceActiveFocus()
        const first = findChild(page.list.itemAtIndex(0), "suraRow")
        tabTo(app, first, 6)
        keyClick(Qt.Key_Return)
        tryVerify(() => page.list.itemAtIndex(0).downloaded, 20000, "sura 1 downloaded by Enter")
        const deleteFirst = findChild(page.list.itemAtIndex(0), "deleteSura")
        tabTo(app, deleteFirst, 2)
        keyClick(Qt.Key_Return)
        tryVerify(() => !page.list.itemAtIndex(0).downloaded)
        verify(first.activeFocus, "the keyboard stays on the row")
        tryCompare(findChild(summary, "downloadedCount"), "text", "0 out of 114")

        // Three short suras at the end: one by its button, two by a click on the row.
        page.list.positionViewAtEnd()
        const row = sura => page.list.itemAtIndex(sura - 1)
        tryVerify(() => row(114) !== null)
        mouseClick(findChild(row(114), "downloadSura"))
        mouseClick(findChild(row(113), "suraRow"))
        mouseClick(findChild(row(112), "suraRow"))
        for (const sura of [112, 113, 114]) {
            tryVerify(() => row(sura).downloaded, 20000, "sura " + sura + " downloaded")
            tryCompare(findChild(row(sura), "deleteSura"), "opacity", 1)
            verify(!findChild(row(sura), "suraProgress").visible)
        }
        verify(!row(111).downloaded)
        page.list.positionViewAtBeginning()
        tryCompare(findChild(page.list.headerItem, "downloadedCount"), "text", "3 out of 114")
        const threeFiles = findChild(page.list.headerItem, "spaceUsed").text
        verify(threeFiles !== "0 KB")

        page.list.positionViewAtEnd()
        tryVerify(() => row(113) !== null)
        mouseClick(findChild(row(113), "deleteSura"))
        tryVerify(() => !row(113).downloaded)
        page.list.positionViewAtBeginning()
        tryCompare(findChild(page.list.headerItem, "downloadedCount"), "text", "2 out of 114")
        verify(findChild(page.list.headerItem, "spaceUsed").text !== threeFiles)

        // Remove all asks first; Escape keeps the files, the confirmation deletes them.
        const removeAll = findChild(page.list.headerItem, "removeAll")
        verify(removeAll.enabled)
        mouseClick(removeAll)
        tryCompare(page.removeAllDialog, "opened", true)
        compare(findChild(page.removeAllDialog.contentItem, "removeAllQuestion").text,
                "Delete every downloaded sura of Demo Timing Signal? They can be downloaded again later.")
        keyClick(Qt.Key_Escape)
        tryCompare(page.removeAllDialog, "visible", false)
        compare(page.model.downloadedCount, 2)
        compare(app.stack.currentItem, page, "Escape closed the question, not the page")
        mouseClick(removeAll)
        tryCompare(page.removeAllDialog, "opened", true)
        mouseClick(findChild(page.removeAllDialog.contentItem, "confirmRemove"))
        tryCompare(page.model, "downloadedCount", 0)
        tryCompare(findChild(page.list.headerItem, "spaceUsed"), "text", "0 KB")
        tryCompare(page.removeAllDialog, "visible", false)

        mouseClick(findChild(page, "backButton"))
        tryCompare(app.stack, "depth", 1)
        closeAll(app)
    }
}
