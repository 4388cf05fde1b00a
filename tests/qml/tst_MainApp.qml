import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Quran.Core
import Quran.TestFixtures
import Quran.Ui

// The application frame: pages opened through Routes, and the theme.
TestCase {
    id: testCase
    name: "MainApp"
    when: windowShown

    Component {
        id: failureParts
        Column {
            width: 400
            ErrorState {
                width: parent.width
                message: "The verses could not be read."
            }
            ContentBanner {
                width: parent.width
                message: "The IndoPak script is not installed."
            }
        }
    }

    Component {
        id: secondary
        Item {
            signal closeRequested
            property int suraIndex: -1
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

    function cleanup() {
        ThemeProvider.setAppTheme(0)
        // The next frame would open the last request again when it loads.
        ReadingFixture.requestLaunch(LaunchOptions, {})
    }

    function test_routesOpenPagesThatCloseThemselves() {
        const app = makeApp()
        compare(app.stack.depth, 1)
        Routes.openRoute(secondary, { suraIndex: 4 }, "Secondary")
        compare(app.stack.depth, 2)
        const page = app.stack.currentItem
        compare(page.suraIndex, 4)
        compare(page.objectName, "Secondary")
        page.closeRequested()
        tryCompare(app.stack, "depth", 1)

        Routes.openRoute(secondary, {}, "")
        compare(app.stack.depth, 2)
        Routes.back()
        tryCompare(app.stack, "depth", 1)
        Routes.back() // home stays
        compare(app.stack.depth, 1)
    }

    // The screens the views declare for the reading routes load the views they name.
    function test_routesOpenBothReadingViews_data() {
        return [
            { tag: "verse list", open: () => Routes.openVerseList(1, 0), current: 1, title: "Al-Baqarah" },
            { tag: "page view", open: () => Routes.openPage(49), current: 49, title: "Ali 'Imran, Page 50" }
        ]
    }

    function test_routesOpenBothReadingViews(data) {
        const app = makeApp()
        data.open()
        tryCompare(app.stack, "depth", 2)
        const view = app.stack.currentItem
        tryVerify(() => view.state.current === data.current && !view.state.loading, 20000)
        compare(view.title, data.title)
        view.closeRequested()
        tryCompare(app.stack, "depth", 1)
    }

    // A later start on the profile hands its request to the running frame, which opens
    // it on top of the current page.
    function test_requestOfALaterStartOpensItsView_data() {
        return [
            { tag: "sura", request: { sura: 3, ayah: 7 }, current: 2, title: "Ali 'Imran" },
            { tag: "page", request: { page: 50 }, current: 49, title: "Ali 'Imran, Page 50" }
        ]
    }

    function test_requestOfALaterStartOpensItsView(data) {
        const app = makeApp()
        ReadingFixture.requestLaunch(LaunchOptions, data.request)
        tryCompare(app.stack, "depth", 2)
        const view = app.stack.currentItem
        tryVerify(() => view.state.current === data.current && !view.state.loading, 20000)
        compare(view.title, data.title)
        ReadingFixture.requestLaunch(LaunchOptions, {}) // raises the window, opens nothing
        compare(app.stack.depth, 2)
        view.closeRequested()
        tryCompare(app.stack, "depth", 1)
    }

    function test_themeFollowsTheColourSet() {
        const app = makeApp()
        compare(app.Material.theme, Material.Light)
        compare(app.Material.primary, ThemeProvider.colors.appPrimary)
        ThemeProvider.setAppTheme(3) // dark
        compare(app.Material.theme, Material.Dark)
        compare(app.Material.background, ThemeProvider.colors.pageBackground)
    }

    // A failure reported before the frame exists shows when it opens; after that, neither
    // a later failure nor another frame of the run shows it again.
    function test_settingsThatCannotBeSavedAreShownOncePerRun() {
        SettingsSaveNotice.report("No space left on device")
        const app = makeApp()
        const notice = findChild(app, "settingsNotice")
        verify(notice)
        tryCompare(notice, "visible", true)
        compare(notice.text, "Your settings could not be saved: No space left on device. "
                + "Changes you make now will be lost when the app closes.")
        verify(notice.width <= app.width, "a long message wraps inside the window")
        compare(SettingsSaveNotice.notice, "")

        SettingsSaveNotice.report("Read-only file system")
        compare(SettingsSaveNotice.notice, "")
        const again = makeApp()
        compare(findChild(again, "settingsNotice").visible, false)
    }

    Component {
        id: shortcutList
        KeyboardShortcuts {}
    }

    // F1 and Ctrl+/ open the list of shortcuts over any screen; Escape closes it.
    function test_shortcutSheetOpensFromAnyScreen_data() {
        return [
            { tag: "F1 at home", keys: "F1", open: () => {} },
            { tag: "Ctrl+/ in a verse list", keys: "Ctrl+/", open: () => Routes.openVerseList(1, 0) },
        ]
    }
    function test_shortcutSheetOpensFromAnyScreen(data) {
        const app = makeApp()
        app.requestActivate()
        tryVerify(() => app.active)
        data.open()
        tryCompare(app.stack, "busy", false)
        const depth = app.stack.depth
        keySequence(data.keys)
        const loader = findChild(app, "shortcutSheetLoader")
        tryVerify(() => loader.item && loader.item.opened)
        verify(loader.item.contentItem.count > 10)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !loader.item.visible)
        compare(app.stack.depth, depth, "Escape closed the sheet only")
    }

    // Every key a screen declares is on the sheet.
    function test_theSheetListsEveryShortcutOfEveryScreen() {
        const app = makeApp()
        const listed = createTemporaryObject(shortcutList, testCase)
        const check = where => {
            const sequences = ReadingFixture.shortcutSequences(app)
            verify(sequences.length > 3, where)
            for (const sequence of sequences)
                verify(listed.lists(sequence), sequence + " of " + where + " is on the shortcut sheet")
        }
        check("home")
        Routes.openVerseList(35, 0)
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        check("the verse list")
        Routes.back()
        Routes.openPage(49)
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy && app.stack.currentItem.title !== "")
        check("the page view")
    }

    // The visible items under the window's root, the frame and the overlay with its
    // popups alike, that draw through a layer effect, which the software scene graph
    // leaves out (and the item with it); objectNames met on the way go to seen.
    function layeredItems(item, seen, found) {
        if (!item.visible)
            return
        if (item.objectName.length > 0)
            seen.push(item.objectName)
        if (item.layer.enabled && item.layer.effect !== null) {
            let owner = item
            while (owner.parent && owner.objectName.length === 0)
                owner = owner.parent
            found.push(String(item) + " of " + String(item.parent) + " in " + (owner.objectName || String(owner)))
        }
        for (let i = 0; i < item.children.length; ++i)
            layeredItems(item.children[i], seen, found)
    }

    function openReading(app, open) {
        open()
        tryCompare(app.stack, "depth", 2)
        const view = app.stack.currentItem
        tryVerify(() => view.currentPage !== null && view.currentPage.settled
                  && view.currentPage.listView.count > 0, 30000)
        return view
    }

    // Every screen and popup the reader can open today draws with every renderer.
    function test_nothingOnShowDependsOnALayerEffect_data() {
        return [
            { tag: "home", shows: "railDestination0", open: app => {} },
            { tag: "go-to dialog over home", shows: "goButton", open: app => {
                app.stack.currentItem.openGoTo()
                tryVerify(() => findChild(app.stack.currentItem, "goToDialog")?.opened ?? false)
            } },
            { tag: "verse list with the verse options", shows: "copyEntry", open: app => {
                const view = openReading(app, () => Routes.openVerseList(1, 0))
                view.optionsSheet.openFor(view.currentPage.verses, 0, 2, 1)
                tryCompare(view.optionsSheet, "opened", true)
            } },
            { tag: "page view with the go-to dialog", shows: "goButton", open: app => {
                const view = openReading(app, () => Routes.openPage(49))
                view.openGoTo()
                tryVerify(() => view.goTo.item !== null && view.goTo.item.opened)
            } },
            { tag: "search pop-up", shows: "popupSuggestions", open: app => {
                const loader = findChild(app, "searchPopUpLoader")
                loader.active = true
                loader.item.open()
                loader.item.field.text = "mercy"
                tryVerify(() => loader.item.opened && loader.item.suggestions.count > 1, 5000)
            } },
            { tag: "search results with a verse menu", shows: "readInSura", open: app => {
                Routes.openNamed("SearchPopUpDetailPage", { query: "mercy" })
                tryCompare(app.stack, "depth", 2)
                const results = app.stack.currentItem.results
                tryVerify(() => results.list.count > 0, 10000)
                results.openOptions(0, results.list.itemAtIndex(0).card.optionsItem)
                tryVerify(() => results.menu.opened)
            } },
            { tag: "failure and notice parts", shows: "retryButton", open: app => {
                createTemporaryObject(failureParts, app.contentItem)
            } }
        ]
    }

    function test_nothingOnShowDependsOnALayerEffect(data) {
        const app = makeApp()
        data.open(app)
        const seen = []
        const found = []
        layeredItems(app.contentItem.parent, seen, found)
        verify(seen.indexOf(data.shows) >= 0, data.shows + " was reached")
        compare(found, [])
    }
}
