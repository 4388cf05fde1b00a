import QtQuick
import QtTest
import Quran.Ui

// The foot of the sheets: both buttons are reached and used by the keyboard alone, and
// show it.
TestCase {
    id: testCase
    name: "BottomSheetBottom"
    width: 400
    height: 120
    visible: true
    when: windowShown

    Component {
        id: footComponent
        BottomSheetBottom {
            width: 360
            actionLabel: "Save"
        }
    }
    SignalSpy {
        id: cancelled
        signalName: "cancelled"
    }
    SignalSpy {
        id: accepted
        signalName: "accepted"
    }

    function test_tabReachesBothButtonsAndEnterUsesThem() {
        const foot = createTemporaryObject(footComponent, testCase)
        cancelled.target = foot
        accepted.target = foot
        testCase.Window.window.requestActivate()
        tryVerify(() => testCase.Window.window.active)
        const cancel = findChild(foot, "cancelButton")
        const action = findChild(foot, "actionButton")
        cancel.forceActiveFocus(Qt.TabFocusReason)
        verify(cancel.visualFocus)
        compare(cancel.background.border.width, 2, "the button with the keyboard shows it")
        keyClick(Qt.Key_Return)
        compare(cancelled.count, 1)
        keyClick(Qt.Key_Tab)
        verify(action.activeFocus)
        compare(cancel.background.border.width, 0)
        keyClick(Qt.Key_Enter)
        compare(accepted.count, 1)
    }
}
