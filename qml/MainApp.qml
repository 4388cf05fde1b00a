pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core
import "pages/home"

ApplicationWindow {
    id: window

    width: 1100
    height: 760
    minimumWidth: 360
    minimumHeight: 480
    visible: true
    title: qsTr("app_name")

    // Text grows by half on wide windows.
    readonly property real textScale: TextScaling.factor(width)

    LayoutMirroring.enabled: L10n.rightToLeft
    LayoutMirroring.childrenInherit: true

    Material.theme: Material.Light
    Material.primary: "#529054"
    Material.accent: "#437545"

    font.pixelSize: 14 * textScale

    Home {
        anchors.fill: parent
        textScale: window.textScale
    }
}
