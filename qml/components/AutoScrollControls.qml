import QtQuick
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

    Loader {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: ScrollProvider.scrollMode
        sourceComponent: AutoScrollBar {
            objectName: "autoScrollBar"
        }
    }

    Rectangle {
        id: button
        objectName: "autoScrollButton"
        visible: !ScrollProvider.scrollMode
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 52
        height: 52
        radius: 26
        color: controls.colors.set2

        TintedIcon {
            anchors.centerIn: parent
            width: 26
            height: 26
            source: "qrc:/images/scroll_while_play.svg"
            color: "white"
        }
        TapHandler {
            onTapped: ScrollProvider.startScrolling()
        }
    }
}
