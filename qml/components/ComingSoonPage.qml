pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// Placeholder for an area whose content is still to come.
Item {
    Text {
        anchors.centerIn: parent
        text: qsTr("coming_soon")
        color: ThemeProvider.colors.generalText
        font.pixelSize: 16 * TextScaling.factor(Window.width)
    }
}
