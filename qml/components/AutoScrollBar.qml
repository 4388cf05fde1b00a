pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quran.Core

// The hands-free reading controls, shown along the bottom of a reading view while
// auto-scroll mode is on.
Rectangle {
    id: bar

    // Gives the keyboard to the first button (play/pause).
    function takeFocus() {
        playButton.forceActiveFocus(Qt.TabFocusReason)
    }

    implicitHeight: 50
    color: ThemeProvider.colors.appPrimary

    component BarButton: ToolButton {
        id: button
        property url iconSource
        property string iconName
        implicitWidth: 44
        implicitHeight: 44
        focusPolicy: Qt.TabFocus
        ToolTip.visible: hovered && Accessible.name !== ""
        ToolTip.delay: 600
        ToolTip.text: Accessible.name
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        contentItem: Item {
            TintedIcon {
                anchors.centerIn: parent
                width: 22
                height: 22
                visible: String(button.iconSource) !== ""
                source: button.iconSource
                color: "white"
            }
            MaterialIcon {
                anchors.centerIn: parent
                visible: button.iconName !== ""
                name: button.iconName
                size: 26
                color: "white"
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 4

        BarButton {
            id: playButton
            objectName: "autoScrollPlay"
            iconName: ScrollProvider.running ? "pause" : "play_arrow"
            Accessible.name: ScrollProvider.running ? qsTr("pause") : qsTr("play")
            onClicked: ScrollProvider.toggleScrolling()
        }
        BarButton {
            iconSource: "qrc:/images/back_to_start.svg"
            Accessible.name: qsTr("back_to_start")
            onClicked: ScrollProvider.scrollToTop()
        }
        Item { Layout.fillWidth: true }
        BarButton {
            iconSource: "qrc:/images/subtract.svg"
            Accessible.name: qsTr("auto_scroll_slower")
            onClicked: ScrollProvider.decreaseSpeed()
        }
        Label {
            text: ScrollProvider.timeLeftText
            color: "white"
            font.pixelSize: 12
        }
        BarButton {
            iconSource: "qrc:/images/add.svg"
            Accessible.name: qsTr("auto_scroll_faster")
            onClicked: ScrollProvider.increaseSpeed()
        }
        Item { Layout.fillWidth: true }
        BarButton {
            iconSource: "qrc:/images/cross-close.svg"
            Accessible.name: qsTr("stop_auto_scroll")
            onClicked: ScrollProvider.endScrolling()
        }
    }
}
