import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// The first screen: the four areas with a navigation rail on wide windows and a bottom
// bar on narrow ones. The selected index lives in the navigation state, so it survives
// layout changes; each area keeps its own state while another is shown.
// (No bound components here: Qt 6.4's Loader refuses to create them. Its linter reports
// the ids the area screens reach out through as unqualified, so they are marked for it.)
FocusScope {
    id: home

    property real textScale: TextScaling.factor(width)
    readonly property bool wide: navigation.isWide(width)
    readonly property AppColors colors: ThemeProvider.colors
    readonly property int currentIndex: navigation.currentTab
    // Both follow the screens the views declare, which may arrive after this binding.
    readonly property int shownArea: navigation.routes ? navigation.shownArea(currentIndex, wide)
                                                       : HomeNavigation.SuraList
    readonly property var destinations: navigation.routes ? navigation.destinations(wide) : []
    readonly property alias navigation: navigation
    // The go-to dialog once it has been opened.
    readonly property var goToDialog: goToLoader.item
    // The screen of the area on show (for tests and keyboard focus).
    readonly property Item currentArea: {
        for (let i = 0; i < areas.count; ++i) {
            const loader = areas.itemAt(i) as Loader
            if (loader && loader.visible)
                return loader.item
        }
        return null
    }

    function openGoTo() {
        navigation.goToOpened()
        goToLoader.active = true
        const dialog = goToLoader.item as GoToAyah
        dialog.show(-1, -1)
    }

    HomeNavigation {
        id: navigation
        routes: Routes
        urlOpener: UrlOpener
        analytics: Analytics
    }

    Shortcut {
        sequence: "Ctrl+G"
        // Only while home is the page on show.
        enabled: home.visible && (!home.StackView.view || home.StackView.status === StackView.Active)
        onActivated: home.openGoTo()
    }

    HomeNavigationRail {
        id: rail
        visible: home.wide
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        navigation: navigation
        destinations: home.destinations
        currentIndex: home.currentIndex
        onSelected: index => navigation.selectArea(index, true)
        z: 1
    }

    Item {
        id: areaHost
        anchors.left: home.wide ? rail.right : parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: home.wide ? parent.bottom : bar.top

        Repeater {
            id: areas
            // One screen per area, made the first time it is shown and kept after that.
            model: [HomeNavigation.SuraList, HomeNavigation.Notifications, HomeNavigation.Search,
                HomeNavigation.Library, HomeNavigation.DailyAyah]

            // qmllint disable unqualified
            Loader {
                id: area
                required property int modelData
                property bool used: false

                anchors.fill: parent
                visible: modelData === home.shownArea
                active: visible || used
                focus: visible
                source: navigation.routes ? navigation.urlOf(modelData) : ""
                onLoaded: used = true
            }
            // qmllint enable unqualified
        }
    }

    HomeBottomBar {
        id: bar
        visible: !home.wide
        height: visible ? implicitHeight : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        destinations: home.destinations
        currentIndex: home.currentIndex
        textScale: home.textScale
        onSelected: index => navigation.selectArea(index, false)
    }

    // The go-to dialog is made the first time it is asked for.
    Loader {
        id: goToLoader
        active: false
        sourceComponent: GoToAyah {
            onDone: (suraIndex, ayahIndex) => Routes.openVerseList(suraIndex, ayahIndex)
        }
    }
}
