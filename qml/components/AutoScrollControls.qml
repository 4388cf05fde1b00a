import QtQuick
import QtQuick.Controls
import Quran.Core

// Hands-free reading over a reading view's list area: the auto-scroll bar while the
// mode is on, otherwise the round button that starts it. Anchor it over the list area.
// (Not bound: Qt 6.4's Loader refuses bound components.)
Item {
    id: controls

    readonly property AppColors colors: ThemeProvider.colors
    // How far up from the bottom the bar or the button covers what lies beneath: a list
    // under them keeps that much room at its end.
    readonly property real coveredHeight: !visible ? 0
                                          : bar.item ? bar.height
                                          : button.visible ? button.height + button.anchors.bottomMargin : 0

    // The round button may show (it gives way to a recitation in hand).
    property bool buttonShown: true
    // The button that started the mode had the keyboard: the bar's first button takes it.
    property bool barTakesFocus: false

    Loader {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: ScrollProvider.scrollMode
        sourceComponent: AutoScrollBar {
            objectName: "autoScrollBar"
        }
        onLoaded: {
            if (controls.barTakesFocus)
                (item as AutoScrollBar).takeFocus()
            controls.barTakesFocus = false
        }
    }

    AbstractButton {
        id: button
        objectName: "autoScrollButton"
        visible: !ScrollProvider.scrollMode && controls.buttonShown
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 52
        height: 52
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.name: qsTr("auto_scroll")
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("auto_scroll")
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: {
            controls.barTakesFocus = activeFocus
            ScrollProvider.startScrolling()
        }

        background: Rectangle {
            radius: width / 2
            color: controls.colors.set2
            border.width: button.visualFocus ? 3 : 0
            border.color: controls.colors.generalText
        }
        contentItem: Item {
            TintedIcon {
                anchors.centerIn: parent
                width: 26
                height: 26
                source: "qrc:/images/scroll_while_play.svg"
                color: "white"
            }
        }
    }
}
