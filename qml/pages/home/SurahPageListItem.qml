pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core

// One mushaf page of the home grid: its number, the sura and verse it starts with, and
// the opening words of that verse in the reader's Arabic font.
AbstractButton {
    id: item

    required property int page
    required property string pageText
    required property string pageLabel
    required property string label
    required property string preview
    property real textScale: 1
    // Space around the tile inside its grid cell.
    property real inset: 0
    property string arabicFamily
    readonly property AppColors colors: ThemeProvider.colors

    focusPolicy: Qt.StrongFocus
    leftInset: inset
    rightInset: inset
    topInset: inset
    bottomInset: inset
    padding: inset
    Accessible.name: pageLabel
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: 8
        color: item.down ? item.colors.cellOnHighlight : item.colors.background

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: item.hovered && !item.down
            color: item.colors.hoverTint
        }
        border.width: item.visualFocus ? 2 : 1
        border.color: item.visualFocus ? item.colors.generalText : item.colors.textFieldBorder
    }

    // Its parts anchor to each other by id, so this contentItem is made at once rather
    // than deferred; that costs nothing, as the style's default one is still skipped.
    contentItem: Item { // qmllint disable deferred-property-id
        Column {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: previewText.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                width: parent.width
                text: item.pageLabel
                color: item.colors.accentText
                font.pixelSize: 15 * item.textScale
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            Text {
                width: parent.width
                text: item.label
                color: item.colors.secondaryText
                font.pixelSize: 12 * item.textScale
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
        }

        Text {
            id: previewText
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width * 0.45)
            text: item.preview
            color: item.colors.generalText
            font.family: item.arabicFamily
            font.pixelSize: 18 * item.textScale
            textFormat: Text.PlainText
            elide: Text.ElideLeft
            horizontalAlignment: Text.AlignRight
        }
    }
}
