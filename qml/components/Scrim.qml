pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// The dim behind a modal popup, dialog or sheet, one colour for all of them: the style's
// own dim is a light wash in its dark theme, which greys the page instead of darkening it.
//
//     Popup { modal: true; Overlay.modal: Scrim {} }
Rectangle {
    objectName: "scrim"
    color: ThemeProvider.colors.scrim

    Behavior on opacity {
        NumberAnimation {
            duration: 150
        }
    }
}
