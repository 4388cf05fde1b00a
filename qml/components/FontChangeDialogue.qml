pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quran.Core

// The script and font sheet: two script buttons above one row per font with a sample of
// it. Only the fonts of the script chosen in the sheet can be picked; picking one stores
// script and font and switches the text (FontSheetState). The samples, and so the font
// files, are loaded only while the sheet is open.
//
//     FontChangeDialogue { id: fonts }   ...   fonts.showFontChangeDialogue()
Popup {
    id: sheet

    readonly property alias state: fontState
    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(parent ? parent.width : 800)

    function showFontChangeDialogue() {
        open()
    }

    parent: Overlay.overlay
    width: parent ? parent.width : 400
    height: parent ? parent.height * 0.8 : 400
    y: parent ? parent.height - height : 0
    modal: true
    Overlay.modal: Scrim {}
    focus: true
    padding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    enter: Transition {
        NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 0; duration: 200; easing.type: Easing.OutCubic }
    }

    background: Rectangle {
        color: sheet.colors.background
        radius: 16
        // Square off the bottom corners.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    onAboutToShow: fontState.reset()

    FontSheetState {
        id: fontState
        dataProvider: DataProvider
        analytics: Analytics
        userData: UserDataProvider
        onApplied: sheet.close()
    }

    component ScriptButton: AbstractButton {
        id: scriptButton
        required property int script
        readonly property bool chosen: fontState.script === script
        Layout.fillWidth: true
        implicitHeight: 44
        focusPolicy: Qt.StrongFocus
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Accessible.name: text
        onClicked: fontState.chooseScript(script)
        background: Rectangle {
            radius: 6
            color: scriptButton.chosen ? sheet.colors.set2 : "transparent"
            border.width: scriptButton.visualFocus ? 2 : 1
            border.color: scriptButton.visualFocus ? sheet.colors.generalText
                                                   : scriptButton.chosen ? sheet.colors.set2 : sheet.colors.textFieldBorder
        }
        contentItem: Text {
            text: scriptButton.text
            color: scriptButton.chosen ? "white" : scriptButton.enabled ? sheet.colors.generalText : sheet.colors.disabled
            font.pixelSize: 14 * sheet.textScale
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    // Deferred all the same: Qt 6.4's linter counts the id of the font rows, which
    // belongs to the delegate, not to this item.
    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ScriptButton {
                objectName: "uthmaniButton"
                script: 0
                text: "Uthmani/Madani"
            }
            ScriptButton {
                objectName: "indoPakButton"
                script: 1
                text: "IndoPak/Asian (Beta)"
                enabled: fontState.indoPakAvailable
            }
        }
        Text {
            objectName: "indoPakMissing"
            visible: !fontState.indoPakAvailable
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: "IndoPak text not installed"
            color: sheet.colors.disabled
            font.pixelSize: 12 * sheet.textScale
        }

        ListView {
            objectName: "fontList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // The samples load their font files, so they exist only while the sheet is open.
            model: sheet.visible ? fontState.fonts : []
            delegate: RadioDelegate {
                id: fontRow
                required property var modelData
                required property int index
                objectName: "fontRow" + index
                width: ListView.view.width
                // The label is drawn below; the text places the indicator at the row's end.
                text: modelData.name
                enabled: modelData.enabled
                checked: modelData.selected
                autoExclusive: false
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                Material.accent: sheet.colors.set2
                onClicked: {
                    if (!fontState.chooseFont(modelData.family))
                        checked = Qt.binding(() => fontRow.modelData.selected)
                }

                contentItem: RowLayout {
                    spacing: 16
                    Text {
                        Layout.fillWidth: true
                        text: fontRow.modelData.name
                        color: fontRow.enabled ? sheet.colors.generalText : sheet.colors.disabled
                        font.pixelSize: 14 * sheet.textScale
                        elide: Text.ElideRight
                    }
                    Text {
                        text: "\u0628\u0650\u0633\u0652\u0645\u0650 \u0671\u0644\u0644\u0651\u064E\u0647\u0650"
                        color: fontRow.enabled ? sheet.colors.generalText : sheet.colors.disabled
                        font.family: Fonts.family(fontRow.modelData.family)
                        font.pixelSize: 24 * sheet.textScale
                        textFormat: Text.PlainText
                    }
                    // Room for the radio indicator at the end of the row.
                    Item {
                        Layout.preferredWidth: fontRow.indicator ? fontRow.indicator.width + 8 : 0
                    }
                }
            }
        }
    }
}
