import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Ui

TestCase {
    id: testCase
    name: "HiddenThumbComponentShape"
    width: 400
    height: 100
    visible: true
    when: windowShown

    Component {
        id: sliderComponent
        Slider {
            width: 400
            height: 40
            handle: HiddenThumbComponentShape {}
        }
    }

    function test_theTrackAloneStillMovesTheSlider() {
        const slider = createTemporaryObject(sliderComponent, testCase)
        compare(slider.handle.width, 0)
        compare(slider.handle.height, 0)
        // Without a thumb the whole width is track: a tap at three quarters lands there.
        mouseClick(slider, slider.leftPadding + slider.availableWidth * 0.75, slider.height / 2)
        fuzzyCompare(slider.value, 0.75, 0.02)
        mouseDrag(slider, slider.leftPadding + slider.availableWidth * 0.75, slider.height / 2,
                  -slider.availableWidth / 2, 0)
        fuzzyCompare(slider.value, 0.25, 0.02)
    }
}
