import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Core
import Quran.Ui

// The sura and page list beside the text.
TestCase {
    id: testCase
    name: "SuraListLeftBar"
    width: 300
    height: 600
    visible: true
    when: windowShown

    Component {
        id: barComponent
        SuraListLeftBar {
            width: 250
            height: 600
        }
    }
    SignalSpy {
        id: selected
        signalName: "selected"
    }

    function makeBar(type, index) {
        const bar = createTemporaryObject(barComponent, testCase, { type: type, selectedIndex: index })
        verify(bar)
        selected.target = bar
        selected.clear()
        return bar
    }
    function cleanup() {
        MemorisationProgress.resetSura(2)
        L10n.setLanguage("en")
        if (DataProvider.quranScript !== 0)
            DataProvider.changeQuranScript(0)
    }

    function test_suraRowsShowNumberAndNameAndTheSelectedOneStandsOut() {
        const bar = makeBar("Sura", 40)
        compare(bar.list.count, 114)
        // The list glides to the selected row.
        tryVerify(() => bar.list.itemAtIndex(40) !== null && bar.list.itemAtIndex(40).y >= bar.list.contentY
                  && bar.list.itemAtIndex(40).y < bar.list.contentY + bar.list.height, 2000)
        // A click while the list still glides could land on another row.
        tryCompare(bar, "gliding", false, 2000)
        const row = bar.list.itemAtIndex(40)
        compare(row.current, true)
        compare(row.background.color, ThemeProvider.colors.set2)
        compare(row.text, "41  " + qsTr("ar_sura_40"))
        mouseClick(row)
        compare(selected.count, 1)
        compare(selected.signalArguments[0][0], 40)
    }

    function test_indoPakPageListStartsAtPageTwo() {
        if (!DataProvider.indoPakAvailable)
            skip("the IndoPak text is not installed")
        const bar = makeBar("Page", 0)
        tryCompare(bar.list, "count", 604)
        compare(bar.list.itemAtIndex(0).text, "Page 1")

        DataProvider.changeQuranScript(1)
        compare(selected.count, 1, "switching to IndoPak selects page 2")
        compare(selected.signalArguments[0][0], 1)
        tryCompare(bar.list, "count", 610)
        compare(bar.list.itemAtIndex(0).text, "Page 2")
    }

    function test_suraListIgnoresTheScriptSwitch() {
        if (!DataProvider.indoPakAvailable)
            skip("the IndoPak text is not installed")
        makeBar("Sura", 0)
        DataProvider.changeQuranScript(1)
        wait(20)
        compare(selected.count, 0)
    }

    function test_rowsFollowALanguageChange() {
        const bar = makeBar("Sura", 0)
        tryVerify(() => bar.list.itemAtIndex(1) !== null)
        compare(bar.list.itemAtIndex(1).text, "2  Al-Baqarah")
        verify(L10n.setLanguage("ar"))
        compare(bar.list.itemAtIndex(1).text, "٢  " + qsTr("ar_sura_1"))
    }

    // One Tab stop: the keyboard starts on the selected row, Up and Down move it (the
    // row kept in view), Enter opens the row.
    function test_keyboardMovesThroughTheListAndEnterOpens() {
        const bar = makeBar("Sura", 40)
        tryCompare(bar, "gliding", false, 2000)
        bar.list.forceActiveFocus(Qt.TabFocusReason)
        compare(bar.list.currentIndex, 40)
        for (let i = 0; i < 12; ++i)
            keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Up)
        compare(bar.list.currentIndex, 51)
        const row = bar.list.itemAtIndex(51)
        verify(row.keyFocus)
        verify(row.y >= bar.list.contentY - 1 && row.y + row.height <= bar.list.contentY + bar.list.height + 1)
        keyClick(Qt.Key_Return)
        compare(selected.count, 1)
        compare(selected.signalArguments[0][0], 51)
    }

    function test_suraRowsShowTheMemorisedShare() {
        const bar = makeBar("Sura", 0)
        tryVerify(() => bar.list.itemAtIndex(2) !== null)
        const row = bar.list.itemAtIndex(1)
        const memorised = findChild(row, "memorisedBar")
        compare(memorised.visible, false)
        for (let ayah = 1; ayah <= 143; ++ayah)
            MemorisationProgress.record(2, ayah)
        tryCompare(memorised, "visible", true)
        fuzzyCompare(memorised.width, row.background.width * 143 / 286, 0.01)
        compare(memorised.height, 3)
        compare(memorised.y + memorised.height, row.background.height)
        compare(row.Accessible.description, "143 of 286 ayahs memorised")
        compare(findChild(bar.list.itemAtIndex(2), "memorisedBar").visible, false)
        // The selected row keeps it in sight on its filled background.
        compare(memorised.color, ThemeProvider.colors.progressColor)
        const selectedBar = makeBar("Sura", 1)
        tryVerify(() => selectedBar.list.itemAtIndex(1) !== null)
        compare(findChild(selectedBar.list.itemAtIndex(1), "memorisedBar").color, Qt.color("white"))
    }
}
