pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// The verses of a corpus word form, lemma or root (or of a topic's list of verses), with
// the words that belong to it marked, under "<text> was found <n> times".
Rectangle {
    id: page

    required property string text
    // "Word", "Lemma" or "Root".
    required property string kind
    property var verses: []
    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(Window.width)
    readonly property alias tokenState: tokenState
    readonly property alias results: results

    objectName: "surahViewTokenResultPage"
    color: colors.background
    focus: true

    TokenResultState {
        id: tokenState
        dataProvider: DataProvider
        localization: L10n
        text: page.text
        kind: page.kind
        verses: page.verses
    }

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
            objectName: "title"
            anchors.left: back.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: tokenState.loading ? page.text : tokenState.title
            color: "white"
            elide: Text.ElideRight
            font.pixelSize: 18 * page.textScale
            font.weight: Font.DemiBold
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: tokenState.loading
        visible: running
    }

    Text {
        objectName: "tokenError"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: tokenState.error.length > 0
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: tokenState.error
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
        visible: !tokenState.loading && tokenState.error.length === 0
        verseIds: tokenState.verseIds
        markedWords: tokenState.markedWords
        searchText: page.text
        textScale: page.textScale
    }
}
