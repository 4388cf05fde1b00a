import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Core
import Quran.Ui

// The home frame: areas per layout, the kept index and the shortcuts.
TestCase {
    id: testCase
    name: "Home"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: homeComponent
        Home {
            anchors.fill: parent
            focus: true
        }
    }
    Component {
        id: mirroredHomeComponent
        Home {
            anchors.fill: parent
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }

    function makeHome() {
        testCase.width = 800
        const home = createTemporaryObject(homeComponent, testCase)
        verify(home)
        home.forceActiveFocus()
        return home
    }

    function cleanup() {
        testCase.width = 800
    }

    function test_titleComesFromTheInterfaceTexts() {
        compare(qsTr("app_name"), "Quran Reader")
        compare(qsTr("no_such_key"), "no_such_key")
    }

    function test_rightToLeftLanguageMirrorsTheLayout() {
        verify(L10n.setLanguage("ar"))
        compare(L10n.rightToLeft, true)
        verify(L10n.setLanguage("en"))
        compare(L10n.rightToLeft, false)
    }

    function test_layoutFollowsTheWidth_data() {
        return [
            { tag: "wide", width: 601, rail: true },
            { tag: "narrow at 600", width: 600, rail: false },
            { tag: "narrow", width: 400, rail: false },
        ]
    }
    function test_layoutFollowsTheWidth(data) {
        const home = makeHome()
        testCase.width = data.width
        compare(findChild(home, "railDestination0").visible, data.rail)
        compare(findChild(home, "barDestination0").visible, !data.rail)
    }

    // Areas whose screens are not part of this build are not offered; the verse of the
    // day keeps its index 3.
    function test_onlyBuiltAreasAreOffered() {
        const home = makeHome()
        verify(findChild(home, "railDestination0").visible)
        verify(findChild(home, "railDestination3").visible)
        compare(findChild(home, "railDestination1").visible, home.navigation.destinations(true)[1].available)
        compare(home.navigation.destinations(false)[3].label, "Daily SuraAyah")
    }

    function test_selectingAnAreaShowsItAndSurvivesALayoutChange() {
        const home = makeHome()
        mouseClick(findChild(home, "railDestination3"))
        compare(home.navigation.currentTab, 3)
        tryVerify(() => home.currentArea && home.currentArea.toString().indexOf("AyahOfTheDayPage") >= 0)

        testCase.width = 500
        compare(home.navigation.currentTab, 3)
        compare(home.shownArea, HomeNavigation.DailyAyah)
        const homeItem = findChild(home, "barDestination0")
        tryVerify(() => homeItem.width > 0)
        mouseClick(homeItem)
        compare(home.navigation.currentTab, 0)
        verify(home.currentArea.toString().indexOf("HomeSuraListPage") >= 0)
    }

    // Index 1 is notifications on wide windows and search on narrow ones; while neither
    // screen is built, the index is kept and the sura list shows.
    function test_anAreaWithoutItsScreenShowsTheSuraList() {
        const home = makeHome()
        home.navigation.changeTab(1)
        if (home.navigation.destinations(true)[1].available)
            skip("the notification screen is built in")
        compare(home.shownArea, HomeNavigation.SuraList)
        testCase.width = 500
        compare(home.navigation.currentTab, 1)
    }

    function test_ctrlGOpensTheGoToDialogAndEscapeClosesIt() {
        const home = makeHome()
        keySequence("Ctrl+G")
        const dialog = home.goToDialog
        verify(dialog)
        tryCompare(dialog, "opened", true)
        compare(dialog.state.hasCurrentVerse, false)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
    }

    // The sura grid has the keyboard from the start; the reading keys scroll it from
    // wherever the focus is on the page.
    function test_readingKeysScrollTheSuraGrid() {
        const home = makeHome()
        const grid = findChild(home, "suraGrid")
        verify(grid)
        tryVerify(() => grid.activeFocus)
        fuzzyCompare(grid.contentY, grid.originY, 1, "the strips above the grid are in view")
        const top = grid.contentY
        keyClick(Qt.Key_PageDown)
        verify(grid.contentY > top)
        keyClick(Qt.Key_PageUp)
        fuzzyCompare(grid.contentY, top, 1)

        findChild(home, "segment0").forceActiveFocus()
        keyClick(Qt.Key_PageDown)
        verify(grid.contentY > top)
    }

    // Arrow keys move the keyboard from card to card; the first arrow, pressed elsewhere
    // on the page, brings it to the first card on screen.
    function test_arrowKeysMoveBetweenCards_data() {
        // Cards are counted from 0; columns is the grid's own.
        return [
            { tag: "from the segments", from: -1, key: Qt.Key_Down, to: c => 0 },
            { tag: "right", from: 0, key: Qt.Key_Right, to: c => 1 },
            { tag: "left at the first stays", from: 0, key: Qt.Key_Left, to: c => 0 },
            { tag: "down a row", from: 1, key: Qt.Key_Down, to: c => 1 + c },
            { tag: "up from the first row stays", from: 0, key: Qt.Key_Up, to: c => 0 },
            { tag: "up a row", from: 10, key: Qt.Key_Up, to: c => 10 - c },
            { tag: "right at the last stays", from: 113, key: Qt.Key_Right, to: c => 113 },
            { tag: "down from the last row stays", from: 113, key: Qt.Key_Down, to: c => 113 },
        ]
    }
    function test_arrowKeysMoveBetweenCards(data) {
        const home = makeHome()
        const grid = findChild(home, "suraGrid")
        tryVerify(() => grid.activeFocus)
        if (data.from < 0) {
            findChild(home, "segment0").forceActiveFocus()
        } else {
            grid.positionViewAtIndex(data.from, GridView.Contain)
            tryVerify(() => grid.itemAtIndex(data.from) !== null)
            grid.itemAtIndex(data.from).forceActiveFocus(Qt.TabFocusReason)
        }
        keyClick(data.key)
        const expected = data.to(grid.columns)
        compare(grid.focusedCard, expected)
        const card = grid.itemAtIndex(expected)
        verify(card.activeFocus)
        verify(card.y + card.height <= grid.contentY + grid.height + 1, "the card in focus is in view")
    }

    // A destination's tooltip shows beside the rail, on the side of the content, level
    // with it: it covers neither the rail nor the destinations next to it.
    function test_railToolTipsStandBesideTheRail_data() {
        return [
            { tag: "left to right", component: homeComponent, mirrored: false },
            { tag: "right to left", component: mirroredHomeComponent, mirrored: true }
        ]
    }

    function test_railToolTipsStandBesideTheRail(data) {
        testCase.width = 800
        const home = createTemporaryObject(data.component, testCase)
        const destination = findChild(home, "railDestination0")
        const next = findChild(home, "railDestination1")
        // The rail's column places its buttons on the first frame; until then they lie
        // on top of each other and the last one takes the mouse.
        tryVerify(() => destination.width > 0 && destination.y !== next.y)
        const rail = destination.parent.parent // the rail itself, past the Column
        const railBox = rail.mapToItem(null, 0, 0, rail.width, rail.height)
        // The offscreen platform asks for no hover effects; a desktop's mouse does.
        destination.hoverEnabled = true
        mouseMove(destination, destination.width / 2, destination.height / 2)
        const tip = findChild(destination, "railToolTip0")
        tryCompare(tip, "opened", true)
        const box = tip.background.mapToItem(null, 0, 0, tip.background.width, tip.background.height)
        if (data.mirrored)
            verify(box.x + box.width <= railBox.x, "left of the rail")
        else
            verify(box.x >= railBox.x + railBox.width, "right of the rail")
        const centre = destination.mapToItem(null, 0, destination.height / 2).y
        fuzzyCompare(box.y + box.height / 2, centre, 1, "level with its destination")
        mouseMove(home, home.width - 10, home.height - 10)
        tryCompare(tip, "visible", false)
    }
}
