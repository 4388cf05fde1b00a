import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quran.Core
import Quran.Ui

// The home tab: the recently-read verses, the quick links and a grid of all suras or
// all mushaf pages. The strips and the segment switch scroll with the grid.
// (No bound components here: Qt 6.4 cannot create a grid header declared in a bound
// file, nor can its Loader. Its linter reports the ids the header, the delegates and the
// page grid reach out through as unqualified, so they are marked for it.)
Page {
    id: listPage

    // The grid follows the window's width, not the page's.
    property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool wide: homeNav.isWide(windowWidth)
    readonly property real textScale: TextScaling.factor(windowWidth)
    readonly property AppColors colors: ThemeProvider.colors
    // 0: suras, 1: pages.
    property int tab: 0
    readonly property GridView currentGrid: tab === 0 ? suraGrid : (pageGridLoader.item as GridView)
    readonly property alias pageModel: pages
    readonly property alias recentModel: recent

    function chooseTab(index: int) {
        if (index === tab)
            return
        tab = index
        if (index === 1)
            homeNav.showPageList()
    }

    background: Rectangle {
        color: listPage.colors.pageBackground
    }
    focus: true
    // Reading keys pressed anywhere on the page (a chip, the segments) scroll the grid.
    Keys.onPressed: event => event.accepted = listPage.currentGrid !== null
                    && listPage.currentGrid.scrollKey(event.key, event.modifiers)

    HomeNavigation {
        id: homeNav
        routes: Routes
        analytics: Analytics
    }
    SuraListModel {
        id: suras
        localization: L10n
    }
    PageInfoModel {
        id: pages
        // Pages are loaded only once the page list has been asked for.
        dataProvider: pageGridLoader.active ? DataProvider : null
        localization: L10n
    }
    RecentReadModel {
        id: recent
        verseIds: UserDataProvider.lastReadSuraAyaList
        localization: L10n
    }
    QuickLinks {
        id: links
    }
    // The fonts of the sura tiles and the width the widest of them needs; the page grid
    // takes the same columns.
    SuraTileMetrics {
        id: tileMetrics
        model: suras
        textScale: listPage.textScale
        arabicFamily: Fonts.family(UserDataProvider.arabicFontFamily)
    }
    // Measures a chip, so the strips know their height before their chips exist.
    HomeChip {
        id: chipProbe
        visible: false
        text: "X"
        textScale: listPage.textScale
    }

    // The app bar, and under it the featured announcement while there is one.
    // An item, not a column: its height is known before the first layout, so the grid is
    // sized once and keyboard scrolling never works from a stale height.
    header: Item {
        implicitHeight: appBar.height + banner.height
        Rectangle {
            id: appBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 56
            color: listPage.wide ? listPage.colors.headerBand : listPage.colors.appPrimary

            // The side drawer: the secondary screens and the maker's pages.
            ToolButton {
                id: menuButton
                objectName: "drawerButton"
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: qsTr("menu_drawer")
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                ToolTip.visible: hovered
                ToolTip.text: qsTr("menu_drawer")
                ToolTip.delay: 600
                contentItem: MaterialIcon {
                    name: "menu"
                    color: listPage.wide ? listPage.colors.generalText : "white"
                }
                onClicked: listPage.openDrawer()
            }
            Text {
                anchors.left: menuButton.right
                anchors.leftMargin: 8
                anchors.right: searchButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("app_name")
                color: listPage.wide ? listPage.colors.generalText : "white"
                font.pixelSize: 18 * listPage.textScale
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            // The rail of a wide window offers no search area: the search dialog opens here.
            ToolButton {
                id: searchButton
                objectName: "searchButton"
                anchors.right: goToButton.left
                anchors.verticalCenter: parent.verticalCenter
                visible: listPage.wide
                width: visible ? implicitWidth : 0
                Accessible.name: qsTr("menu_search")
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                ToolTip.visible: hovered
                ToolTip.text: qsTr("menu_search") + " (Ctrl+F)"
                ToolTip.delay: 600
                contentItem: MaterialIcon {
                    name: "search"
                    color: listPage.colors.generalText
                }
                onClicked: Routes.openSearch()
            }
            ToolButton {
                id: goToButton
                objectName: "goToButton"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: qsTr("menu_jump")
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                ToolTip.visible: hovered
                ToolTip.text: qsTr("menu_jump") + " (Ctrl+G)"
                ToolTip.delay: 600
                contentItem: MaterialIcon {
                    name: "format_list_numbered"
                    color: listPage.wide ? listPage.colors.generalText : "white"
                }
                onClicked: {
                    homeNav.goToOpened()
                    goToLoader.active = true
                    const dialog = goToLoader.item as GoToAyah
                    dialog.show(-1, -1)
                }
            }
        }
        FeaturedBanner {
            id: banner
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: appBar.bottom
            height: implicitHeight
        }
    }

    Loader {
        id: goToLoader
        active: false
        sourceComponent: GoToAyah {
            onDone: (suraIndex, ayahIndex) => {
                // Asked for from the drawer: reported as its jump, and the drawer closes.
                const drawer = drawerLoader.item as AppDrawerPage
                if (drawer && drawer.opened) {
                    drawer.close()
                    drawer.drawerState.jumpChosen(suraIndex, ayahIndex)
                } else {
                    Routes.openVerseList(suraIndex, ayahIndex)
                }
            }
        }
    }

    function openDrawer() {
        drawerLoader.active = true
        const drawer = drawerLoader.item as AppDrawerPage
        drawer.open()
    }
    function openGoTo() {
        goToLoader.active = true
        const dialog = goToLoader.item as GoToAyah
        dialog.show(-1, -1)
    }

    // The side drawer, made the first time it is opened.
    Loader {
        id: drawerLoader
        objectName: "drawerLoader"
        active: false
        sourceComponent: AppDrawerPage {
            parent: Overlay.overlay
        }
        onLoaded: (item as AppDrawerPage).goToRequested.connect(listPage.openGoTo)
    }

    // Strips and segment switch above either grid.
    // qmllint disable unqualified
    Component {
        id: gridHeader

        Column {
            width: GridView.view ? GridView.view.width : listPage.width
            topPadding: 16
            bottomPadding: 12
            spacing: 10

            Text {
                objectName: "lastReadHeading"
                visible: recent.count > 0
                anchors.left: parent.left
                anchors.leftMargin: 16
                text: qsTr("bookmark_last_read")
                color: listPage.colors.generalText
                font.pixelSize: 15 * listPage.textScale
                font.weight: Font.DemiBold
            }
            ListView {
                objectName: "lastReadStrip"
                visible: recent.count > 0
                width: parent.width
                height: visible ? chipProbe.implicitHeight : 0
                orientation: ListView.Horizontal
                leftMargin: 16
                rightMargin: 16
                spacing: 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: recent
                delegate: HomeChip {
                    required property int suraIndex
                    required property int ayahIndex
                    required property string label
                    text: label
                    textScale: listPage.textScale
                    onClicked: homeNav.openVerse(suraIndex, ayahIndex)
                }
            }

            Text {
                anchors.left: parent.left
                anchors.leftMargin: 16
                text: qsTr("quick_links")
                color: listPage.colors.generalText
                font.pixelSize: 15 * listPage.textScale
                font.weight: Font.DemiBold
            }
            ListView {
                objectName: "quickLinksStrip"
                width: parent.width
                height: chipProbe.implicitHeight
                orientation: ListView.Horizontal
                leftMargin: 16
                rightMargin: 16
                spacing: 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: links
                delegate: HomeChip {
                    required property string labelKey
                    required property int suraIndex
                    required property int ayahIndex
                    text: qsTr(labelKey)
                    textScale: listPage.textScale
                    onClicked: homeNav.openVerse(suraIndex, ayahIndex)
                }
            }

            Rectangle {
                objectName: "segments"
                anchors.horizontalCenter: parent.horizontalCenter
                width: segmentRow.implicitWidth + 8
                height: segmentRow.implicitHeight + 8
                radius: height / 2
                color: listPage.colors.cellOnHighlight

                Row {
                    id: segmentRow
                    anchors.centerIn: parent
                    Repeater {
                        model: [qsTr("quran_sura"), qsTr("quran_page")]
                        AbstractButton {
                            id: segment
                            required property string modelData
                            required property int index
                            objectName: "segment" + index
                            implicitWidth: tabItem.implicitWidth
                            implicitHeight: tabItem.implicitHeight
                            focusPolicy: Qt.StrongFocus
                            Accessible.name: modelData
                            Accessible.role: Accessible.PageTab
                            onClicked: listPage.chooseTab(index)
                            Keys.onReturnPressed: clicked()
                            Keys.onEnterPressed: clicked()
                            TabItem {
                                id: tabItem
                                anchors.fill: parent
                                text: segment.modelData
                                selected: listPage.tab === segment.index
                                textScale: listPage.textScale
                            }
                            Rectangle {
                                anchors.fill: parent
                                visible: segment.visualFocus
                                radius: height / 2
                                color: "transparent"
                                border.width: 2
                                border.color: listPage.colors.generalText
                            }
                        }
                    }
                }
            }
        }
    }
    // qmllint enable unqualified

    StackLayout {
        anchors.fill: parent
        currentIndex: listPage.tab

        HomeGrid {
            id: suraGrid
            objectName: "suraGrid"
            focus: listPage.tab === 0
            windowWidth: listPage.windowWidth
            navigation: homeNav
            minimumTileWidth: tileMetrics.minimumWidth
            header: gridHeader
            model: suras
            // qmllint disable unqualified
            delegate: SurahListItem {
                required property int index
                width: suraGrid.cellWidth
                height: suraGrid.cellHeight
                inset: suraGrid.gap / 2
                metrics: tileMetrics
                onClicked: homeNav.openSura(suraNumber)
                onActiveFocusChanged: suraGrid.cardFocusChanged(index, activeFocus)
            }
            // qmllint enable unqualified
        }

        Loader {
            id: pageGridLoader
            active: listPage.tab === 1 || item !== null
            focus: listPage.tab === 1
            // qmllint disable unqualified
            sourceComponent: HomeGrid {
                id: pageGrid
                objectName: "pageGrid"
                focus: true
                windowWidth: listPage.windowWidth
                navigation: homeNav
                minimumTileWidth: tileMetrics.minimumWidth
                header: gridHeader
                model: pages
                readonly property string arabicFamily: Fonts.family(UserDataProvider.arabicFontFamily)
                delegate: SurahPageListItem {
                    required property int index
                    width: pageGrid.cellWidth
                    height: pageGrid.cellHeight
                    inset: pageGrid.gap / 2
                    textScale: listPage.textScale
                    arabicFamily: pageGrid.arabicFamily
                    onClicked: homeNav.openPage(page)
                    onActiveFocusChanged: pageGrid.cardFocusChanged(index, activeFocus)
                }

                BusyIndicator {
                    objectName: "pagesLoading"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: (pageGrid.headerItem ? pageGrid.headerItem.height : 0) + 24
                    running: pages.loading
                    visible: running
                    Material.accent: listPage.colors.progressColor
                }
                Loader {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: (pageGrid.headerItem ? pageGrid.headerItem.height : 0) + 24
                    width: Math.min(pageGrid.width - 48, 480)
                    active: !pages.loading && pages.error.length > 0
                    sourceComponent: ErrorState {
                        message: pages.error
                        onRetryRequested: pages.retry()
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
