pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// A row of the playback dialog: an icon, a label, the value at the right and, when it
// opens something, an arrow. It takes the keyboard (Tab) and answers Enter and Space.
AbstractButton {
    id: row

    property string iconName: ""
    property string label: ""
    property string value: ""
    property string arrow: "chevron_right"
    property real textScale: 1
    readonly property AppColors colors: ThemeProvider.colors

    implicitHeight: 52 * textScale
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.name: label + " " + value
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        color: row.pressed ? row.colors.hoverTint : row.hovered ? Qt.alpha(row.colors.hoverTint, 0.5) : "transparent"
        border.width: row.visualFocus ? 2 : 0
        border.color: row.colors.set2
        radius: 6
    }

    contentItem: Row { // qmllint disable deferred-property-id
        spacing: 16
        leftPadding: 16
        rightPadding: 12

        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: row.iconName
            size: 22 * row.textScale
            color: row.colors.set2
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 16 - 22 * row.textScale - valueText.implicitWidth - arrowIcon.width - 76
            text: row.label
            color: row.colors.generalText
            font.pixelSize: 15 * row.textScale
            elide: Text.ElideRight
        }
        Text {
            id: valueText
            anchors.verticalCenter: parent.verticalCenter
            text: row.value
            color: row.colors.secondaryText
            font.pixelSize: 15 * row.textScale
            font.weight: Font.DemiBold
        }
        MaterialIcon {
            id: arrowIcon
            anchors.verticalCenter: parent.verticalCenter
            width: row.arrow === "" ? 0 : 24 * row.textScale
            name: row.arrow
            size: 22 * row.textScale
            color: row.colors.secondaryText
        }
    }
}
