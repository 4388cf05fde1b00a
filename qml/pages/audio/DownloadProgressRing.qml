pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core

// A download under way: a ring that fills with its progress, or a spinner while the size
// is not known yet. Painted on a canvas, which every scene graph draws.
Item {
    id: ring

    property real progress: 0
    property color color: ThemeProvider.colors.accentText

    implicitWidth: 28
    implicitHeight: 28

    BusyIndicator {
        anchors.fill: parent
        running: ring.visible && ring.progress <= 0
        visible: running
        Material.accent: ring.color
    }
    Canvas {
        id: canvas
        anchors.fill: parent
        visible: ring.progress > 0
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const r = Math.min(width, height) / 2 - 2
            ctx.lineWidth = 3
            ctx.strokeStyle = Qt.rgba(ring.color.r, ring.color.g, ring.color.b, 0.25)
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
            ctx.stroke()
            ctx.strokeStyle = ring.color
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * Math.min(ring.progress, 1))
            ctx.stroke()
        }
    }
    onProgressChanged: canvas.requestPaint()
    onColorChanged: canvas.requestPaint()
}
