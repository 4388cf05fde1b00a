import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core

// Components here are not bound (ComponentBehavior: Bound): Qt 6.4's Loader builds a
// bound inline component in a context of its own and refuses it ("Cannot instantiate
// bound component outside its creation context"). They reach outside only through ids,
// which Qt 6.4's linter reports as unqualified in an unbound file, so those components
// are marked for it.

// The scrolling part of a reading page: a vertical list of verse cards with the arrow
// scrollbar, a spinner while its verses are read, animated scrolls to a row, and, while
// its page is the one shown, the auto-scroll offsets.
Item {
    id: pane

    property alias model: list.model
    property alias delegate: list.delegate
    property bool loading: false
    // Why the verses could not be read; shown with a way to try again.
    property string error
    // What could not be read of the optional parts while the verses show.
    property var problems: []
    // Only the page on screen takes part in auto-scroll.
    property bool followsAutoScroll: true
    // Only the page on screen is a stop of the Tab chain, not the pages built beside it.
    property bool tabStop: true
    property color scrollbarColor: "#9e9e9e"
    property real textScale: 1
    // How much of the list's foot lies under controls drawn over it (the auto-scroll bar
    // or button): the list ends that much higher, so its last line is never beneath them.
    property real bottomInset: 0
    readonly property alias listView: list

    signal retryRequested
    // Enter (or Space, or the menu key) on the verse the keyboard is on.
    signal rowActivated(int row)

    // The verse the keyboard is on while the list has the focus: Tab brings it to the
    // first verse on screen, Up and Down move it and scroll it into view.
    property int keyRow: -1
    readonly property bool keyFocused: list.activeFocus && keyRow >= 0
    // The first row on screen.
    readonly property int firstVisibleRow: Math.max(0, list.indexAt(list.width / 2, list.contentY + 1))

    // Glosses of another language change the heights of the cards: the verse at the top
    // stays at the top. Under another screen the list's own top may drift; the one the
    // reader last saw counts.
    property int placeRow: -1
    property int shownTop: -1
    Connections {
        target: list.model
        ignoreUnknownSignals: true
        function onGlossesAboutToChange() {
            pane.placeRow = list.visible || pane.shownTop < 0 ? pane.firstVisibleRow : pane.shownTop
        }
        function onGlossesChanged() {
            // A list under another screen lays its cards out when it shows again.
            if (list.visible)
                pane.keepPlace()
        }
    }
    // Untyped, so it runs in the interpreter: 6.4's compiled handlers here can reach the
    // list while it is torn down. The place is kept once the shown list is laid out, by a
    // timer that goes with the list (a deferred call could outlive it).
    function listShown(shown) {
        if (!shown)
            shownTop = firstVisibleRow
        else
            placeTimer.restart()
    }
    Timer {
        id: placeTimer
        interval: 0
        onTriggered: pane.keepPlace()
    }
    function keepPlace() {
        if (placeRow < 0)
            return
        list.forceLayout()
        list.positionViewAtIndex(placeRow, ListView.Beginning)
        placeRow = -1
    }

    // How far the list can scroll, in whole pixels: the end auto-scroll runs to.
    readonly property int scrollExtent: list.count === 0 ? 0 : Math.max(0, Math.floor(list.contentHeight - list.height))

    function rowOnScreen(row: int): bool {
        const item = list.itemAtIndex(row)
        return item !== null && item.y + item.height > list.contentY && item.y < list.contentY + list.height
    }

    function moveKeyRow(step: int) {
        if (list.count === 0)
            return
        const row = Math.max(0, Math.min(list.count - 1, (keyRow < 0 ? firstVisibleRow : keyRow + step)))
        scrollAnimation.stop()
        keyRow = row
        list.positionViewAtIndex(row, ListView.Contain)
    }

    // Scrolls so the row's top meets the list's top, animated over duration ms.
    function scrollToRow(row: int, duration: int) {
        if (row < 0 || row >= list.count)
            return
        scrollAnimation.stop()
        const from = list.contentY
        list.positionViewAtIndex(row, ListView.Beginning)
        const to = list.contentY
        if (duration <= 0 || Math.abs(to - from) < 1)
            return
        list.contentY = from
        scrollAnimation.targetRow = row
        scrollAnimation.from = from
        scrollAnimation.to = to
        scrollAnimation.duration = duration
        scrollAnimation.start()
    }

    NumberAnimation {
        id: scrollAnimation
        property int targetRow: -1
        target: list
        property: "contentY"
        easing.type: Easing.InOutCubic
        // Heights of rows not yet built were estimates; land exactly on the row.
        onFinished: {
            if (targetRow >= 0 && targetRow < list.count)
                list.positionViewAtIndex(targetRow, ListView.Beginning)
            targetRow = -1
        }
    }

    NumberAnimation {
        id: offsetAnimation
        target: list
        property: "contentY"
        easing.type: Easing.InOutQuad
    }

    Connections {
        target: pane.followsAutoScroll ? ScrollProvider : null
        function onOffsetRequested(offset: real) {
            if (list.count === 0)
                return
            // The reader may have scrolled ahead by hand: the further of the two wins.
            const actual = Math.ceil(list.contentY - list.originY)
            const next = ScrollProvider.fixCurrentOffset(Math.max(actual, offset))
            offsetAnimation.stop()
            offsetAnimation.to = next + list.originY
            offsetAnimation.duration = ScrollProvider.animationMs()
            offsetAnimation.start()
        }
        function onScrollToTopRequested() {
            pane.scrollToRow(0, 1000)
            ScrollProvider.setCurrentOffset()
        }
    }

    // Made only while loading: a spinner left in place keeps asking for frames.
    Loader {
        anchors.centerIn: parent
        active: pane.loading
        z: 1
        sourceComponent: BusyIndicator {
            running: true
        }
    }

    Loader {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        active: !pane.loading && pane.error.length > 0
        z: 1
        // qmllint disable unqualified
        sourceComponent: ErrorState {
            message: pane.error
            onRetryRequested: pane.retryRequested()
        }
        // qmllint enable unqualified
    }

    // While the verses are read on the database thread, a card is built out of sight in
    // small steps, so the first cards of the list do not pay for loading their types
    // and shaping their first words when the verses arrive.
    Loader {
        active: pane.loading
        asynchronous: true
        visible: false
        // qmllint disable unqualified
        sourceComponent: Column {
            width: pane.width
            SuraHeader {
                width: parent.width
                textScale: pane.textScale
            }
            AyahListItem {
                width: parent.width
                sura: 1
                ayah: 1
                words: ["بِسۡمِ", "ٱللَّهِ"]
                glosses: ["In (the) name", "(of) Allah"]
                hasWords: true
                translations: [{ "title": "", "text": " ", "isTafsir": false, "richText": false,
                                 "rightToLeft": false, "kitab": false }]
                textScale: pane.textScale
            }
        }
        // qmllint enable unqualified
    }

    // Above the verses while a translation or the glosses could not be read.
    Rectangle {
        id: problemBar
        objectName: "problemBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: pane.problems.length > 0 && !pane.loading
        height: visible ? problemColumn.implicitHeight + 16 : 0
        color: ThemeProvider.colors.warningBackground
        z: 1

        Row {
            id: problemColumn
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 8

            Text {
                objectName: "problemText"
                width: parent.width - retryProblems.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: pane.problems.join("\n")
                color: ThemeProvider.colors.warningText
                font.pixelSize: 13
                wrapMode: Text.Wrap
            }
            AppButton {
                id: retryProblems
                objectName: "retryProblems"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("retry")
                flat: true
                // The bar's own text colour, not the page's: darkBlue draws the bar light.
                Material.foreground: ThemeProvider.colors.warningText
                onClicked: pane.retryRequested()
            }
        }
    }

    ListView {
        id: list
        objectName: "verseList"
        onVisibleChanged: pane.listShown(visible)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: problemBar.bottom
        clip: true
        // Rows ahead are built between frames, so scrolling seldom waits for one.
        cacheBuffer: Math.max(600, height)
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: false
        // Room at the end as part of the content, so every way to its end (a flick, the
        // keys, auto-scroll, the thumb) stops with the last line above the controls.
        // qmllint disable unqualified
        footer: Item {
            width: list.width
            height: pane.bottomInset
        }
        // qmllint enable unqualified

        // The list itself is the keyboard's stop in the Tab chain: the verse menu of the
        // verse it is on (see keyRow), not one stop per verse built.
        activeFocusOnTab: pane.tabStop
        keyNavigationEnabled: false

        onActiveFocusChanged: {
            if (activeFocus && (pane.keyRow < 0 || pane.keyRow >= count || !pane.rowOnScreen(pane.keyRow)))
                pane.keyRow = pane.firstVisibleRow
        }
        // A page scrolled by other keys or the mouse takes the keyboard's verse along.
        onContentYChanged: {
            if (activeFocus && pane.keyRow >= 0 && !pane.rowOnScreen(pane.keyRow))
                pane.keyRow = pane.firstVisibleRow
        }

        Keys.onPressed: event => {
            switch (event.key) {
            case Qt.Key_Up:
                pane.moveKeyRow(-1)
                break
            case Qt.Key_Down:
                pane.moveKeyRow(1)
                break
            case Qt.Key_Return:
            case Qt.Key_Enter:
            case Qt.Key_Space:
            case Qt.Key_Menu:
                if (pane.keyRow >= 0 && pane.keyRow < list.count)
                    pane.rowActivated(pane.keyRow)
                break
            default:
                return
            }
            event.accepted = true
        }
    }

    // Long lists are crossed by dragging the arrow thumb rather than flicking.
    // Its track ends above the controls over the list's foot, like the list's own end.
    DraggableScrollbar {
        anchors.fill: list
        anchors.bottomMargin: pane.bottomInset
        list: list
        color: pane.scrollbarColor
    }
}
