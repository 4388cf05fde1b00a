pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core

// The list of suras or pages beside the text on wide windows. The selected row stands
// out; after the first frame the list glides to it. A sura row draws a thin bar along its
// foot as long as the share of the sura the reader has memorised. A page list of the IndoPak script
// starts at page 2, and switching to that script selects page 2. For the keyboard the
// list is one stop of the Tab chain: Up and Down move through it, Enter opens the row.
//
//     SuraListLeftBar { type: "Sura"; selectedIndex: 1; onSelected: index => ... }
Rectangle {
    id: bar

    // Sura index or page index, from 0.
    property int selectedIndex: 0
    // "Sura" or "Page".
    property string type: "Sura"
    readonly property bool pages: type === "Page"
    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(Window.width)
    readonly property alias list: list
    // True while the list glides to the selected row.
    readonly property bool gliding: glide.running

    signal selected(int index)

    function rowOf(index: int): int {
        return pages ? pageModel.rowOfPageIndex(index) : index
    }
    // Glides to the row of index over 500 ms.
    function scrollTo(index: int) {
        const row = rowOf(index)
        if (row < 0 || list.count === 0)
            return
        const from = list.contentY
        list.positionViewAtIndex(row, ListView.Center)
        const to = list.contentY
        list.contentY = from
        glide.to = to
        glide.restart()
    }

    color: colors.background

    SuraListModel {
        id: suraModel
        localization: L10n
    }
    PageInfoModel {
        id: pageModel
        dataProvider: bar.pages ? DataProvider : null
        localization: L10n
        onSwitchedToIndoPak: {
            bar.scrollTo(1)
            bar.selected(1)
        }
        // Qt 6.4's qmllint takes Qt.callLater for a property, not a method.
        onCountChanged: if (count > 0) Qt.callLater(bar.scrollTo, bar.selectedIndex) // qmllint disable type
    }

    ListView {
        id: list
        objectName: "leftBarList"
        anchors.fill: parent
        anchors.rightMargin: 1
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: bar.pages ? pageModel : suraModel
        ScrollBar.vertical: ScrollBar {}
        activeFocusOnTab: true
        keyNavigationEnabled: true

        onActiveFocusChanged: if (activeFocus) currentIndex = bar.rowOf(bar.selectedIndex)
        onCurrentIndexChanged: if (activeFocus) positionViewAtIndex(currentIndex, ListView.Contain)
        // Up and Down are the list's while it has the keyboard, not the reading view's.
        Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Up || event.key === Qt.Key_Down
        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                return
            const row = list.currentItem as ItemDelegate
            if (row)
                row.clicked()
            event.accepted = true
        }

        NumberAnimation {
            id: glide
            target: list
            property: "contentY"
            duration: 500
            easing.type: Easing.InOutQuad
        }

        delegate: ItemDelegate {
            id: row
            required property int index
            required property var model
            readonly property int itemIndex: bar.pages ? model.pageIndex : model.suraIndex
            readonly property bool current: itemIndex === bar.selectedIndex
            readonly property real memorised: bar.pages
                                              ? 0 : MemorisationProgress.fractionOf(model.suraNumber,
                                                                                   MemorisationProgress.revision)

            width: ListView.view.width
            focusPolicy: Qt.NoFocus
            readonly property bool keyFocus: row.ListView.isCurrentItem && list.activeFocus
            text: bar.pages ? model.pageLabel : model.numberText + "  " + model.name
            // Grows less than the text beside it: the names stay whole in a narrow column.
            font.pixelSize: 14 * Math.min(bar.textScale, 1.15)
            onClicked: bar.selected(itemIndex)
            Accessible.description: memorised > 0
                                    ? MemorisationProgress.describe(model.suraNumber, MemorisationProgress.revision)
                                    : ""

            background: Rectangle {
                color: row.current ? bar.colors.set2 : bar.colors.background
                border.width: row.keyFocus ? 2 : 0
                border.color: bar.colors.generalText

                // Starts at the right when the layout is mirrored.
                Rectangle {
                    objectName: "memorisedBar"
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    width: parent.width * row.memorised
                    height: 3
                    visible: row.memorised > 0
                    // The selected row is filled with a tone close to the progress colour.
                    color: row.current ? "white" : bar.colors.progressColor
                }
            }
            contentItem: Text {
                text: row.text
                font: row.font
                color: row.current ? "white" : bar.colors.generalText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    // The thin line between the list and the text.
    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: bar.colors.textFieldBorder
    }

    Component.onCompleted: {
        if (!pages)
            Qt.callLater(scrollTo, selectedIndex) // qmllint disable type
    }
}
