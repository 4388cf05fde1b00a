pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// One verse card: the verse number and the options button, the Arabic words with their
// glosses, then the translations. The background and the lit word follow the recitation
// without rebuilding the card.
Rectangle {
    id: card

    required property int sura
    required property int ayah
    // The words of the verse as the model split them, with a gloss per word.
    required property var words
    required property var glosses
    required property bool hasWords
    required property var translations

    property bool hideBody: false
    // The keyboard is on this verse (its list has the focus): its menu button shows it.
    property bool keyFocus: false
    property string searchText: ""
    property real textScale: 1
    // A colour given here replaces the computed background.
    property color backgroundOverride: "transparent"
    // A bar of the caller's instead of the verse number, the folder marks and the menu
    // button (the library's verse rows).
    property Component topBar: null
    // The memorisation of the view, if it has one: how many of the words show (-1: all).
    property MemorisationState memorisation: null
    readonly property int revealed: memorisation && memorisation.active
                                    ? memorisation.revealedIn(sura, ayah, memorisation.revision) : -1

    readonly property AppColors colors: ThemeProvider.colors
    readonly property alias wordsItem: arabic
    readonly property bool recited: VerseCardRules.isRecited(sura, ayah, AudioProvider.currentSura,
                                                              AudioProvider.currentAyah)

    signal optionsRequested
    signal wordTapped(int wordId)

    implicitHeight: content.implicitHeight + 16
    color: backgroundOverride.a > 0 ? backgroundOverride
                                    : VerseCardRules.background(colors, sura, ayah, AudioProvider.currentSura,
                                                                AudioProvider.currentAyah)

    Column {
        id: content
        x: 16
        y: 4
        width: card.width - 32

        Loader {
            width: parent.width
            active: card.topBar !== null
            visible: active
            sourceComponent: card.topBar
        }

        Item {
            id: topBar
            width: parent.width
            visible: card.topBar === null
            height: visible ? 44 : 0

            Text {
                id: number
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: card.ayah
                color: card.colors.generalText
                font.pixelSize: 18 * card.textScale
                font.weight: Font.DemiBold
            }

            // The folders that keep this verse; redrawn as soon as the library changes.
            BookmarkWidget {
                anchors.left: number.right
                anchors.leftMargin: 8
                anchors.right: more.left
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                tags: topBar.visible ? BookmarkProvider.tagsOf(card.sura, card.ayah, BookmarkProvider.revision) : []
                size: 20 * Math.min(card.textScale, 1.2)
            }

            // Reached by the keyboard through the list (Enter opens it), so not a Tab stop itself.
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
                onClicked: card.optionsRequested()
            }
        }

        VerseWordsItem {
            id: arabic
            objectName: "verseWords"
            shapes: WordShapes
            visible: !card.hideBody && UserDataProvider.isArabicOn
            width: parent.width
            height: visible ? implicitHeight : 0
            words: card.words
            glosses: card.glosses
            showGloss: VerseCardRules.showGloss(UserDataProvider.isWBWOn, card.hasWords)
            tajweed: UserDataProvider.isTajweedOn
            tajweedPalette: UserDataProvider.tajweedPalette
            tajweedDark: card.colors.isDark
            fontFamily: Fonts.family(UserDataProvider.arabicFontFamily)
            fontSize: UserDataProvider.arabicFontSize * card.textScale
            glossFontSize: UserDataProvider.transliterationSize * card.textScale
            textColor: card.colors.generalText
            highlightColor: VerseCardRules.wordHighlight(card.colors)
            borderColor: VerseCardRules.glossBorder()
            highlightedWord: VerseCardRules.recitedWord(card.sura, card.ayah, AudioProvider.currentWordSura,
                                                        AudioProvider.currentWordAyah,
                                                        AudioProvider.currentWordNumber)
            searchText: card.searchText
            searchColor: card.colors.searchHighlight
            fillColor: card.color
            revealedWords: card.revealed
            hint: UserDataProvider.memorisationHint
            hiddenColor: card.revealed >= 0 ? VerseCardRules.hiddenFill(card.colors) : "transparent"

            TapHandler {
                // Verses with word rows answer a tap on a word; hidden words answer it too.
                enabled: card.hasWords || card.revealed >= 0
                onTapped: point => {
                    if (card.revealed >= 0 && card.memorisation.revealAt(card.sura, card.ayah))
                        return
                    const id = arabic.wordAt(point.position.x, point.position.y)
                    if (id > 0 && card.hasWords)
                        card.wordTapped(id)
                }
            }
        }

        Item {
            visible: arabic.visible && translationList.visible
            width: 1
            height: visible ? 20 : 0
        }

        Column {
            id: translationList
            objectName: "translationList"
            visible: !card.hideBody && UserDataProvider.isTranslationOn
            width: parent.width
            // Hidden with the verse, keeping its place so nothing moves when it shows.
            opacity: card.revealed >= 0 ? 0 : 1

            Repeater {
                model: translationList.visible ? card.translations : []

                TranslationItem {
                    required property var modelData
                    width: translationList.width
                    entry: modelData
                    textSize: UserDataProvider.transliterationSize * card.textScale
                    textColor: card.colors.generalText
                }
            }
        }
    }

    // Where the translations of a hidden verse stand. (A Loader cannot make an inline
    // component of this bound file in Qt 6.4.)
    Rectangle {
        visible: card.revealed >= 0 && translationList.visible && translationList.height > 0
        x: content.x
        y: content.y + translationList.y
        width: translationList.width
        height: translationList.height
        color: visible ? VerseCardRules.hiddenFill(card.colors) : "transparent"
    }
}
