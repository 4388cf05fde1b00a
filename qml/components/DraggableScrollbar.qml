pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// A thumb at the right edge of a long list that follows its scrolling and, when dragged,
// makes the list jump to the item under it. It fades out while the list rests; pointing
// at its track brings it back, and it can be grabbed at its place even while hidden.
// Anchor it over the list it serves.
Item {
    id: root

    property var list
    property color color: "#9e9e9e"
    property real thumbHeight: 48
    readonly property real thumbWidth: 20
    readonly property alias scrollState: scrollState
    readonly property alias thumb: thumb

    function listPixels() {
        return list ? list.contentY - list.originY : 0
    }
    function listMaxExtent() {
        return list ? Math.max(0, list.contentHeight - list.height) : 0
    }

    DraggableScrollbarState {
        id: scrollState
        barHeight: root.height
        thumbHeight: root.thumbHeight
        itemCount: root.list ? root.list.count : 0
    }

    onListChanged: scrollState.resetPosition(listPixels())
    Component.onCompleted: scrollState.resetPosition(listPixels())

    Connections {
        target: root.list
        function onContentYChanged() {
            scrollState.scrolledTo(root.listPixels(), 0, root.listMaxExtent())
        }
        function onVerticalOvershootChanged() {
            if (root.list.verticalOvershoot !== 0)
                scrollState.onOverscroll()
        }
    }

    Item {
        id: thumb

        // 0 hidden … 1 shown; the thumb fades and slides in from the right edge with it.
        property real progress: scrollState.thumbShown ? 1 : 0

        width: root.thumbWidth
        height: root.thumbHeight
        x: root.width - width + (1 - progress) * width
        y: scrollState.barOffset
        opacity: progress
        visible: progress > 0

        Behavior on progress {
            NumberAnimation {
                duration: 300
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
            }
        }

        // A rounded thumb with an up chevron above its centre and a down chevron below it,
        // both cut out of the fill.
        Canvas {
            id: shape
            anchors.fill: parent
            property color fill: root.color
            onFillChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                const w = width
                const h = height
                const r = w / 2
                ctx.reset()
                ctx.globalCompositeOperation = "source-over"
                ctx.fillStyle = fill
                ctx.beginPath()
                ctx.roundedRect(0, 0, w, h, r, r)
                ctx.fill()

                const x0 = (w - 8) / 2
                const y1 = h / 2 - 4
                const y2 = h / 2 + 4
                ctx.globalCompositeOperation = "destination-out"
                ctx.fillStyle = "black"
                ctx.beginPath()
                ctx.moveTo(x0, y1)
                ctx.lineTo(x0 + 4, y1 - 4)
                ctx.lineTo(x0 + 8, y1)
                ctx.lineTo(x0 + 8, y1 + 1)
                ctx.lineTo(x0 + 4, y1 - 3)
                ctx.lineTo(x0, y1 + 1)
                ctx.closePath()
                ctx.moveTo(x0 + 8, y2)
                ctx.lineTo(x0 + 4, y2 + 4)
                ctx.lineTo(x0, y2)
                ctx.lineTo(x0, y2 - 1)
                ctx.lineTo(x0 + 4, y2 + 3)
                ctx.lineTo(x0 + 8, y2 - 1)
                ctx.closePath()
                ctx.fill()
            }
        }
    }

    // The thumb's track, shown or not: hovering it shows the thumb, a press on the thumb's
    // place drags it, and any other press goes on to the list beneath.
    MouseArea {
        id: track
        objectName: "scrollbarTrack"
        x: root.width - width
        width: root.thumbWidth
        height: root.height
        enabled: root.listMaxExtent() > 0
        hoverEnabled: true
        preventStealing: true
        property real lastY: 0

        onContainsMouseChanged: scrollState.trackHovered = containsMouse
        onEnabledChanged: if (!enabled) scrollState.trackHovered = false
        onPressed: mouse => {
            if (!scrollState.isOnThumb(mouse.y)) {
                mouse.accepted = false
                return
            }
            lastY = mouse.y
            scrollState.dragStart()
        }
        onPositionChanged: mouse => {
            if (!pressed)
                return
            const dy = mouse.y - lastY
            lastY = mouse.y
            const index = scrollState.dragUpdate(dy, root.listPixels())
            if (root.list && root.list.count > 0)
                root.list.positionViewAtIndex(index, ListView.Beginning)
        }
        onReleased: scrollState.dragEnd()
        onCanceled: scrollState.dragEnd()
    }
}
