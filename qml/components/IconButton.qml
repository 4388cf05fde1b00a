pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core

// A round icon button of the app bars and the reading views: an icon from the Material
// Icons font (iconName) or an image tinted to the icon colour (iconSource). It is in the
// Tab chain, answers Enter as well as Space, shows a ring while it has the keyboard's
// focus and names itself in a tooltip (with its shortcut, when it has one).
//
//     IconButton { iconName: "arrow_back"; toolTip: qsTr("back"); onClicked: ... }
AbstractButton {
    id: button

    property string iconName: ""
    property url iconSource
    property real iconSize: 24
    property color iconColor: ThemeProvider.colors.generalText
    // What the button does, for the tooltip and screen readers.
    property string toolTip: ""
    // Shown after the tooltip, as "(Ctrl+G)".
    property string shortcutText: ""
    // The focus ring; a button the keyboard reaches through its container sets it.
    property bool ringShown: visualFocus

    implicitWidth: 40
    implicitHeight: 40
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.name: toolTip
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: width / 2
        color: button.pressed ? Qt.rgba(0.5, 0.5, 0.5, 0.3)
                              : button.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.15) : "transparent"
        border.width: button.ringShown ? 2 : 0
        border.color: button.iconColor
    }

    contentItem: Item {
        MaterialIcon {
            anchors.fill: parent
            visible: button.iconName !== ""
            name: button.iconName
            size: button.iconSize
            color: button.iconColor
        }
        // Made only for an image icon: most buttons (one per verse card) use the font.
        Loader {
            anchors.centerIn: parent
            active: button.iconName === "" && String(button.iconSource) !== ""
            sourceComponent: TintedIcon {
                width: button.iconSize
                height: button.iconSize
                source: button.iconSource
                color: button.iconColor
            }
        }
    }

    // The window's one shared tooltip: a card in a long list makes no popup of its own.
    ToolTip.visible: toolTip !== "" && hovered
    ToolTip.delay: 600
    ToolTip.text: shortcutText !== "" ? toolTip + " (" + shortcutText + ")" : toolTip
}
