pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// The words of a verse side by side, one page each, the first at the right as Arabic is
// read. The page shown is the state's current word, and only a swipe that has come to
// rest chooses another. A ListView that enforces its highlight range picks a page of its
// own when its width or its pages change (a window resized, a page pushed in while it
// grows): that is not the reader's choice, so the state keeps its word and the view is
// put back on it.
ListView {
    id: pager

    required property CorpusWordsState wordsState

    function showCurrent() {
        if (count > 0 && width > 0)
            positionViewAtIndex(wordsState.currentIndex, ListView.Beginning)
    }

    orientation: ListView.Horizontal
    layoutDirection: Qt.RightToLeft
    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    highlightMoveDuration: 150
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    keyNavigationEnabled: false
    model: wordsState.pages
    currentIndex: wordsState.currentIndex

    onMovementEnded: wordsState.currentIndex = currentIndex
    // After the new width or pages are laid out.
    onWidthChanged: Qt.callLater(showCurrent) // qmllint disable type
    onCountChanged: Qt.callLater(showCurrent) // qmllint disable type
}
