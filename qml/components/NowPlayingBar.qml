pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core

// The recitation in hand, along the bottom of a reading view: while its files download,
// the progress, what is downloading and "CANCEL"; then the playback controls. It takes no
// room while nothing is queued. While the view is live it also answers the recitation's
// keys (Space, Ctrl+Left/Right, Ctrl+., the media keys).
Item {
    id: bar

    // The view is the page on show: only then do its keys act.
    property bool live: true
    readonly property AppColors colors: ThemeProvider.colors
    readonly property bool shown: AudioProvider.hasQueue
    readonly property bool downloading: AudioProvider.downloadProgress < 1.0
    readonly property alias controls: controls
    readonly property alias cancelButton: cancelButton
    readonly property alias sliderDialog: sliderDialog

    implicitHeight: shown ? 72 : 0
    visible: shown

    // Space belongs to a focused button (it presses it) and to text fields.
    function spaceIsFree(): bool {
        const item = bar.Window.activeFocusItem
        return !(item instanceof AbstractButton) && !(item instanceof TextInput) && !(item instanceof TextEdit)
    }

    Shortcut {
        sequence: "Space"
        enabled: bar.live && bar.shown && !bar.downloading && bar.spaceIsFree()
        onActivated: AudioProvider.togglePlayPause()
    }
    Shortcut {
        sequences: ["Ctrl+Right", "Media Next"]
        enabled: bar.live && bar.shown && !bar.downloading
        onActivated: AudioProvider.seekToNext()
    }
    Shortcut {
        sequences: ["Ctrl+Left", "Media Previous"]
        enabled: bar.live && bar.shown && !bar.downloading
        onActivated: AudioProvider.seekToPrevious()
    }
    Shortcut {
        sequences: ["Ctrl+.", "Media Stop"]
        enabled: bar.live && bar.shown
        onActivated: AudioProvider.cancelAudioRequest()
    }
    Shortcut {
        sequences: ["Toggle Media Play/Pause", "Media Play", "Media Pause"]
        enabled: bar.live && bar.shown && !bar.downloading
        onActivated: AudioProvider.togglePlayPause()
    }

    Rectangle {
        anchors.fill: parent
        color: bar.colors.set2
    }

    // Downloading the files the recitation needs.
    Column {
        objectName: "downloadProgress"
        visible: bar.downloading
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 8
        spacing: 2

        Rectangle {
            width: parent.width
            height: 3
            color: Qt.rgba(0.5, 0.5, 0.5, 0.6)
            Rectangle {
                objectName: "downloadProgressLine"
                width: parent.width * Math.max(0, Math.min(1, AudioProvider.downloadProgress))
                height: parent.height
                color: "white"
            }
        }
        Item {
            width: parent.width
            height: 56

            Text {
                objectName: "downloadTitle"
                anchors.left: parent.left
                anchors.right: cancelButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: AudioProvider.title
                color: "white"
                font.pixelSize: 14
                elide: Text.ElideRight
            }
            AppButton {
                id: cancelButton
                objectName: "cancelDownload"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "CANCEL"
                flat: true
                Material.foreground: "white"
                onClicked: AudioProvider.cancelAudioRequest()
            }
        }
    }

    ControlButtons {
        id: controls
        objectName: "controlButtons"
        anchors.fill: parent
        visible: !bar.downloading
        onVolumeRequested: {
            sliderDialog.kind = "volume"
            sliderDialog.show("Adjust volume", 0, 1, 0.1, AudioProvider.volume)
        }
        onSpeedRequested: {
            sliderDialog.kind = "speed"
            sliderDialog.show("Adjust speed", 0.75, 1.25, 0.25, AudioProvider.speed)
        }
    }

    SliderDialog {
        id: sliderDialog
        property string kind: ""
        parent: Overlay.overlay
        onChanged: value => {
            if (kind === "volume")
                AudioProvider.setVolume(value)
            else
                AudioProvider.setSpeed(value)
        }
        onClosed: (kind === "volume" ? controls.volumeButton : controls.speedButton).forceActiveFocus(
                      Qt.TabFocusReason)
    }
}
