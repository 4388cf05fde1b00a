pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core

// The grid of the home tab: as many columns as tiles of the width they need fit, tiles
// of aspect 60:13 with spacing that follows the window's width. Arrow keys move the
// keyboard from card to card (the first card on screen when none has it yet); Page
// Up/Down scroll.
GridView {
    id: grid

    required property real windowWidth
    required property HomeNavigation navigation
    // The narrowest tile that shows its texts whole.
    required property real minimumTileWidth
    readonly property real gap: navigation.gridSpacing(windowWidth)
    readonly property int columns: navigation.gridColumns(width, gap, minimumTileWidth)
    // Each delegate fills its cell and draws its tile gap / 2 inside it.
    readonly property real tileWidth: cellWidth - gap
    readonly property real tileHeight: tileWidth * 13 / 60

    // At the top the strips above the grid stay fully in view when they grow or shrink.
    property bool pinnedToTop: true
    onContentYChanged: pinnedToTop = contentY <= originY + 0.5
    onOriginYChanged: if (pinnedToTop) contentY = originY

    // The card with the keyboard's focus (-1: none); the cards report it as they take it.
    property int focusedCard: -1

    function cardFocusChanged(index: int, focused: bool) {
        if (focused)
            focusedCard = index
        else if (focusedCard === index)
            focusedCard = -1
        if (focused)
            positionViewAtIndex(index, GridView.Contain)
    }

    // The keyboard moves step cards on (or to the first card on screen); true when the
    // key was for the cards. A row down past the last full row lands on the last card.
    function moveFocus(step: int): bool {
        if (count === 0)
            return false
        let target = focusedCard
        if (focusedCard < 0)
            target = firstCardOnScreen()
        else if (focusedCard + step >= 0 && focusedCard + step < count)
            target = focusedCard + step
        else if (step >= columns && Math.floor((count - 1) / columns) > Math.floor(focusedCard / columns))
            target = count - 1
        positionViewAtIndex(target, GridView.Contain)
        const card = itemAtIndex(target)
        if (!card)
            return false
        card.forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    // The first card of the first row at least half on screen.
    function firstCardOnScreen(): int {
        const index = indexAt(cellWidth / 2, Math.max(contentY, 0) + cellHeight / 2)
        return index >= 0 ? index - index % columns : 0
    }

    function scrollBy(delta: real) {
        const top = originY - topMargin
        const bottom = Math.max(top, originY + contentHeight + bottomMargin - height)
        contentY = Math.max(top, Math.min(bottom, contentY + delta))
    }

    clip: true
    // No current tile: a current item would pull the view past the strips when the grid
    // takes the keyboard.
    currentIndex: -1
    activeFocusOnTab: false
    keyNavigationEnabled: false
    boundsBehavior: Flickable.StopAtBounds
    leftMargin: gap / 2
    rightMargin: gap / 2
    bottomMargin: gap / 2
    cellWidth: (width - gap) / columns
    cellHeight: tileHeight + gap
    ScrollBar.vertical: ScrollBar {}

    // Moves between cards or scrolls for the reading keys; false for any other key.
    function scrollKey(key: int, modifiers: int): bool {
        // The next card lies to the left in a right-to-left layout.
        const forward = effectiveLayoutDirection === Qt.RightToLeft ? -1 : 1
        switch (key) {
        case Qt.Key_Down:
            return moveFocus(columns)
        case Qt.Key_Up:
            return moveFocus(-columns)
        case Qt.Key_Right:
            return moveFocus(forward)
        case Qt.Key_Left:
            return moveFocus(-forward)
        case Qt.Key_PageDown:
            scrollBy(height * 0.9)
            return true
        case Qt.Key_PageUp:
            scrollBy(-height * 0.9)
            return true
        case Qt.Key_Home:
            if (!(modifiers & Qt.ControlModifier))
                return false
            positionViewAtBeginning()
            return true
        case Qt.Key_End:
            if (!(modifiers & Qt.ControlModifier))
                return false
            positionViewAtEnd()
            return true
        }
        return false
    }

    Keys.onPressed: event => event.accepted = scrollKey(event.key, event.modifiers)
}
