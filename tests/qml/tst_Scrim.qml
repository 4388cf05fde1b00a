import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Core
import Quran.Ui

// Every modal of ours dims what lies behind it with the app's scrim, also in the dark
// themes, where the style's own dim is a light wash.
TestCase {
    id: testCase
    name: "Scrim"
    width: 800
    height: 700
    visible: true
    when: windowShown

    Component {
        id: fontSheet
        FontChangeDialogue {}
    }
    Component {
        id: goToDialog
        GoToAyah {}
    }
    Component {
        id: optionsSheet
        AyahOptionsSheet {}
    }
    Component {
        id: shortcutSheet
        ShortcutSheet {}
    }

    function cleanup() {
        ThemeProvider.setAppTheme(0)
    }

    // The dims the open popups laid over the window that are ours.
    function scrims() {
        const found = []
        const layer = testCase.Overlay.overlay.children
        for (let i = 0; i < layer.length; ++i) {
            if (layer[i].objectName === "scrim" && layer[i].visible)
                found.push(layer[i])
        }
        return found
    }

    function test_modalsDimWithTheScrim_data() {
        return [
            { tag: "font sheet", component: fontSheet, open: popup => popup.showFontChangeDialogue() },
            { tag: "go-to dialog", component: goToDialog, open: popup => popup.show(0, 0) },
            { tag: "verse options", component: optionsSheet, open: popup => popup.openFor(1, 1) },
            { tag: "shortcut sheet", component: shortcutSheet, open: popup => popup.open() },
        ]
    }
    function test_modalsDimWithTheScrim(data) {
        ThemeProvider.setAppTheme(3)
        const popup = createTemporaryObject(data.component, testCase)
        verify(popup)
        data.open(popup)
        tryCompare(popup, "opened", true)
        const found = scrims()
        compare(found.length, 1, "the modal is dimmed with the scrim")
        compare(found[0].dimColor, ThemeProvider.colors.scrim)
    }
}
