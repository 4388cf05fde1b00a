pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quran.Core
import Quran.Ui

// A chosen reciter at the head of the chooser: its name and a button that takes it out
// of the choice.
FocusScope {
    id: item

    required property int reciterId
    required property string name
    property real textScale: 1
    readonly property AppColors colors: ThemeProvider.colors

    signal removeRequested

    objectName: "selectedQari" + reciterId
    implicitHeight: 48 * textScale

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 12

        MaterialIcon {
            name: "record_voice_over"
            size: 22 * item.textScale
            color: item.colors.accentText
        }
        Text {
            Layout.fillWidth: true
            text: item.name
            // Set, so that it follows the layout's mirroring whatever the name's script.
            horizontalAlignment: Text.AlignLeft
            color: item.colors.generalText
            font.pixelSize: 15 * item.textScale
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        IconButton {
            objectName: "removeQari"
            iconName: "close"
            iconSize: 20 * item.textScale
            toolTip: qsTr("remove_qari")
            onClicked: item.removeRequested()
        }
    }
}
