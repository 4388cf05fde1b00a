pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// A grid of short Arabic texts (the letters, or a letter's roots) laid out right to left,
// the chosen one filled. A click, or the arrow keys and Enter, picks one and closes.
Popup {
    id: dialog

    property var items: []
    property int selectedIndex: 0
    property int keyIndex: 0
    readonly property real screenWidth: parent ? parent.width : 0
    // The grid for the window's width (DictionaryState.pickerColumns and pickerSpacing).
    property int columns: 3
    property real cellSpacing: 10
    readonly property AppColors colors: ThemeProvider.colors
    readonly property alias grid: grid

    signal picked(int index)

    function showFor(choices: var, selected: int) {
        items = choices
        selectedIndex = selected
        keyIndex = Math.max(0, selected)
        open()
    }

    objectName: "dictionaryDialogue"
    modal: true
    focus: true
    padding: 10
    width: Math.min(screenWidth * 0.6, (parent ? parent.height : 0) * 0.9)
    // A square, unless the grid needs less: the 28 letters would leave half of it empty.
    height: Math.min(width, Math.max(1, Math.ceil(items.length / Math.max(1, Math.floor(grid.width / grid.cellWidth))))
                                * grid.cellHeight + topPadding + bottomPadding)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    enter: null
    exit: null
    Overlay.modal: Scrim {
        wholeWindow: true
    }
    background: Rectangle {
        color: dialog.colors.background
        radius: 12
    }

    function choose(index: int) {
        if (index < 0 || index >= items.length)
            return
        selectedIndex = index
        close()
        picked(index)
    }

    contentItem: Item { // qmllint disable deferred-property-id
        GridView {
            id: grid
            objectName: "pickerGrid"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, dialog.columns * cellWidth)
            clip: true
            focus: true
            layoutDirection: Qt.RightToLeft
            cellWidth: 40 + dialog.cellSpacing
            cellHeight: 40 + dialog.cellSpacing
            model: dialog.items
            currentIndex: dialog.keyIndex
            ScrollBar.vertical: ScrollBar {}
            Keys.onReturnPressed: dialog.choose(currentIndex)
            Keys.onEnterPressed: dialog.choose(currentIndex)
            Keys.onSpacePressed: dialog.choose(currentIndex)

            delegate: Item {
                id: cell
                required property string modelData
                required property int index
                width: grid.cellWidth
                height: grid.cellHeight

                Rectangle {
                    anchors.centerIn: parent
                    width: 40
                    height: 40
                    radius: 6
                    color: cell.index === dialog.selectedIndex ? dialog.colors.set2 : dialog.colors.background
                    border.width: cell.index === grid.currentIndex && grid.activeFocus ? 2 : 0
                    border.color: dialog.colors.set3
                    Text {
                        anchors.centerIn: parent
                        text: cell.modelData
                        color: cell.index === dialog.selectedIndex ? "white" : dialog.colors.generalText
                        font.family: Fonts.family(UserDataProvider.arabicFontFamily)
                        font.pixelSize: 15
                    }
                }
                TapHandler {
                    onTapped: dialog.choose(cell.index)
                }
            }
        }
    }
}
