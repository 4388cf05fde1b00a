import QtQuick
import QtTest
import Quran.Ui

TestCase {
    id: testCase
    name: "DraggableScrollbar"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: listComponent
        Item {
            id: fixture
            property alias list: list
            property alias scrollbar: scrollbar
            // The row last clicked, wherever on the row.
            property int clickedRow: -1
            anchors.fill: parent

            ListView {
                id: list
                anchors.fill: parent
                model: 300
                delegate: Text {
                    required property int index
                    width: ListView.view.width
                    height: 40
                    text: "row " + index
                    MouseArea {
                        anchors.fill: parent
                        onClicked: fixture.clickedRow = parent.index
                    }
                }
            }
            DraggableScrollbar {
                id: scrollbar
                anchors.fill: list
                list: list
                color: "steelblue"
            }
        }
    }

    function test_draggingTheThumbToTheBottomShowsTheLastItem() {
        const view = createTemporaryObject(listComponent, testCase)
        verify(view)
        const list = view.list
        const scrollbar = view.scrollbar
        list.contentY = 1
        tryCompare(scrollbar.thumb, "opacity", 1)

        const x = scrollbar.width - scrollbar.thumbWidth / 2
        mouseDrag(scrollbar, x, scrollbar.thumb.y + 24, 0, scrollbar.height - 30)
        compare(scrollbar.thumb.y, scrollbar.height - scrollbar.thumbHeight)
        const lastRowTop = list.indexAt(10, list.contentY + list.height - 20)
        compare(lastRowTop, 299)
    }

    // A list scrolled a little way and left to rest: its thumb has faded out.
    function restingView() {
        const view = createTemporaryObject(listComponent, testCase)
        verify(view)
        view.scrollbar.scrollState.hideDelayMs = 50
        view.list.contentY = 2000
        verify(view.scrollbar.thumb.y > 0)
        tryCompare(view.scrollbar.thumb, "visible", false)
        return view
    }

    function test_hoveringTheTrackShowsTheHiddenThumbUntilThePointerLeaves() {
        const view = restingView()
        const scrollbar = view.scrollbar
        const x = scrollbar.width - scrollbar.thumbWidth / 2
        mouseMove(scrollbar, x, 20)
        tryCompare(scrollbar.thumb, "opacity", 1)
        view.list.contentY = 2400
        wait(200)
        verify(scrollbar.thumb.visible, "the thumb stays while the pointer rests on its track")
        mouseMove(scrollbar, scrollbar.width / 2, 20)
        tryCompare(scrollbar.thumb, "visible", false)
    }

    function test_theHiddenThumbCanBeGrabbedAtItsPlace() {
        const view = restingView()
        const scrollbar = view.scrollbar
        const x = scrollbar.width - scrollbar.thumbWidth / 2
        const y = scrollbar.thumb.y + scrollbar.thumbHeight / 2
        mousePress(scrollbar, x, y)
        verify(scrollbar.scrollState.dragging)
        verify(scrollbar.scrollState.thumbShown)
        mouseMove(scrollbar, x, scrollbar.height - 10, -1, Qt.LeftButton)
        mouseRelease(scrollbar, x, scrollbar.height - 10)
        compare(view.list.indexAt(10, view.list.contentY + view.list.height - 20), 299)
    }

    function test_aPressOnTheTrackBesideTheThumbReachesTheList() {
        const view = restingView()
        const scrollbar = view.scrollbar
        const x = scrollbar.width - scrollbar.thumbWidth / 2
        const y = scrollbar.thumb.y + scrollbar.thumbHeight + 60
        const row = view.list.indexAt(x, view.list.contentY + y)
        verify(row > 0)
        mouseClick(scrollbar, x, y)
        verify(!scrollbar.scrollState.dragging)
        compare(view.clickedRow, row)
    }

    function test_thumbHidesAfterAPauseInScrolling() {
        const view = createTemporaryObject(listComponent, testCase)
        const scrollbar = view.scrollbar
        compare(scrollbar.scrollState.thumbShown, false)
        view.list.contentY = 500
        compare(scrollbar.scrollState.thumbShown, true)
        verify(scrollbar.thumb.y > 0)
        tryCompare(scrollbar.thumb, "visible", false, 2000)
    }
}
