pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// One suggestion: an arrow for what opens a screen, a magnifying glass for what
// searches, and the line; an Arabic verse is written right to left in the Quran font
// with its place at the end.
ItemDelegate {
    id: row

    required property int index
    required property string displayText
    required property string iconKind
    required property string place
    property bool current: false
    readonly property AppColors colors: ThemeProvider.colors
    readonly property bool arabic: place.length > 0

    implicitHeight: Math.max(44, label.implicitHeight + 16)
    focusPolicy: Qt.NoFocus
    Accessible.name: displayText

    background: Rectangle {
        color: row.current || row.hovered ? row.colors.cellOnHighlight : "transparent"
    }

    // qmllint disable deferred-property-id
    contentItem: Item {
        MaterialIcon {
            id: glyph
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            name: row.iconKind === "open" ? "arrow_circle_right" : "search"
            size: 20
            color: row.colors.secondaryText
        }
        Text {
            id: label
            anchors.left: glyph.right
            anchors.leftMargin: 12
            anchors.right: placeLabel.left
            anchors.rightMargin: row.arabic ? 8 : 0
            anchors.verticalCenter: parent.verticalCenter
            text: row.displayText
            textFormat: Text.PlainText
            elide: row.arabic ? Text.ElideLeft : Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: row.arabic ? Text.AlignRight : Text.AlignLeft
            color: row.colors.generalText
            font.family: row.arabic ? Fonts.family(UserDataProvider.arabicFontFamily) : row.font.family
            font.pixelSize: row.arabic ? 19 : 14
        }
        Text {
            id: placeLabel
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: row.arabic ? implicitWidth : 0
            text: row.place
            color: row.colors.secondaryText
            font.pixelSize: 12
        }
    }
}
