pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// One folder of the library: its mark in its colour, its name and the line under it, and
// (but for "Last Read") a menu button that edits it. A tap, Enter or Space opens it.
AbstractButton {
    id: row

    required property int index
    required property string folderId
    required property string title
    required property string type
    required property string folderIcon
    required property color folderColor
    required property string subtitle
    required property bool isLastRead
    property real textScale: 1
    property bool keyFocus: false

    readonly property AppColors colors: ThemeProvider.colors

    signal editRequested(string folderId)

    objectName: "folder" + index
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    implicitHeight: Math.max(64, content.implicitHeight + 20)
    Accessible.name: title
    Accessible.description: subtitle

    background: Rectangle {
        color: row.hovered ? row.colors.hoverTint : "transparent"
        border.width: row.keyFocus ? 2 : 0
        border.color: row.colors.generalText
        radius: 4
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 64
            height: 1
            color: row.colors.generalText
            opacity: 0.12
        }
    }

    contentItem: Item { // qmllint disable deferred-property-id
        MaterialIcon {
            id: mark
            objectName: "folderMark"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -4
            name: row.folderIcon
            color: row.folderColor
            size: 28
        }
        Column {
            id: content
            anchors.left: mark.right
            anchors.leftMargin: 20
            anchors.right: menu.visible ? menu.left : parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                objectName: "folderTitle"
                width: parent.width
                // A reader's own words: never read as markup.
                textFormat: Text.PlainText
                text: row.title
                elide: Text.ElideRight
                color: row.colors.generalText
                font.pixelSize: 16 * row.textScale
                font.weight: Font.Medium
            }
            Text {
                objectName: "folderSubtitle"
                width: parent.width
                textFormat: Text.PlainText
                text: row.subtitle
                elide: Text.ElideRight
                color: row.colors.secondaryText
                font.pixelSize: 13 * row.textScale
                lineHeight: 1.3
            }
        }
        IconButton {
            id: menu
            objectName: "folderMenu"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            visible: !row.isLastRead
            focusPolicy: Qt.NoFocus
            iconName: "more_vert"
            iconColor: row.colors.generalText
            toolTip: row.type === "p" ? qsTr("edit_pin") : qsTr("edit_collection")
            onClicked: row.editRequested(row.folderId)
        }
    }
}
