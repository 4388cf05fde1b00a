pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core

// The app bar of the reading views: back, on narrow windows a title that opens the
// go-to dialog, and while tajweed colours are on the button of their colour key. On wide
// windows it is a light band over the columns.
Rectangle {
    id: bar

    property bool wide: false
    property real textScale: 1
    property string title: ""
    // The memorisation mode is on.
    property bool memorising: false
    readonly property AppColors colors: ThemeProvider.colors
    readonly property color iconColor: wide ? colors.generalText : "white"

    signal backRequested
    signal titleTapped
    signal memoriseToggled
    signal legendRequested

    height: 56
    color: wide ? colors.headerBand : colors.appPrimary

    IconButton {
        id: back
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        iconName: L10n.rightToLeft ? "arrow_forward" : "arrow_back"
        iconColor: bar.iconColor
        toolTip: qsTr("back")
        shortcutText: "Esc"
        onClicked: bar.backRequested()
    }

    // The title opens the go-to dialog; in the Tab chain after Back.
    AbstractButton {
        id: titleButton
        objectName: "suraTitle"
        visible: !bar.wide
        anchors.left: back.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        // Between Back and the actions, whichever side each stands on.
        width: Math.min(implicitWidth, bar.width - back.width - actions.width - 40)
        height: 40
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        leftPadding: 4
        rightPadding: 4
        Accessible.name: qsTr("menu_jump")
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: bar.titleTapped()

        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("menu_jump") + " (Ctrl+G)"

        background: Rectangle {
            radius: 4
            color: "transparent"
            border.width: titleButton.visualFocus ? 2 : 0
            border.color: "white"
        }
        contentItem: Row {
            spacing: 4
            Text {
                objectName: "titleText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, bar.width - back.width - actions.width - 80)
                elide: Text.ElideRight
                text: bar.title
                color: "white"
                font.pixelSize: 18 * bar.textScale
                font.weight: Font.DemiBold
            }
            TintedIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: "qrc:/images/menu_down.svg"
                color: "white"
            }
        }
    }

    // The actions at the far end of the bar, in the Tab chain after the title.
    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        IconButton {
            id: legend
            objectName: "tajweedLegendButton"
            visible: UserDataProvider.isTajweedOn
            iconName: "palette"
            iconColor: bar.iconColor
            toolTip: qsTr("tajweed_legend")
            onClicked: bar.legendRequested()
        }
        IconButton {
            id: memoriseButton
            objectName: "memoriseButton"
            // A click leaves the keyboard where it was: Space then reveals, not toggles.
            focusPolicy: Qt.TabFocus
            iconName: "school"
            iconColor: bar.iconColor
            toolTip: bar.memorising ? qsTr("memorise_leave") : qsTr("memorise")
            shortcutText: "Ctrl+Shift+M"
            Accessible.checkable: true
            Accessible.checked: bar.memorising
            background: Rectangle {
                radius: width / 2
                color: bar.memorising ? Qt.rgba(0.5, 0.5, 0.5, 0.35)
                                      : memoriseButton.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.15) : "transparent"
                border.width: memoriseButton.visualFocus ? 2 : 0
                border.color: bar.iconColor
            }
            onClicked: bar.memoriseToggled()
        }
    }
}
