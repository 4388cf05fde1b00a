pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core

// Every key the app answers, grouped by where it works (F1 or Ctrl+/ opens it anywhere).
Dialog {
    id: sheet

    readonly property AppColors colors: ThemeProvider.colors
    readonly property real windowWidth: parent ? parent.width : 800
    readonly property real windowHeight: parent ? parent.height : 600

    objectName: "shortcutSheet"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(560, windowWidth - 32)
    height: Math.min(implicitHeight, windowHeight - 32)
    modal: true
    Overlay.modal: Scrim {}
    focus: true
    padding: 0
    topPadding: 8
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: qsTr("shortcuts_title")

    // A plain rectangle: the style's shadow is an effect the software renderer skips.
    background: Rectangle {
        color: sheet.colors.background
        radius: 8
    }
    header: Text {
        padding: 20
        bottomPadding: 8
        text: sheet.title
        color: sheet.colors.generalText
        font.pixelSize: 20
        font.weight: Font.DemiBold
    }

    // Its own keys scroll it by id, so this contentItem is made at once (the style's
    // default one is still skipped).
    contentItem: ListView { // qmllint disable deferred-property-id
        id: list
        objectName: "shortcutList"
        implicitHeight: contentHeight
        clip: true
        focus: true
        boundsBehavior: Flickable.StopAtBounds
        model: KeyboardShortcuts {}
        delegate: Column {
            id: row
            required property string groupKey
            required property bool startsGroup
            required property string keys
            required property string labelKey
            width: ListView.view.width

            Text {
                visible: row.startsGroup
                width: parent.width
                leftPadding: 20
                topPadding: 12
                bottomPadding: 4
                text: qsTr(row.groupKey)
                color: sheet.colors.accentText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
            }
            Item {
                width: parent.width
                height: Math.max(keysText.implicitHeight, label.implicitHeight) + 12

                Text {
                    id: keysText
                    x: 20
                    width: parent.width * 0.38 - 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.keys
                    wrapMode: Text.Wrap
                    color: sheet.colors.generalText
                    font.family: "monospace"
                    font.pixelSize: 13
                }
                Text {
                    id: label
                    x: parent.width * 0.38 + 8
                    width: parent.width - x - 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr(row.labelKey)
                    wrapMode: Text.Wrap
                    color: sheet.colors.generalText
                    font.pixelSize: 14
                }
            }
        }
        ScrollBar.vertical: ScrollBar {}

        Keys.onUpPressed: list.contentY = Math.max(list.originY, list.contentY - 40)
        Keys.onDownPressed: list.contentY = Math.min(list.originY + Math.max(0, list.contentHeight - list.height),
                                                     list.contentY + 40)
    }

    footer: Item {
        implicitHeight: 52
        AppButton {
            objectName: "closeShortcuts"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("close")
            flat: true
            onClicked: sheet.close()
        }
    }
}
