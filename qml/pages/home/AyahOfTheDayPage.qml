pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// The verse-of-the-day area: an app bar over a placeholder.
Page {
    id: daily

    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(Window.width)

    background: Rectangle {
        color: daily.colors.pageBackground
    }
    header: Rectangle {
        implicitHeight: 56
        color: daily.colors.appPrimary
        Text {
            anchors.centerIn: parent
            text: qsTr("menu_day_ayah")
            color: "white"
            font.pixelSize: 18 * daily.textScale
            font.weight: Font.DemiBold
        }
    }

    ComingSoonPage {
        anchors.fill: parent
    }
}
