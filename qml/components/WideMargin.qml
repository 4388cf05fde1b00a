pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// The right margin of a reading view on wide windows: keeps the reading column
// readable, with a thin rule at its edge.
Item {
    readonly property AppColors colors: ThemeProvider.colors

    Rectangle {
        width: 1
        height: parent.height
        color: Qt.rgba(parent.colors.generalText.r, parent.colors.generalText.g, parent.colors.generalText.b, 0.1)
    }
}
