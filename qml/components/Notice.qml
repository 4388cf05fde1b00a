pragma ComponentBehavior: Bound
import QtQuick

// A short notice at the bottom of the screen that fades after two seconds.
Rectangle {
    id: notice

    property alias text: noticeText.text

    function show(message: string) {
        text = message
        opacity = 1
        noticeTimer.restart()
    }

    objectName: "notice"
    width: noticeText.implicitWidth + 32
    height: 40
    radius: 20
    color: "#E6323232"
    opacity: 0
    visible: opacity > 0
    z: 10

    Text {
        id: noticeText
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 14
    }
    Timer {
        id: noticeTimer
        interval: 2000
        onTriggered: notice.opacity = 0
    }
    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }
}
