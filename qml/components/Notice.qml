pragma ComponentBehavior: Bound
import QtQuick

// A short notice at the bottom of the screen that fades after `duration` (two seconds
// unless set). A long message wraps within `maximumWidth`.
Rectangle {
    id: notice

    property alias text: noticeText.text
    property alias duration: noticeTimer.interval
    property real maximumWidth: parent ? parent.width - 32 : 480

    function show(message: string) {
        text = message
        opacity = 1
        noticeTimer.restart()
    }

    objectName: "notice"
    width: noticeText.width + 32
    height: Math.max(40, noticeText.height + 16)
    radius: Math.min(20, height / 2)
    color: "#E6323232"
    opacity: 0
    visible: opacity > 0
    z: 10

    Text {
        id: noticeText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, Math.max(notice.maximumWidth - 32, 0))
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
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
