pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quran.Core

Page {
    id: home

    property real textScale: 1.0

    header: ToolBar {
        Material.background: "#529054"
        Material.foreground: "white"
        Label {
            anchors.centerIn: parent
            text: qsTr("app_name")
            font.pixelSize: 18 * home.textScale
            font.weight: Font.DemiBold
            color: "white"
        }
    }

    Label {
        anchors.centerIn: parent
        width: parent.width * 0.8
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("app_name")
        font.pixelSize: 16 * home.textScale
    }
}
