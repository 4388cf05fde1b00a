pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core

// The foot of a sheet: "cancel" and the sheet's action, side by side and equally wide.
// Both are Tab stops that answer Enter as well as Space, tint while hovered or pressed and
// show a ring while they have the keyboard.
Row {
    id: bottom

    property string actionLabel: ""
    property real textScale: 1

    signal cancelled
    signal accepted

    spacing: 12
    height: 48

    Button {
        id: cancelButton
        objectName: "cancelButton"
        width: (bottom.width - bottom.spacing) / 2
        height: bottom.height
        flat: true
        hoverEnabled: true
        text: qsTr("cancel")
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        font.pixelSize: 14 * bottom.textScale
        contentItem: Text {
            text: cancelButton.text
            font: cancelButton.font
            color: ThemeProvider.colors.cancelButton
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: cancelButton.pressed ? Qt.darker(ThemeProvider.colors.background, 1.15)
                                        : cancelButton.hovered ? ThemeProvider.colors.hoverTint
                                        : ThemeProvider.colors.background
            radius: 4
            border.width: cancelButton.visualFocus ? 2 : 0
            border.color: ThemeProvider.colors.appPrimary
        }
        onClicked: bottom.cancelled()
    }

    Button {
        id: actionButton
        objectName: "actionButton"
        width: (bottom.width - bottom.spacing) / 2
        height: bottom.height
        hoverEnabled: true
        text: bottom.actionLabel
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        font.pixelSize: 14 * bottom.textScale
        contentItem: Text {
            text: actionButton.text
            font: actionButton.font
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: actionButton.pressed ? Qt.darker(ThemeProvider.colors.appPrimary, 1.2)
                                        : actionButton.hovered ? Qt.lighter(ThemeProvider.colors.appPrimary, 1.15)
                                        : ThemeProvider.colors.appPrimary
            radius: 4
            border.width: actionButton.visualFocus ? 2 : 0
            border.color: ThemeProvider.colors.generalText
        }
        onClicked: bottom.accepted()
    }
}
