pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core
import Quran.Ui

// One word on the detail page: its compact card, then the button that reads every place
// of its root (or of its lemma when it has no root), and once read the places grouped by
// derived form.
FocusScope {
    id: detail

    required property var page
    required property CorpusWordsState wordsState
    property real textScale: 1

    readonly property AppColors colors: ThemeProvider.colors
    readonly property alias analysis: analysis
    readonly property alias list: list

    CorpusAnalysisModel {
        id: analysis
        dataProvider: DataProvider
        localization: L10n
        routes: Routes
        analytics: Analytics
    }

    CorpusItem {
        id: card
        width: parent.width
        page: detail.page
        wordsState: detail.wordsState
        compact: true
        textScale: detail.textScale
    }

    AppButton {
        id: more
        objectName: "exploreButton"
        anchors.top: card.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        height: 52
        visible: analysis.total === 0 && detail.page.canExplore
        enabled: !analysis.loading
        flat: true
        highlighted: true
        text: qsTr("click_more").toUpperCase()
        background: Rectangle {
            radius: 6
            color: more.hovered ? detail.colors.hoverTint : "transparent"
            border.width: 1
            border.color: detail.colors.set2
        }
        onClicked: analysis.load(detail.page.keyText, detail.page.hasRoot)
    }
    Text {
        objectName: "analysisError"
        anchors.top: more.bottom
        anchors.topMargin: 8
        width: parent.width
        visible: analysis.error.length > 0
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: analysis.error
        color: detail.colors.secondaryText
    }

    CorpusAnalysisListWidget {
        id: list
        anchors.top: card.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        x: 16
        width: parent.width - 32
        visible: analysis.total > 0
        focus: true
        analysis: analysis
        textScale: detail.textScale
    }
}
