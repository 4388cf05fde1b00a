import QtQuick
import Quran.Core

// Placeholder for an area whose content is still to come.
Item {
    Text {
        anchors.centerIn: parent
        text: "Coming Soon"
        color: ThemeProvider.colors.generalText
        font.pixelSize: 16 * TextScaling.factor(Window.width)
    }
}
