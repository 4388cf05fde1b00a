pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quran.Core

// A titled font size slider over the sizes the settings accept; the value shows beside
// it and above the handle while dragged.
ColumnLayout {
    id: resize

    property string title
    property real value: 19
    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(Window.width)
    readonly property alias slider: slider

    // The reader moved the slider.
    signal edited(real value)

    spacing: 0

    Text {
        text: resize.title
        color: resize.colors.generalText
        font.pixelSize: 12 * resize.textScale
    }
    RowLayout {
        Layout.fillWidth: true
        Slider {
            id: slider
            objectName: "fontSizeSlider"
            Layout.fillWidth: true
            from: UserDataProvider.minFontSize
            to: UserDataProvider.maxFontSize
            stepSize: 1
            value: resize.value
            onMoved: resize.edited(value)

            background: Item {
                x: slider.leftPadding
                y: slider.topPadding + slider.availableHeight / 2 - height / 2
                width: slider.availableWidth
                height: 2.5
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: resize.colors.disabled
                }
                Rectangle {
                    width: slider.visualPosition * parent.width
                    height: parent.height
                    radius: height / 2
                    color: resize.colors.set2
                }
            }

            ToolTip {
                parent: slider.handle
                visible: slider.pressed
                text: Math.round(slider.value)
            }
        }
        Text {
            Layout.minimumWidth: 28 * resize.textScale
            horizontalAlignment: Text.AlignRight
            text: Math.round(slider.value)
            color: resize.colors.generalText
            font.pixelSize: 14 * resize.textScale
        }
    }
}
