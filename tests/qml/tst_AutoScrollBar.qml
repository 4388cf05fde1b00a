import QtQuick
import QtTest
import Quran.Core
import Quran.Ui

TestCase {
    id: testCase
    name: "AutoScrollBar"
    width: 600
    height: 120
    visible: true
    when: windowShown

    Component {
        id: barComponent
        AutoScrollBar {
            width: 600
        }
    }

    function cleanup() {
        ScrollProvider.endScrolling()
    }

    function findLabel(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.text !== undefined && String(child.text).indexOf("|") >= 0)
                return child
            const found = findLabel(child)
            if (found)
                return found
        }
        return null
    }

    function test_showsTimeLeftAndFollowsTheSpeed() {
        const bar = createTemporaryObject(barComponent, testCase)
        verify(bar)
        compare(bar.height, 50)
        compare(bar.color, ThemeProvider.colors.appPrimary)
        ScrollProvider.endOffset = 100000
        ScrollProvider.startScrolling()
        const label = findLabel(bar)
        verify(label)
        const speed = ScrollProvider.speed
        verify(label.text.endsWith("| " + speed))
        verify(label.text.indexOf("minutes") > 0)
        ScrollProvider.increaseSpeed()
        tryCompare(label, "text", ScrollProvider.timeLeftText)
        verify(label.text.endsWith("| " + Math.min(speed + 1, 20)))
    }

    function test_pauseKeepsTheModeAndCloseEndsIt() {
        createTemporaryObject(barComponent, testCase)
        ScrollProvider.endOffset = 5000
        ScrollProvider.startScrolling()
        ScrollProvider.toggleScrolling()
        compare(ScrollProvider.running, false)
        compare(ScrollProvider.scrollMode, true)
        ScrollProvider.endScrolling()
        compare(ScrollProvider.scrollMode, false)
    }
}
