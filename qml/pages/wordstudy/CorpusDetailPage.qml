pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quran.Core
import Quran.Ui

// The words of a verse studied one by one: the verse with the current word on the
// highlight colour, and a page per word with its card and its places. Left and Right
// move between the words as Arabic is read.
Rectangle {
    id: detailPage

    required property int sura
    required property int ayah
    required property var words
    property var glosses: []
    property int startIndex: 0

    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(Window.width)
    readonly property alias wordsState: wordsState
    readonly property alias pager: pager

    objectName: "corpusDetailPage"
    color: colors.background
    focus: true

    CorpusWordsState {
        id: wordsState
        dataProvider: DataProvider
        localization: L10n
        routes: Routes
        analytics: Analytics
        audio: AudioProvider
        sura: detailPage.sura
        ayah: detailPage.ayah
        words: detailPage.words
        glosses: detailPage.glosses
        startIndex: detailPage.startIndex
    }

    Keys.onLeftPressed: wordsState.currentIndex = wordsState.currentIndex + (L10n.rightToLeft ? -1 : 1)
    Keys.onRightPressed: wordsState.currentIndex = wordsState.currentIndex + (L10n.rightToLeft ? 1 : -1)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            color: detailPage.colors.appPrimary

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
                text: wordsState.detailTitle
                color: "white"
                elide: Text.ElideRight
                font.pixelSize: 18 * detailPage.textScale
                font.weight: Font.DemiBold
            }
        }

        VerseWordsItem {
            id: verse
            objectName: "verseWords"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 12
            Layout.preferredHeight: implicitHeight
            shapes: WordShapes
            words: detailPage.words
            showGloss: false
            fontFamily: Fonts.family(UserDataProvider.arabicFontFamily)
            fontSize: UserDataProvider.arabicFontSize * 0.9 * detailPage.textScale
            textColor: detailPage.colors.generalText
            highlightColor: detailPage.colors.cellOnHighlight
            highlightedWord: wordsState.currentTextWord
            fillColor: detailPage.color

            TapHandler {
                onTapped: point => {
                    const id = verse.wordAt(point.position.x, point.position.y)
                    if (id > 0)
                        wordsState.showTextWord(id)
                }
            }
        }

        WordPager {
            id: pager
            objectName: "pager"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 20
            wordsState: detailPage.wordsState

            delegate: CorpusDetail {
                required property var modelData
                width: pager.width
                height: pager.height
                page: modelData
                wordsState: detailPage.wordsState
                textScale: detailPage.textScale
                focus: ListView.isCurrentItem
            }
        }
    }
}
