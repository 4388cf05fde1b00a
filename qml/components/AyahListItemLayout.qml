pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// One entry of an options sheet: an icon, then its label; tapping runs the action, as
// do Enter and Space while it has the keyboard (it is a Tab stop).
Rectangle {
    id: row

    property string label: ""
    property string icon: ""
    property color iconColor: ThemeProvider.colors.folderIntroIcon
    property color textColor: ThemeProvider.colors.generalText
    property real textScale: 1

    signal activated

    implicitHeight: 52
    color: tap.pressed || activeFocus ? Qt.rgba(0.5, 0.5, 0.5, 0.15) : "transparent"
    border.width: activeFocus ? 2 : 0
    border.color: ThemeProvider.colors.generalText
    activeFocusOnTab: true
    Accessible.role: Accessible.MenuItem
    Accessible.name: label
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    MaterialIcon {
        id: glyph
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        name: row.icon
        color: row.iconColor
    }

    Text {
        anchors.left: glyph.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        color: row.textColor
        font.pixelSize: 15 * row.textScale
        elide: Text.ElideRight
    }

    TapHandler {
        id: tap
        onTapped: row.activated()
    }
}
