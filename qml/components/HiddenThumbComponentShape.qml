pragma ComponentBehavior: Bound
import QtQuick

// A slider thumb that takes no room and draws nothing, for a slider that shows only its
// track (a progress line): the reader still taps or drags along the track to move it.
//
//     Slider { handle: HiddenThumbComponentShape {} }
Item {
    implicitWidth: 0
    implicitHeight: 0
}
