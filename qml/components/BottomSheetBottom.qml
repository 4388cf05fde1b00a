pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core

// The foot of a sheet: "cancel" and the sheet's action, side by side and equally wide.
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
        text: qsTr("cancel")
        font.pixelSize: 14 * bottom.textScale
        contentItem: Text {
            text: cancelButton.text
            font: cancelButton.font
            color: ThemeProvider.colors.cancelButton
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: ThemeProvider.colors.background
            radius: 4
        }
        onClicked: bottom.cancelled()
    }

    Button {
        id: actionButton
        objectName: "actionButton"
        width: (bottom.width - bottom.spacing) / 2
        height: bottom.height
        text: bottom.actionLabel
        font.pixelSize: 14 * bottom.textScale
        contentItem: Text {
            text: actionButton.text
            font: actionButton.font
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: ThemeProvider.colors.appPrimary
            radius: 4
        }
        onClicked: bottom.accepted()
    }
}
