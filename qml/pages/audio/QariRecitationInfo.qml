pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core
import Quran.Ui

// What the tags of the reciters mean: the recitation styles, each named above a line on
// it, and a button that closes the dialog (Escape closes it too).
//
//     QariRecitationInfo { id: styles }   ...   styles.show()
Dialog {
    id: dialog

    readonly property AppColors colors: ThemeProvider.colors
    readonly property real windowWidth: parent ? parent.width : 800
    readonly property real textScale: TextScaling.factor(windowWidth)

    function show() {
        open()
    }

    objectName: "qariRecitationInfo"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(windowWidth * 0.7, 640)
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    modal: true
    Overlay.modal: Scrim {}
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: doneButton.forceActiveFocus(Qt.TabFocusReason)

    background: Rectangle {
        color: dialog.colors.background
        radius: 30
    }

    // The button takes the keyboard when the dialog opens, so this contentItem is made at
    // once rather than deferred; that costs nothing, as the style's default one is still
    // skipped.
    contentItem: Flickable { // qmllint disable deferred-property-id
        implicitHeight: body.implicitHeight
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: body
            width: parent.width
            spacing: 14
            // Room for the button's focus ring, which the clipping list would cut.
            bottomPadding: 4

            Text {
                objectName: "recitationsTitle"
                width: parent.width
                text: qsTr("recitations")
                color: dialog.colors.generalText
                font.pixelSize: 20 * dialog.textScale
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
            Repeater {
                model: [
                    { "title": qsTr("text_mujawwad"), "detail": qsTr("mujawwad_detail") },
                    { "title": qsTr("text_murattal"), "detail": qsTr("murattal_detail") },
                    { "title": qsTr("text_muallim"), "detail": qsTr("muallim_detail") },
                    { "title": qsTr("pref_translation"), "detail": qsTr("trans_detail") },
                    { "title": qsTr("text_wbw"), "detail": qsTr("wbw_detail") }
                ]
                delegate: Column {
                    id: entry
                    required property var modelData
                    width: body.width
                    spacing: 2
                    Text {
                        width: parent.width
                        text: entry.modelData.title
                        color: dialog.colors.accentText
                        font.pixelSize: 15 * dialog.textScale
                        font.weight: Font.DemiBold
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                    }
                    Text {
                        width: parent.width
                        text: entry.modelData.detail
                        color: dialog.colors.generalText
                        font.pixelSize: 14 * dialog.textScale
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: dialog.colors.textFieldBorder
            }
            AppButton {
                id: doneButton
                objectName: "recitationsDone"
                anchors.right: parent.right
                anchors.rightMargin: 4
                flat: true
                highlighted: true
                text: qsTr("done_tut")
                Material.accent: dialog.colors.accentText
                font.pixelSize: 14 * dialog.textScale
                onClicked: dialog.close()
            }
        }
    }
}
