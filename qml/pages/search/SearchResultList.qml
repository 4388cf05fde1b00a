import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// Components here are not bound (ComponentBehavior: Bound): Qt 6.4's Loader builds a
// bound inline component in a context of its own and refuses it. The delegate reaches
// outside only through ids, which the linter reports as unqualified in an unbound file,
// so it is marked for it.

// A list of search results: a searched verse card per verse with the arrow scrollbar.
// The verses are read in chunks as they are listed (the first ones at once), and the
// cards are made only for the rows on screen. Each card's menu reads the verse in its
// sura or copies it.
Item {
    id: results

    // The verse ids to show, ascending.
    property var verseIds: []
    // Only the first limit of them when above 0.
    property int limit: 0
    property string searchText: ""
    // Positions of the words of a searched root or lemma, by verse id ("2:255" keys are
    // not used: the id is the key).
    property var markedWords: ({})
    property bool interactive: true
    property real textScale: TextScaling.factor(Window.width)
    readonly property AppColors colors: ThemeProvider.colors
    readonly property alias model: verses
    readonly property alias list: pane.listView
    readonly property alias menu: menu
    readonly property real contentHeight: pane.listView.contentHeight

    function openOptions(row: int, button: Item) {
        menu.row = row
        menu.popup(button, 0, button.height)
    }

    SuraVersesModel {
        id: verses
        dataProvider: DataProvider
        analytics: Analytics
        localization: L10n
        arabicFont: UserDataProvider.arabicFontFamily
        quranScript: DataProvider.quranScript
        fonts: Fonts
        interfaceRightToLeft: L10n.rightToLeft
        searchText: results.searchText
        searchColor: results.colors.searchHighlight
        verseIds: results.verseIds
        limit: results.limit
    }

    VerseList {
        id: pane
        anchors.fill: parent
        model: verses
        loading: verses.loading
        error: verses.error
        problems: verses.problems
        followsAutoScroll: false
        scrollbarColor: results.colors.set2
        textScale: results.textScale
        listView.interactive: results.interactive
        onRetryRequested: verses.retry()
        onRowActivated: row => {
            const entry = pane.listView.itemAtIndex(row)
            if (entry)
                results.openOptions(row, entry.card.optionsItem)
        }

        // qmllint disable unqualified
        delegate: Item {
            id: entry

            required property int index
            required property int sura
            required property int ayah
            required property int verseId
            required property string place
            required property var words
            required property var glosses
            required property bool hasWords
            required property var translations
            readonly property alias card: card

            width: ListView.view.width
            height: card.implicitHeight

            SearchedAyahListItem {
                id: card
                width: entry.width
                sura: entry.sura
                ayah: entry.ayah
                place: entry.place
                words: entry.words
                glosses: entry.glosses
                hasWords: entry.hasWords
                translations: entry.translations
                markedWords: results.markedWords[entry.verseId] || []
                searchText: results.searchText
                textScale: results.textScale
                keyFocus: pane.keyFocused && pane.keyRow === entry.index
                onOptionsRequested: button => results.openOptions(entry.index, button)
                onWordTapped: wordId => Routes.openWordStudy(entry.sura, entry.ayah, wordId, entry.words)
            }
        }
        // qmllint enable unqualified
    }

    Menu {
        id: menu
        objectName: "searchVerseMenu"
        property int row: -1

        onOpened: Analytics.forEvent("3 Dot Options Viewed", "3 Dot Options Viewed",
                                     {"sura": verses.suraAt(row), "ayah": verses.ayahAt(row)})
        background: Rectangle {
            implicitWidth: 220
            color: results.colors.background
            border.color: results.colors.textFieldBorder
            radius: 4
        }
        MenuItem {
            objectName: "readInSura"
            text: qsTr("search_read_in_sura")
            contentItem: Text {
                leftPadding: 16
                text: qsTr("search_read_in_sura")
                color: results.colors.generalText
                font.pixelSize: 15
                verticalAlignment: Text.AlignVCenter
            }
            onTriggered: {
                Analytics.forEvent("Surah Viewed", "")
                Routes.openVerseList(verses.suraAt(menu.row) - 1, verses.ayahAt(menu.row) - 1)
            }
        }
        MenuItem {
            objectName: "copyVerse"
            text: qsTr("menu_copy")
            contentItem: Text {
                leftPadding: 16
                text: qsTr("menu_copy")
                color: results.colors.generalText
                font.pixelSize: 15
                verticalAlignment: Text.AlignVCenter
            }
            onTriggered: {
                if (verses.copyVerse(menu.row))
                    notice.show(qsTr("copied_to_clipboard"))
            }
        }
    }

    Notice {
        id: notice
    }
}
