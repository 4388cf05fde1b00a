pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A push button in the Material look, drawn with plain rectangles: filled with the accent
// colour when highlighted, only its label when flat, a tint of the label's colour while
// hovered or pressed, and a ring while it has the keyboard focus (Enter presses it, as Space does). The style's own button
// draws its shadow with a layer effect, a shader that the software scene graph leaves
// out, and the button's fill with it (a white label on the dialog's white); this one
// draws the same with every renderer.
//
//     AppButton { text: qsTr("retry"); highlighted: true; Material.accent: colors.set2 }
Button {
    id: control

    // Label colour: white on the accent fill, the accent on a flat highlighted button,
    // the foreground otherwise, and the hint grey when disabled.
    readonly property color labelColor: !enabled ? Material.hintTextColor
                                                 : flat && highlighted ? Material.accentColor
                                                 : highlighted ? Material.primaryHighlightedTextColor
                                                 : Material.foreground

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    topInset: 6
    bottomInset: 6
    padding: 12
    horizontalPadding: 16

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: control.Material.buttonHeight
        radius: 4
        color: control.flat ? "transparent"
                            : !control.enabled ? control.Material.buttonDisabledColor
                            : control.highlighted ? control.Material.accentColor
                            : control.Material.buttonColor

        // Hovered and pressed: the label's colour laid thinly over the fill.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: control.labelColor
            opacity: !control.enabled ? 0 : control.down ? 0.16 : control.hovered ? 0.08 : 0
        }

        // Focus from the keyboard: a ring just outside the button.
        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            visible: control.visualFocus
            color: "transparent"
            border.width: 2
            border.color: control.Material.foreground
        }
    }
}
