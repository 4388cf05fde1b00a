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
            property alias list: list
            property alias scrollbar: scrollbar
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
