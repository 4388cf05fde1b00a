import QtQuick
import Quran.Ui

// Not bound (ComponentBehavior: Bound): the bar below is a component the card's Loader
// makes, and Qt 6.4's Loader refuses a bound one. Its parts reach the card through its
// id, which the linter reports as unqualified in an unbound file, so they are marked.

// One kept verse on a collection's page: the verse card (only its bar in the compact
// view) under a bar with the verse's place, the date it was kept and a menu to open it,
// edit its folders, take it out of this collection or copy it.
AyahListItem {
    id: verseRow

    required property int index
    required property string suraName
    required property string place
    required property int verseId
    property string dateText: ""
    property bool compact: true

    signal menuRequested(int index, int verseId, int sura, int ayah)
    // A tap on the verse's place: open it where it was kept.
    signal openRequested

    hideBody: compact
    backgroundOverride: index % 2 === 0 ? colors.ayahOdd : colors.ayahEven

    // qmllint disable unqualified
    topBar: Item {
        height: 52
        Column {
            anchors.left: parent.left
            anchors.right: menu.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                onTapped: verseRow.openRequested()
            }
            Text {
                objectName: "versePlace"
                width: parent.width
                elide: Text.ElideRight
                text: verseRow.suraName + " " + verseRow.place
                color: verseRow.colors.generalText
                font.pixelSize: 14 * verseRow.textScale
                font.weight: Font.Medium
            }
            Text {
                objectName: "verseDate"
                text: verseRow.dateText
                color: verseRow.colors.folderIntroIcon
                font.pixelSize: 11 * verseRow.textScale
            }
        }
        IconButton {
            id: menu
            objectName: "verseMenu"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.NoFocus
            iconName: "more_vert"
            iconColor: verseRow.colors.generalText
            ringShown: verseRow.keyFocus
            toolTip: qsTr("verse_options")
            onClicked: verseRow.menuRequested(verseRow.index, verseRow.verseId, verseRow.sura, verseRow.ayah)
        }
    }
    // qmllint enable unqualified
}
