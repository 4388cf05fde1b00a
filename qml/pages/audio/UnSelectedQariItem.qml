pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quran.Core
import Quran.Ui

// A reciter on offer in the chooser: a check box with its name (Space or Enter checks
// it; whether that is allowed is the chooser state's to say, so the box only shows the
// state's answer), its style tags, and a button to its downloads.
FocusScope {
    id: item

    required property int reciterId
    required property string name
    required property var tags
    required property bool chosen
    property real textScale: 1
    readonly property AppColors colors: ThemeProvider.colors

    signal toggleRequested
    signal downloadsRequested

    objectName: "qari" + reciterId
    implicitHeight: 52 * textScale

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8

        CheckBox {
            id: check
            objectName: "qariCheck"
            Layout.maximumWidth: item.width - downloads.width - 48
            // Unchecked or checked only by the state's answer.
            checkable: false
            checked: item.chosen
            text: item.name
            font.pixelSize: 15 * item.textScale
            Material.accent: item.colors.set2
            Material.foreground: item.colors.generalText
            Accessible.name: item.name
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: item.toggleRequested()

            // The style's ripple is faint on the software renderer: a ring shows the
            // keyboard's place for sure.
            Rectangle {
                objectName: "focusRing"
                anchors.fill: parent
                radius: 6
                color: "transparent"
                visible: check.visualFocus
                border.width: 2
                border.color: item.colors.generalText
            }
        }
        Repeater {
            model: item.tags
            delegate: Rectangle {
                id: tag
                required property string modelData
                implicitWidth: tagText.implicitWidth + 12
                implicitHeight: tagText.implicitHeight + 4
                radius: 6
                color: "transparent"
                border.width: 1
                border.color: item.colors.secondaryText
                Text {
                    id: tagText
                    anchors.centerIn: parent
                    text: tag.modelData
                    color: item.colors.secondaryText
                    font.pixelSize: 10 * item.textScale
                    font.weight: Font.DemiBold
                }
            }
        }
        Item {
            Layout.fillWidth: true
        }
        IconButton {
            id: downloads
            objectName: "qariDownloads"
            iconName: "settings"
            iconSize: 22 * item.textScale
            iconColor: item.colors.secondaryText
            toolTip: qsTr("qari_downloads")
            onClicked: item.downloadsRequested()
        }
    }
}
