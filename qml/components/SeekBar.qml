pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core

// The position in the sura file, draggable. While the reader drags, the thumb follows
// the drag, not the audio; the release seeks there (the engine finds the verse from the
// next position).
Item {
    id: bar

    // Milliseconds; 0 while unknown.
    property real duration: 0
    property real position: 0
    readonly property bool dragging: slider.pressed
    readonly property alias slider: slider
    readonly property AppColors colors: ThemeProvider.colors

    // Milliseconds, rounded.
    signal changeEnded(real ms)

    implicitHeight: 16

    Slider {
        id: slider
        objectName: "seekSlider"
        anchors.fill: parent
        padding: 0
        from: 0
        to: Math.max(1, bar.duration)
        enabled: bar.duration > 0
        focusPolicy: Qt.NoFocus
        // Not bound to the position while pressed, so the drag is not pulled back.
        value: pressed ? value : Math.min(bar.position, bar.duration)
        onPressedChanged: {
            if (!pressed)
                bar.changeEnded(Math.round(value))
        }
        Accessible.name: qsTr("seek")

        background: Item {
            y: slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 3
            // The whole file is at hand: local files are read as they play.
            Rectangle {
                anchors.fill: parent
                color: Qt.rgba(1, 1, 1, 0.35)
            }
            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                color: "white"
            }
        }
        handle: Rectangle {
            x: slider.visualPosition * (slider.availableWidth - width)
            y: slider.availableHeight / 2 - height / 2
            width: slider.pressed || slider.hovered ? 14 : 10
            height: width
            radius: width / 2
            color: "white"
            visible: bar.duration > 0
        }
    }
}
