pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core
import Quran.Ui

// The result page of a search from the pop-up: "Showing Results for" the query as its
// bar, and the verses found. It searches once its first frame is up.
Rectangle {
    id: page

    required property string query
    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(Window.width)
    readonly property SearchEngine search: DataProvider.search
    readonly property alias results: results

    objectName: "searchPopUpDetailPage"
    color: colors.background
    focus: true

    SearchPageState {
        id: pageState
        popup: true
        dataProvider: DataProvider
        routes: Routes
        analytics: Analytics
    }

    // Qt 6.4's qmllint takes Qt.callLater for a property, not a method.
    Component.onCompleted: Qt.callLater(() => pageState.search(page.query, false)) // qmllint disable type

    Rectangle {
        id: bar
        width: parent.width
        height: 56
        color: page.colors.appPrimary

        IconButton {
            id: back
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            iconColor: "white"
            toolTip: qsTr("back")
            onClicked: Routes.back()
        }
        Text {
            anchors.left: back.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: page.search.showingResultsText
            color: "white"
            elide: Text.ElideRight
            font.pixelSize: 18 * page.textScale
            font.weight: Font.DemiBold
        }
    }

    Text {
        objectName: "searchProblem"
        anchors.top: bar.bottom
        anchors.topMargin: 24
        width: parent.width
        visible: pageState.searched && (page.search.error.length > 0 || (!page.search.searching
                                                                          && page.search.verseCount === 0))
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: page.search.error.length > 0 ? page.search.error : page.search.noResultsText
        color: page.colors.secondaryText
        font.pixelSize: 15 * page.textScale
    }

    SearchResultList {
        id: results
        objectName: "verseResults"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        verseIds: pageState.searched ? page.search.verseIds : []
        searchText: page.search.term
        markedWords: page.search.markedWords
        textScale: page.textScale
    }
}
