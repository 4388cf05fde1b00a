pragma ComponentBehavior: Bound
import QtQuick

// A standard icon from the Material Icons font, named by its ligature ("home", "search", ...).
Text {
    property string name
    property real size: 24

    text: name
    font.family: "Material Icons"
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}
