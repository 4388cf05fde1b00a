pragma ComponentBehavior: Bound
import QtQuick
import Quran.Ui

// What the pins tab shows while there are no pins: a grey pin and a word on what pins are for.
Column {
    id: empty

    property real textScale: 1

    objectName: "emptyLibrary"
    spacing: 16

    MaterialIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "push_pin"
        size: 48
        color: "#D6D6D6"
    }
    Text {
        width: empty.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("empty_pin_text")
        color: "#757575"
        font.pixelSize: 15 * empty.textScale
    }
}
