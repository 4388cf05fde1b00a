pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core

// A small dialog with one slider: the title, the value with two decimals, and the
// slider in fixed steps. Every move is reported at once (changed), so the audio follows
// the drag. Left/Right move it by a step while it has the keyboard; Escape closes.
Dialog {
    id: dialog

    property real from: 0
    property real to: 1
    property real stepSize: 0.1
    property real value: 1
    readonly property alias slider: slider
    readonly property AppColors colors: ThemeProvider.colors

    signal changed(real value)

    function show(text: string, start: real, end: real, step: real, current: real) {
        dialog.title = text
        from = start
        to = end
        stepSize = step
        value = current
        open()
    }

    anchors.centerIn: parent
    width: Math.min(360, parent ? parent.width - 32 : 360)
    modal: true
    dim: true
    padding: 16
    Overlay.modal: Scrim {
        wholeWindow: true
    }
    onOpened: slider.forceActiveFocus(Qt.TabFocusReason)

    header: Text {
        topPadding: 20
        text: dialog.title
        horizontalAlignment: Text.AlignHCenter
        color: dialog.colors.generalText
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }
    background: Rectangle {
        color: dialog.colors.dialog
        radius: 12
    }

    contentItem: Column { // qmllint disable deferred-property-id
        spacing: 8

        Text {
            objectName: "sliderValue"
            anchors.horizontalCenter: parent.horizontalCenter
            text: slider.value.toFixed(2)
            color: dialog.colors.generalText
            font.family: "Fixed"
            font.pixelSize: 24
            font.bold: true
        }
        Slider {
            id: slider
            objectName: "dialogSlider"
            width: parent.width
            from: dialog.from
            to: dialog.to
            stepSize: dialog.stepSize
            snapMode: Slider.SnapAlways
            value: dialog.value
            Material.accent: dialog.colors.set2
            onMoved: {
                dialog.value = value
                dialog.changed(value)
            }
        }
    }
}
