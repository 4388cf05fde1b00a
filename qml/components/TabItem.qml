pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// A pill-shaped tab label, as the sura list's segments show them.
Item {
    id: tab

    property string text
    // The chosen segment sits on a pill of the page's background.
    property bool selected: false
    // Text grows by half on wide windows, like all text of the app.
    property real textScale: TextScaling.factor(Window.width)
    readonly property AppColors colors: ThemeProvider.colors

    implicitWidth: Math.max(96, label.implicitWidth + 24)
    implicitHeight: Math.max(32, label.implicitHeight + 8)

    Rectangle {
        anchors.fill: parent
        radius: 70
        color: tab.selected ? tab.colors.background : "transparent"
    }

    Text {
        id: label
        anchors.fill: parent
        text: tab.text
        color: tab.colors.generalText
        font.pixelSize: 14 * tab.textScale
        font.letterSpacing: 1.5
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
