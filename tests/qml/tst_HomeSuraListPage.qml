import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Core
import Quran.Ui

// The home tab: recently read, quick links, the grids of suras and pages, and the
// memorisation progress on the sura tiles.
TestCase {
    id: testCase
    name: "HomeSuraListPage"
    width: 800
    height: 700
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        HomeSuraListPage {
            anchors.fill: parent
            windowWidth: testCase.width
        }
    }
    // The page in a right-to-left interface.
    Component {
        id: mirroredComponent
        Item {
            anchors.fill: parent
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            HomeSuraListPage {
                objectName: "mirroredPage"
                anchors.fill: parent
                windowWidth: testCase.width
            }
        }
    }
    SignalSpy {
        id: routes
        target: Routes
        signalName: "routeRequested"
    }

    function makePage() {
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        routes.clear()
        return page
    }

    function cleanup() {
        MemorisationProgress.resetSura(1)
        testCase.width = 800
        if (DataProvider.quranScript !== 0)
            DataProvider.changeQuranScript(0)
    }

    function test_recentlyReadStripShowsTheNewestFirst() {
        const page = makePage()
        compare(UserDataProvider.lastReadSuraAyaList.length, 0)
        compare(findChild(page, "lastReadStrip").visible, false)
        compare(findChild(page, "lastReadHeading").visible, false)

        UserDataProvider.updateLastReadSuraAyaList("8")   // 2:1
        UserDataProvider.updateLastReadSuraAyaList("300") // 3:7
        const strip = findChild(page, "lastReadStrip")
        tryCompare(strip, "visible", true)
        tryCompare(strip, "count", 2)
        const newest = strip.itemAtIndex(0)
        compare(newest.text, "Ali 'Imran")
        waitForRendering(strip)
        mouseClick(newest)
        compare(routes.count, 1)
        compare(routes.signalArguments[0][1].suraIndex, 2)
        compare(routes.signalArguments[0][1].ayahIndex, 6)
    }

    // Text grows by half above 600 pixels, so the widths just past it are the tightest.
    function test_gridColumnsLeaveEveryNameWhole_data() {
        return [500, 601, 700, 800, 1000, 1300].map(w => ({ tag: String(w), width: w }))
    }
    function test_gridColumnsLeaveEveryNameWhole(data) {
        testCase.width = data.width
        const page = makePage()
        const grid = findChild(page, "suraGrid")
        verify(grid.columns >= 1)
        // As many columns as fit: one more would squeeze the tiles below what they need.
        verify((grid.width - grid.gap) / (grid.columns + 1) - grid.gap < grid.minimumTileWidth,
               `${grid.columns} columns of ${grid.tileWidth} px leave room for another`)
        // Tiles keep the 60:13 shape.
        fuzzyCompare(grid.tileWidth / grid.tileHeight, 60 / 13, 0.001)

        // Every sura, scrolled through: its name and meaning are drawn whole.
        let checked = 0
        for (let i = 0; i < grid.count; i += grid.columns) {
            grid.positionViewAtIndex(i, GridView.Beginning)
            for (let j = i; j < Math.min(i + grid.columns, grid.count); ++j) {
                const tile = grid.itemAtIndex(j)
                verify(tile, `tile ${j}`)
                for (const part of ["suraTileName", "suraTileMeaning"]) {
                    const text = findChild(tile, part)
                    verify(!text.truncated, `${part} "${text.text}" is cut at ${text.width} px`)
                }
                ++checked
            }
        }
        compare(checked, 114)
    }

    function test_tappingASuraOpensItsFirstVerse() {
        const page = makePage()
        const grid = findChild(page, "suraGrid")
        tryVerify(() => grid.itemAtIndex(1) !== null)
        mouseClick(grid.itemAtIndex(1))
        compare(routes.count, 1)
        compare(routes.signalArguments[0][1].suraIndex, 1)
        compare(routes.signalArguments[0][1].ayahIndex, 0)
    }

    function test_pageGridListsThePagesOfTheScript() {
        const page = makePage()
        verify(findChild(page, "pageGrid") === null, "pages load only when asked for")
        mouseClick(findChild(page, "segment1"))
        compare(page.tab, 1)
        tryVerify(() => findChild(page, "pageGrid") !== null)
        const model = page.pageModel
        tryCompare(model, "loading", false)
        compare(model.count, 604)

        if (!DataProvider.indoPakAvailable)
            skip("the IndoPak text is not installed")
        DataProvider.changeQuranScript(1)
        compare(model.count, 0, "the Uthmani pages leave at once")
        tryCompare(model, "loading", false)
        compare(model.count, 610)
        const grid = findChild(page, "pageGrid")
        tryVerify(() => grid.itemAtIndex(0) !== null)
        compare(grid.itemAtIndex(0).page, 2)
        mouseClick(grid.itemAtIndex(0))
        compare(routes.count, 1)
        verify(routes.signalArguments[0][0].toString().endsWith("PageReadingView.qml"))
        compare(routes.signalArguments[0][1].pageIndex, 1)
    }

    // The bar is as long as the memorised share and drawn only once there is one.
    function test_suraTilesShowTheMemorisedShare_data() {
        return [{ tag: "left to right", mirrored: false }, { tag: "right to left", mirrored: true }]
    }
    function test_suraTilesShowTheMemorisedShare(data) {
        const page = data.mirrored ? findChild(createTemporaryObject(mirroredComponent, testCase), "mirroredPage")
                                   : makePage()
        const grid = findChild(page, "suraGrid")
        tryVerify(() => grid.itemAtIndex(1) !== null)
        const fatiha = grid.itemAtIndex(0)
        const fatihaBar = findChild(fatiha, "memorisedBar")
        compare(fatihaBar.visible, false, "nothing drawn before a verse is memorised")
        compare(fatiha.Accessible.description, "")

        for (let ayah = 1; ayah <= 3; ++ayah)
            MemorisationProgress.record(1, ayah)
        const track = fatiha.background.width - 2 * fatiha.background.radius
        tryCompare(fatihaBar, "visible", true)
        fuzzyCompare(fatihaBar.width, track * 3 / 7, 0.01)
        compare(fatihaBar.height, 3)
        compare(fatihaBar.color, ThemeProvider.colors.progressColor)
        verify(fatihaBar.y + fatihaBar.height <= fatiha.background.height, "at the tile's foot, inside it")
        verify(fatihaBar.y > fatiha.background.height - 8)
        if (data.mirrored)
            fuzzyCompare(fatihaBar.x + fatihaBar.width, fatiha.background.width - fatiha.background.radius, 0.01)
        else
            fuzzyCompare(fatihaBar.x, fatiha.background.radius, 0.01)
        compare(fatiha.Accessible.description, "3 of 7 ayahs memorised")

        const baqarah = grid.itemAtIndex(1)
        compare(findChild(baqarah, "memorisedBar").visible, false, "another sura shows none")
        compare(baqarah.Accessible.description, "")

        MemorisationProgress.resetSura(1)
        compare(fatihaBar.visible, false)
    }
}
