pragma ComponentBehavior: Bound
import QtQuick

// The label that can stand beside the scrollbar thumb: a rounded box with the text centred.
Rectangle {
    id: root

    property string text
    property color textColor: "white"

    implicitWidth: 72
    implicitHeight: 28
    radius: 16

    Text {
        anchors.centerIn: parent
        text: root.text
        color: root.textColor
    }
}
