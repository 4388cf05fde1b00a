pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A message at the bottom of the screen with one action (an undo), gone after `duration`
// or once the action is taken. Nothing waits for it: the change it offers to undo is
// stored already.
Rectangle {
    id: bar

    property alias text: message.text
    property alias actionText: action.text
    property alias duration: timer.interval
    property real textScale: 1

    signal actionTriggered

    function show(messageText: string) {
        text = messageText
        opacity = 1
        timer.restart()
    }
    function dismiss() {
        timer.stop()
        opacity = 0
    }

    objectName: "snackBar"
    width: Math.min(parent ? parent.width - 32 : 480, 560)
    height: Math.max(48, message.implicitHeight + 16)
    radius: 6
    color: "#F0323232"
    opacity: 0
    visible: opacity > 0
    z: 20

    Text {
        id: message
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: action.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.Wrap
        color: "white"
        font.pixelSize: 14 * bar.textScale
    }
    Button {
        id: action
        objectName: "snackBarAction"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        flat: true
        focusPolicy: Qt.NoFocus
        contentItem: Text {
            text: action.text
            color: "#8FD3FF"
            font.pixelSize: 14 * bar.textScale
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 4
            color: action.hovered ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
        }
        onClicked: {
            bar.dismiss()
            bar.actionTriggered()
        }
    }
    Timer {
        id: timer
        interval: 3000
        onTriggered: bar.opacity = 0
    }
    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }
}
