pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core

// The keys of a reading view while it is the page on show: Ctrl+G opens the go-to
// dialog; Up/Down and Page Up/Page Down scroll the list shown; Left/Right turn to the
// neighbouring page (mirrored in a right-to-left interface, where the next page lies
// to the left) while auto-scroll is off. While the list has the keyboard's focus, Up and
// Down are its own: they move from verse to verse.
Item {
    id: keys

    // The view whose stack status decides whether the keys are live.
    required property Item view
    property ListView pager: null
    property ListView list: null
    readonly property bool live: view.visible
                                 && (!view.StackView.view || view.StackView.status === StackView.Active)

    signal goToRequested

    function scrollBy(dy: real) {
        if (!list || list.count === 0)
            return
        const top = list.originY
        const bottom = list.originY + Math.max(0, list.contentHeight - list.height)
        list.contentY = Math.max(top, Math.min(bottom, list.contentY + dy))
    }

    function turn(forward: bool) {
        if (!pager || ScrollProvider.scrollMode)
            return
        if (forward)
            pager.incrementCurrentIndex()
        else
            pager.decrementCurrentIndex()
    }

    Shortcut {
        sequence: "Ctrl+G"
        enabled: keys.live
        onActivated: keys.goToRequested()
    }
    Shortcut {
        sequence: "Down"
        enabled: keys.live && !(keys.list && keys.list.activeFocus)
        onActivated: keys.scrollBy(60)
    }
    Shortcut {
        sequence: "Up"
        enabled: keys.live && !(keys.list && keys.list.activeFocus)
        onActivated: keys.scrollBy(-60)
    }
    // Qt 6.4's qmllint does not resolve StandardKey, QKeySequence's enumeration.
    Shortcut {
        sequences: [StandardKey.MoveToNextPage] // qmllint disable unqualified
        enabled: keys.live
        onActivated: keys.scrollBy(keys.list ? keys.list.height * 0.9 : 0)
    }
    Shortcut {
        sequences: [StandardKey.MoveToPreviousPage] // qmllint disable unqualified
        enabled: keys.live
        onActivated: keys.scrollBy(keys.list ? -keys.list.height * 0.9 : 0)
    }
    Shortcut {
        sequence: "Right"
        enabled: keys.live
        onActivated: keys.turn(!L10n.rightToLeft)
    }
    Shortcut {
        sequence: "Left"
        enabled: keys.live
        onActivated: keys.turn(L10n.rightToLeft)
    }
}
