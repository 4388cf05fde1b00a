pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core
import Quran.Ui

// The advanced settings of the playback dialog: whether a recitation stops at the end of
// its range. The switch writes the engine's setting at once (it applies to recitations
// started later); "SAVE" closes the sheet.
Drawer {
    id: sheet

    property real textScale: 1
    readonly property AppColors colors: ThemeProvider.colors
    readonly property alias rangeSwitch: rangeSwitch

    objectName: "audioPlaybackAdvanceSettings"
    edge: Qt.BottomEdge
    width: parent ? Math.min(parent.width, 560) : 0
    height: column.implicitHeight + 24
    x: parent ? (parent.width - width) / 2 : 0
    modal: true
    interactive: opened
    dim: true
    Overlay.modal: Scrim {
        wholeWindow: true
    }

    background: Rectangle {
        color: sheet.colors.background
        radius: 30
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    onOpened: rangeSwitch.forceActiveFocus(Qt.TabFocusReason)

    contentItem: Column { // qmllint disable deferred-property-id
        id: column
        spacing: 8
        topPadding: 16

        Item {
            width: parent.width
            height: 52 * sheet.textScale

            MaterialIcon {
                id: icon
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                name: "stop_circle"
                size: 22 * sheet.textScale
                color: sheet.colors.set2
            }
            Text {
                anchors.left: icon.right
                anchors.leftMargin: 16
                anchors.right: rangeSwitch.left
                anchors.verticalCenter: parent.verticalCenter
                text: "Stop after range"
                color: sheet.colors.generalText
                font.pixelSize: 15 * sheet.textScale
            }
            Switch {
                id: rangeSwitch
                objectName: "stopAfterRange"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                checked: AudioProvider.shouldEnforceRange
                Accessible.name: "Stop after range"
                Material.accent: sheet.colors.set2
                // The style draws the handle's shadow with a shader the software renderer skips.
                Material.elevation: 0
                Keys.onReturnPressed: { toggle(); toggled() }
                Keys.onEnterPressed: { toggle(); toggled() }
                onToggled: AudioProvider.updateEnforgeRange(checked)
            }
        }

        AppButton {
            objectName: "saveAdvanced"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "SAVE"
            highlighted: true
            Material.accent: sheet.colors.set2
            onClicked: sheet.close()
        }
    }
}
