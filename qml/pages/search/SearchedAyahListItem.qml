pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core
import Quran.Ui

// One verse of a search result: its place and options button, the Arabic words with
// their glosses (the searched text marked in both, the words of a searched root or
// lemma on the highlight colour), then every translation with the text marked.
Rectangle {
    id: card

    required property int sura
    required property int ayah
    required property var words
    required property var glosses
    required property bool hasWords
    required property var translations
    // Positions (from 1) of the words that belong to the searched word, lemma or root.
    property var markedWords: []
    property string searchText: ""
    property real textScale: 1
    property bool keyFocus: false
    // "sura:ayah" in the interface language's digits.
    property string place: sura + ":" + ayah

    readonly property AppColors colors: ThemeProvider.colors
    readonly property alias wordsItem: arabic
    readonly property alias optionsItem: more

    signal optionsRequested(Item button)
    // A tap on an Arabic word (from 1): its word study.
    signal wordTapped(int wordId)

    implicitHeight: content.implicitHeight + 16
    color: colors.background

    Column {
        id: content
        x: 16
        y: 4
        width: card.width - 32

        Item {
            width: parent.width
            height: 44

            Text {
                objectName: "place"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: card.place
                color: card.colors.generalText
                font.pixelSize: 18 * card.textScale
                font.weight: Font.DemiBold
            }

            IconButton {
                id: more
                objectName: "optionsButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.NoFocus
                iconName: "more_vert"
                iconColor: card.colors.generalText
                ringShown: card.keyFocus
                toolTip: qsTr("verse_options")
                onClicked: card.optionsRequested(more)
            }
        }

        VerseWordsItem {
            id: arabic
            objectName: "verseWords"
            shapes: WordShapes
            width: parent.width
            height: implicitHeight
            words: card.words
            glosses: card.glosses
            showGloss: card.hasWords
            tajweed: false
            fontFamily: Fonts.family(UserDataProvider.arabicFontFamily)
            fontSize: UserDataProvider.arabicFontSize * card.textScale
            glossFontSize: UserDataProvider.transliterationSize * card.textScale
            textColor: card.colors.generalText
            highlightColor: card.colors.searchHighlight
            borderColor: VerseCardRules.glossBorder()
            markedWords: card.markedWords
            searchText: card.searchText
            searchColor: card.colors.searchHighlight
            fillColor: card.color

            TapHandler {
                enabled: card.hasWords
                onTapped: point => {
                    const id = arabic.wordAt(point.position.x, point.position.y)
                    if (id > 0)
                        card.wordTapped(id)
                }
            }
        }

        Item {
            visible: translationList.visible
            width: 1
            height: visible ? 20 : 0
        }

        Column {
            id: translationList
            visible: card.translations.length > 0
            width: parent.width

            Repeater {
                model: card.translations

                TranslationItem {
                    required property var modelData
                    width: translationList.width
                    entry: modelData
                    textSize: UserDataProvider.transliterationSize * 1.5 * card.textScale
                    textColor: card.colors.generalText
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: card.colors.textFieldBorder
        opacity: 0.5
    }
}
