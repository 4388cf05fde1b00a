pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core

// The grid of the home tab: as many columns as tiles of the width they need fit, tiles
// of aspect 60:13 with spacing that follows the window's width. Arrow keys and Page
// Up/Down scroll it.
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

    // Scrolls for the reading keys; false for any other key.
    function scrollKey(key: int, modifiers: int): bool {
        switch (key) {
        case Qt.Key_Down:
            scrollBy(cellHeight / 2)
            return true
        case Qt.Key_Up:
            scrollBy(-cellHeight / 2)
            return true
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
