pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// A folder's name and its colour: the name field, then the six colours of the palette
// as swatches, the ticked one carrying a check. A tap on a swatch chooses its colour and
// flips its tick (a second tap clears the tick; the colour stays chosen). The arrows
// move between swatches and Space picks one.
Column {
    id: chooser

    property alias name: field.text
    property alias placeholder: field.placeholderText
    property alias field: field
    property int chosenColor: 0
    // The swatch with the check, or -1.
    property int tickedColor: 0
    property real textScale: 1

    readonly property AppColors colors: ThemeProvider.colors

    signal accepted

    function pick(index: int) {
        tickedColor = tickedColor === index ? -1 : index
        chosenColor = index
    }

    spacing: 8

    TextField {
        id: field
        objectName: "folderNameField"
        width: parent.width
        color: chooser.colors.generalText
        placeholderTextColor: chooser.colors.secondaryText
        font.pixelSize: 14 * chooser.textScale
        selectByMouse: true
        leftPadding: 12
        rightPadding: 12
        maximumLength: 120
        background: Rectangle {
            implicitHeight: 44
            radius: 6
            color: "transparent"
            border.width: field.activeFocus ? 2 : 1
            border.color: chooser.colors.textFieldBorder
            opacity: field.activeFocus ? 1 : 0.6
        }
        onAccepted: chooser.accepted()
    }

    Text {
        topPadding: 8
        text: qsTr("choose_a_color")
        color: chooser.colors.generalText
        font.pixelSize: 14 * chooser.textScale
        font.weight: Font.Bold
    }

    Row {
        id: swatches
        objectName: "colorRow"
        spacing: 12
        Repeater {
            model: BookmarkProvider.palette()
            AbstractButton {
                id: swatch
                required property color modelData
                required property int index
                objectName: "swatch" + index
                width: 32
                height: 32
                focusPolicy: Qt.StrongFocus
                Accessible.name: qsTr("choose_a_color") + " " + (index + 1)
                Accessible.checked: chooser.tickedColor === index
                onClicked: chooser.pick(index)
                Keys.onRightPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                Keys.onLeftPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                background: Rectangle {
                    radius: 4
                    color: swatch.modelData
                    border.width: swatch.visualFocus ? 3 : 0
                    border.color: chooser.colors.generalText
                }
                contentItem: MaterialIcon {
                    name: "check"
                    color: "white"
                    size: 22
                    visible: chooser.tickedColor === swatch.index
                }
            }
        }
    }
}
