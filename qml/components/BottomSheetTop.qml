pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// The head of a sheet: a small grey grab handle above a centred title, with a soft
// shadow under it when the content has scrolled beneath (raised).
Item {
    id: top

    property string title: ""
    property bool raised: false
    property real textScale: 1

    implicitHeight: column.implicitHeight + 12

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        spacing: 8

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 4
            radius: 2
            color: "#BDBDBD"
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: top.title.length > 0
            text: top.title
            color: ThemeProvider.colors.generalText
            font.pixelSize: 16 * top.textScale
            font.weight: Font.DemiBold
        }
    }

    // A gradient rather than an elevation effect: it draws on every scene graph backend.
    Rectangle {
        visible: top.raised
        anchors.top: parent.bottom
        width: parent.width
        height: 6
        gradient: Gradient {
            GradientStop { position: 0; color: "#33000000" }
            GradientStop { position: 1; color: "#00000000" }
        }
    }
}
