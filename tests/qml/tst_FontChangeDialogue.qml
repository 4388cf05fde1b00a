import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Core
import Quran.Ui

// The script and font sheet.
TestCase {
    id: testCase
    name: "FontChangeDialogue"
    width: 800
    height: 700
    visible: true
    when: windowShown

    Component {
        id: sheetComponent
        FontChangeDialogue {}
    }

    function openSheet() {
        const sheet = createTemporaryObject(sheetComponent, testCase)
        verify(sheet)
        sheet.showFontChangeDialogue()
        tryCompare(sheet, "opened", true)
        return sheet
    }
    function rows(sheet) {
        const list = findChild(sheet.contentItem, "fontList")
        tryVerify(() => list.count === 4)
        const out = []
        for (let i = 0; i < list.count; ++i)
            out.push(list.itemAtIndex(i))
        return out
    }

    function cleanup() {
        UserDataProvider.setQuranScript(0)
        UserDataProvider.setArabicFontFamily("HAFS")
        DataProvider.changeQuranScript(0)
    }

    function test_onlyTheFontsOfTheChosenScriptCanBePicked() {
        const sheet = openSheet()
        compare(rows(sheet).map(r => r.enabled), [true, true, true, false])
        compare(rows(sheet).map(r => r.checked), [false, false, true, false])
        if (!DataProvider.indoPakAvailable) {
            verify(!findChild(sheet.contentItem, "indoPakButton").enabled)
            verify(findChild(sheet.contentItem, "indoPakMissing").visible)
            return
        }
        mouseClick(findChild(sheet.contentItem, "indoPakButton"))
        compare(rows(sheet).map(r => r.enabled), [false, false, false, true])
        // The script button alone stores nothing.
        compare(UserDataProvider.quranScript, 0)
        mouseClick(rows(sheet)[0])
        compare(UserDataProvider.arabicFontFamily, "HAFS")
        verify(sheet.opened)
    }

    function test_pickingAFontStoresItAndSwitchesTheScript() {
        if (!DataProvider.indoPakAvailable)
            skip("the IndoPak text is not installed")
        const sheet = openSheet()
        mouseClick(findChild(sheet.contentItem, "indoPakButton"))
        mouseClick(rows(sheet)[3])
        compare(UserDataProvider.quranScript, 1)
        compare(UserDataProvider.arabicFontFamily, "Noorehuda")
        compare(DataProvider.quranScript, 1)
        tryCompare(sheet, "visible", false)
    }

    function test_escapeClosesTheSheetAndItOpensOnTheStoredScript() {
        const sheet = openSheet()
        if (DataProvider.indoPakAvailable)
            mouseClick(findChild(sheet.contentItem, "indoPakButton"))
        keyClick(Qt.Key_Escape)
        tryCompare(sheet, "visible", false)
        sheet.showFontChangeDialogue()
        tryCompare(sheet, "opened", true)
        compare(sheet.state.script, 0)
    }
}
