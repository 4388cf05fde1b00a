pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quran.Core
import Quran.Ui

// The narrow layout's navigation: one item per area, icon above label.
Rectangle {
    id: bar

    // {index, icon, label, available} per destination, in index order.
    required property var destinations
    required property int currentIndex
    property real textScale: 1
    readonly property AppColors colors: ThemeProvider.colors

    signal selected(int index)

    implicitHeight: 56
    color: colors.tabBarBG

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: bar.destinations

            AbstractButton {
                id: item
                required property var modelData
                readonly property bool current: modelData.index === bar.currentIndex

                objectName: "barDestination" + modelData.index
                visible: modelData.available
                Layout.fillWidth: true
                Layout.fillHeight: true
                focusPolicy: Qt.StrongFocus
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                Accessible.name: modelData.label
                onClicked: bar.selected(modelData.index)

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 4
                    radius: 8
                    color: "transparent"
                    border.width: item.visualFocus ? 2 : 0
                    border.color: "white"
                }
                Column {
                    anchors.centerIn: parent
                    // Only the icon of an area not shown is dimmed: its label stays white,
                    // which alone reads 4.5:1 on the bar.
                    MaterialIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: item.modelData.icon
                        size: 24
                        color: "white"
                        opacity: item.current ? 1 : 0.6
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: item.modelData.label
                        color: "white"
                        font.pixelSize: (item.current ? 14 : 12) * bar.textScale
                        font.weight: item.current ? Font.DemiBold : Font.Normal
                    }
                }
            }
        }
    }
}
