pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// The dim behind a modal popup, dialog or sheet, one colour for all of them: the style's
// own dim is a light wash in its dark theme, which greys the page instead of darkening it.
//
//     Popup { modal: true; Overlay.modal: Scrim {} }
//
// A drawer puts its dim only along the strip beside it; wholeWindow reaches over the
// whole window from there, so a sheet narrower than the window leaves no side bright.
Rectangle {
    id: scrim

    property bool wholeWindow: false
    readonly property color dimColor: ThemeProvider.colors.scrim

    objectName: "scrim"
    color: wholeWindow ? "transparent" : dimColor

    Rectangle {
        visible: scrim.wholeWindow
        x: -scrim.x
        y: -scrim.y
        width: scrim.parent ? scrim.parent.width : 0
        height: scrim.parent ? scrim.parent.height : 0
        color: scrim.dimColor
    }

    Behavior on opacity {
        NumberAnimation {
            duration: 150
        }
    }
}
