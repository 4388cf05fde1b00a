import QtQuick
import QtTest
import Quran.Core
import Quran.Ui
import Quran.TestPreferences

// The tajweed colour key of the reading view: its button in the app bar while the colours
// are on, the six rules of the sheet, and the palette chosen there, kept and drawn by the
// cards at once.
TestCase {
    id: testCase
    name: "TajweedLegend"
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
        UserDataProvider.setTajweedPalette(0)
        UserDataProvider.setIsTajweedOn(false)
        ThemeProvider.setAppTheme(0)
    }

    function openView() {
        const view = createTemporaryObject(viewComponent, testCase, { suraIndex: 111, ayahIndex: 0,
                                                                      width: testCase.width })
        verify(view)
        tryVerify(() => view.currentPage !== null && view.currentPage.settled && view.currentPage.listView.count > 0,
                  30000)
        return view
    }

    function openSheet(view) {
        UserDataProvider.setIsTajweedOn(true)
        const button = findChild(view, "tajweedLegendButton")
        // The bar's actions move along once the button shows.
        waitForItemPolished(button.parent)
        mouseClick(button)
        tryVerify(() => view.legend.item !== null && view.legend.item.opened, 5000)
        return view.legend.item
    }

    function cardWords(view) {
        const words = findChild(view.currentPage.listView, "verseWords")
        verify(words)
        return words
    }

    // Shown only while tajweed colours are on; named in its tooltip, and the keyboard
    // reaches it after the title and opens the sheet with Enter.
    function test_theButtonShowsOnlyWhileTajweedIsOn() {
        const view = openView()
        const button = findChild(view, "tajweedLegendButton")
        verify(button)
        verify(!button.visible)
        UserDataProvider.setIsTajweedOn(true)
        verify(button.visible)
        compare(button.toolTip, "Tajweed color key")

        findChild(view, "suraTitle").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        verify(button.activeFocus, "after the title in the Tab chain")
        keyClick(Qt.Key_Return)
        tryVerify(() => view.legend.item !== null && view.legend.item.opened, 5000)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !view.legend.item.opened, 5000)
        tryVerify(() => button.activeFocus, 5000, "the keyboard comes back to the button")

        UserDataProvider.setIsTajweedOn(false)
        verify(!button.visible)
    }

    // Six rows, each with its colour, its name and what it is; the rules that colour a
    // single word show one, drawn by the cards' item with tajweed in the palette in use.
    function test_theSheetListsTheSixRules() {
        const view = openView()
        const sheet = openSheet(view)
        const rows = findChild(sheet.contentItem, "ruleRows")
        compare(rows.count, 6)
        const names = []
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i)
            names.push(qsTr(row.nameKey))
            compare(findChild(row, "swatch").color, row.colour)
            verify(qsTr(row.descriptionKey).length > 20, row.descriptionKey)
            const example = findChild(row, "example")
            compare(example.visible, row.example.length > 0, row.nameKey)
            if (example.visible) {
                compare(example.words, [row.example])
                verify(example.tajweed)
                compare(example.tajweedPalette, 0)
                compare(example.fontFamily, Fonts.family(UserDataProvider.arabicFontFamily))
            }
        }
        compare(names, ["Ghunnah", "Idgham with ghunnah", "Idgham without ghunnah", "Ikhfa", "Iqlab", "Qalqalah"])
        compare(rows.itemAt(5).example, "\u0623\u064E\u062D\u064E\u062F\u064C", "the last word of 112:1")
    }

    // High contrast is stored at once, and the cards open behind the sheet, its examples
    // and its swatches take it, as they take the darkness of the theme.
    function test_choosingHighContrastKeepsItAndRecoloursTheCards() {
        const view = openView()
        const sheet = openSheet(view)
        const words = cardWords(view)
        verify(words.tajweed)
        compare(words.tajweedPalette, 0)
        const rows = findChild(sheet.contentItem, "ruleRows")
        // As text: a colour read from a property follows it.
        const standardColour = rows.itemAt(0).colour.toString()
        const choice = findChild(sheet.contentItem, "highContrastPalette")
        verify(!choice.chosen)
        verify(findChild(sheet.contentItem, "standardPalette").activeFocus, "the palette in use has the keyboard")

        mouseClick(choice)
        compare(UserDataProvider.tajweedPalette, 1)
        compare(StoredPreferences.integer("TAJWEED_PALETTE"), 1)
        verify(choice.chosen)
        compare(words.tajweedPalette, 1)
        compare(findChild(rows.itemAt(0), "example").tajweedPalette, 1)
        verify(rows.itemAt(0).colour.toString() !== standardColour, "the swatch changes with the palette")

        compare(words.tajweedDark, false)
        const lightColour = rows.itemAt(0).colour.toString()
        ThemeProvider.setAppTheme(4)
        compare(words.tajweedDark, true)
        compare(findChild(rows.itemAt(0), "example").tajweedDark, true)
        verify(rows.itemAt(0).colour.toString() !== lightColour, "and with the darkness of the theme")

        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        verify(findChild(sheet.contentItem, "standardPalette").activeFocus)
        keyClick(Qt.Key_Space)
        compare(UserDataProvider.tajweedPalette, 0)
        compare(StoredPreferences.integer("TAJWEED_PALETTE"), 0)
        compare(words.tajweedPalette, 0)
    }
}
