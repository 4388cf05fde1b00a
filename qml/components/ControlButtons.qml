pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core

// The playback controls of the now-playing bar, with the seek bar over their top edge:
// position, volume, previous verse, play/pause, next verse, stop, speed and length.
// Every button is a Tab stop with a tooltip naming it and its key.
Item {
    id: controls

    readonly property AppColors colors: ThemeProvider.colors
    readonly property alias seekBar: seekBar
    readonly property alias playPauseButton: playPause
    readonly property alias stopButton: stopButton
    readonly property alias speedButton: speedButton
    readonly property alias volumeButton: volumeButton
    readonly property bool compact: width < 420

    // Asks the bar for its slider dialogs.
    signal volumeRequested
    signal speedRequested

    // "1:05" (or "1:02:05") for a number of milliseconds.
    function clock(ms: real): string {
        const total = Math.max(0, Math.floor(ms / 1000))
        const h = Math.floor(total / 3600)
        const m = Math.floor(total / 60) % 60
        const s = total % 60
        const ss = (s < 10 ? "0" : "") + s
        return h > 0 ? h + ":" + (m < 10 ? "0" : "") + m + ":" + ss : m + ":" + ss
    }

    SeekBar {
        id: seekBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: -8
        duration: AudioProvider.duration
        position: AudioProvider.position
        onChangeEnded: ms => AudioProvider.seekTo(ms)
    }

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 4
        spacing: controls.compact ? 0 : 4

        Text {
            objectName: "positionText"
            anchors.verticalCenter: parent.verticalCenter
            width: 52
            horizontalAlignment: Text.AlignHCenter
            text: controls.clock(AudioProvider.position)
            color: "white"
            font.pixelSize: 13
        }
        IconButton {
            id: volumeButton
            objectName: "volumeButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: !controls.compact
            iconName: "volume_up"
            iconColor: "white"
            toolTip: "Adjust volume"
            onClicked: controls.volumeRequested()
        }
        IconButton {
            objectName: "previousButton"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "skip_previous"
            iconColor: "white"
            toolTip: qsTr("previous_ayah")
            shortcutText: "Ctrl+Left"
            onClicked: AudioProvider.seekToPrevious()
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48

            IconButton {
                id: playPause
                objectName: "playPauseButton"
                anchors.fill: parent
                visible: AudioProvider.playerStatus !== AudioProvider.Complete
                iconName: AudioProvider.playerStatus === AudioProvider.Play ? "pause" : "play_arrow"
                iconSize: 32
                iconColor: "white"
                toolTip: AudioProvider.playerStatus === AudioProvider.Play ? qsTr("pause") : qsTr("play")
                shortcutText: "Space"
                onClicked: AudioProvider.togglePlayPause()
            }
            // Between one sura file and the next.
            BusyIndicator {
                objectName: "nextFileSpinner"
                anchors.fill: parent
                visible: running
                running: AudioProvider.playerStatus === AudioProvider.Complete
            }
        }
        IconButton {
            objectName: "nextButton"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "skip_next"
            iconColor: "white"
            toolTip: qsTr("next_ayah")
            shortcutText: "Ctrl+Right"
            onClicked: AudioProvider.seekToNext()
        }
        IconButton {
            id: stopButton
            objectName: "stopButton"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "stop"
            iconColor: "white"
            toolTip: qsTr("stop")
            onClicked: AudioProvider.cancelAudioRequest()
        }
        AbstractButton {
            id: speedButton
            objectName: "speedButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            height: 40
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            text: AudioProvider.speed.toFixed(2) + "x"
            Accessible.name: "Adjust speed"
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: "Adjust speed"
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: controls.speedRequested()
            background: Rectangle {
                radius: 6
                color: speedButton.hovered ? Qt.rgba(1, 1, 1, 0.15) : "transparent"
                border.width: speedButton.visualFocus ? 2 : 0
                border.color: "white"
            }
            contentItem: Text {
                text: speedButton.text
                color: "white"
                font.pixelSize: 13
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        Text {
            objectName: "durationText"
            anchors.verticalCenter: parent.verticalCenter
            width: 52
            visible: !controls.compact
            horizontalAlignment: Text.AlignHCenter
            text: controls.clock(AudioProvider.duration)
            color: "white"
            font.pixelSize: 13
        }
    }
}
