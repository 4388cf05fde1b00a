pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quran.Core
import Quran.Ui

// The search area: the search bar, and once a search ran, "Showing Results for" with
// one tab per kind of result: the overview, the verses, the suras.
Page {
    id: page

    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(Window.width)
    readonly property SearchEngine search: DataProvider.search
    readonly property alias pageState: pageState
    readonly property alias bar: bar
    property int tab: 0
    readonly property string tabKind: tab >= 0 && tab < search.resultKinds.length ? search.resultKinds[tab] : ""

    function chooseTab(index: int) {
        tab = Math.max(0, Math.min(index, search.resultKinds.length - 1))
    }
    // "View More" shows the verses, wherever their tab is.
    function showVerses() {
        const index = search.indexOfKind("Verses")
        if (index >= 0)
            tab = index
    }

    objectName: "searchPage"
    focus: true
    background: Rectangle {
        color: page.colors.pageBackground
    }
    header: Rectangle {
        implicitHeight: 56
        color: page.colors.appPrimary
        Text {
            anchors.centerIn: parent
            text: qsTr("menu_search")
            color: "white"
            font.pixelSize: 18 * page.textScale
            font.weight: Font.DemiBold
        }
    }

    SearchPageState {
        id: pageState
        dataProvider: DataProvider
        routes: Routes
        analytics: Analytics
        onTermChanged: page.tab = 0
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 12
        spacing: 8

        SearchBar {
            id: bar
            Layout.fillWidth: true
            Layout.maximumWidth: 720
            Layout.alignment: Qt.AlignHCenter
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            state: pageState
            textScale: page.textScale
            focus: true
        }

        Text {
            objectName: "showingResults"
            visible: pageState.searched
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: page.search.showingResultsText
            color: page.colors.generalText
            font.pixelSize: 15 * page.textScale
            elide: Text.ElideRight
        }

        // The segments of the home sura list: pills on a band of the highlight colour.
        Rectangle {
            objectName: "resultTabs"
            visible: pageState.searched
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: tabs.implicitWidth + 8
            implicitHeight: tabs.implicitHeight + 8
            radius: height / 2
            color: page.colors.cellOnHighlight

            Row {
                id: tabs
                anchors.centerIn: parent
                Repeater {
                    model: page.search.resultKinds
                    AbstractButton {
                        id: tabButton
                        required property string modelData
                        required property int index
                        objectName: "tab" + modelData
                        implicitWidth: tabItem.implicitWidth
                        implicitHeight: tabItem.implicitHeight
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: tabItem.text
                        Accessible.role: Accessible.PageTab
                        onClicked: page.chooseTab(index)
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        TabItem {
                            id: tabItem
                            anchors.fill: parent
                            text: tabButton.modelData === "ALL" ? qsTr("search_all")
                                                                 : tabButton.modelData === "Verses"
                                                                   ? qsTr("search_verses")
                                                                   : tabButton.modelData === "Surahs"
                                                                     ? qsTr("search_surahs") : tabButton.modelData
                            selected: page.tab === tabButton.index
                            textScale: page.textScale
                        }
                        Rectangle {
                            anchors.fill: parent
                            visible: tabButton.visualFocus
                            radius: height / 2
                            color: "transparent"
                            border.width: 2
                            border.color: page.colors.generalText
                        }
                    }
                }
            }
        }

        Text {
            objectName: "searchProblem"
            visible: pageState.searched && (page.search.error.length > 0 || (!page.search.searching
                                                                              && page.search.resultKinds.length === 1))
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: page.search.error.length > 0 ? page.search.error
                                               : page.search.noResultsText
            color: page.colors.secondaryText
            font.pixelSize: 15 * page.textScale
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            AllResultsPage {
                objectName: "allResults"
                anchors.fill: parent
                visible: pageState.searched && page.tabKind === "ALL"
                term: page.search.term
                textScale: page.textScale
                onViewMore: page.showVerses()
                onSuraChosen: sura => Routes.openVerseList(sura - 1, 0)
            }

            SearchResultList {
                objectName: "verseResults"
                anchors.fill: parent
                visible: pageState.searched && page.tabKind === "Verses"
                verseIds: visible ? page.search.verseIds : []
                searchText: page.search.term
                markedWords: page.search.markedWords
                textScale: page.textScale
            }

            ListView {
                objectName: "suraResults"
                anchors.fill: parent
                visible: pageState.searched && page.tabKind === "Surahs"
                clip: true
                model: page.search.suraResults
                delegate: ItemDelegate {
                    id: suraRow
                    required property var modelData
                    width: ListView.view.width
                    height: 56
                    onClicked: Routes.openVerseList(modelData.sura - 1, 0)
                    contentItem: Text {
                        text: suraRow.modelData.title
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: page.colors.generalText
                        font.family: Fonts.family("Kitab")
                        font.pixelSize: 22 * page.textScale
                    }
                }
            }

            Text {
                anchors.centerIn: parent
                visible: pageState.searched && page.tabKind !== "ALL" && page.tabKind !== "Verses"
                         && page.tabKind !== "Surahs"
                text: page.tabKind
                color: page.colors.generalText
            }
        }
    }
}
