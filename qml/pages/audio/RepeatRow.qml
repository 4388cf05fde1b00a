pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// A repeat row of the playback dialog: an icon, a label and a drop-down list of the
// repeat choices ({value, label}).
Item {
    id: row

    property string iconName: ""
    property string label: ""
    property var choices: []
    property int value: 0
    property real textScale: 1
    readonly property AppColors colors: ThemeProvider.colors
    readonly property alias box: box

    signal picked(int value)

    implicitHeight: 52 * textScale

    MaterialIcon {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        name: row.iconName
        size: 22 * row.textScale
        color: row.colors.set2
    }
    Text {
        anchors.left: icon.right
        anchors.leftMargin: 16
        anchors.right: box.left
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        color: row.colors.generalText
        font.pixelSize: 15 * row.textScale
        elide: Text.ElideRight
    }
    ComboBox {
        id: box
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 130 * row.textScale
        model: row.choices
        textRole: "label"
        valueRole: "value"
        currentIndex: Math.max(0, indexOfValue(row.value))
        Accessible.name: row.label
        onActivated: row.picked(currentValue)

        // Plain fills: the style's own are drawn with a shader the software renderer skips.
        background: Rectangle {
            implicitHeight: 40
            radius: 4
            color: "transparent"
            border.width: box.visualFocus ? 2 : 1
            border.color: box.visualFocus ? row.colors.set2 : row.colors.textFieldBorder
        }
        popup: Popup {
            y: box.height
            width: box.width
            implicitHeight: contentItem.implicitHeight + 8
            padding: 4
            contentItem: ListView {
                clip: true
                implicitHeight: contentHeight
                model: box.popup.visible ? box.delegateModel : null
                currentIndex: box.highlightedIndex
            }
            background: Rectangle {
                color: row.colors.dialog
                radius: 4
                border.width: 1
                border.color: row.colors.textFieldBorder
            }
        }
    }
}
