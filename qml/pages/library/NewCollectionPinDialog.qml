pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core
import Quran.Ui

// Makes a pin or a collection and keeps the verse it was opened for in it: the name, the
// colour, and the kind of folder, each explained. "Create & Add" (or Enter in the name)
// does nothing while the name is blank.
Drawer {
    id: sheet

    property int sura: 0
    property int ayah: 0
    property int mode: 1
    property string folderType: "c"

    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(parent ? parent.width : 0)
    readonly property alias chooser: chooser

    function openFor(suraNumber: int, ayahNumber: int, viewMode: int) {
        sura = suraNumber
        ayah = ayahNumber
        mode = viewMode
        folderType = "c"
        chooser.name = ""
        chooser.chosenColor = 0
        chooser.tickedColor = 0
        open()
    }
    function create() {
        if (chooser.name.trim().length === 0)
            return
        BookmarkProvider.createFolder(chooser.name, folderType, chooser.chosenColor, sura, ayah, mode)
        close()
    }

    objectName: "newCollectionPinDialog"
    parent: Overlay.overlay
    edge: Qt.BottomEdge
    width: parent ? Math.min(parent.width, 560) : 0
    x: parent ? (parent.width - width) / 2 : 0
    height: Math.min(flick.contentHeight + bottom.height + 40, parent ? parent.height * 0.92 : 0)
    modal: true
    interactive: opened
    dim: true
    Overlay.modal: Scrim {
        wholeWindow: true
    }
    background: Rectangle {
        color: sheet.colors.background
        radius: 12
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    onOpened: chooser.field.forceActiveFocus()

    component TypeChoice: AbstractButton {
        id: choice
        required property string type
        required property string glyphName
        required property string label
        required property string explanation
        width: parent ? parent.width : 0
        implicitHeight: Math.max(56, texts.implicitHeight + 16)
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.RadioButton
        Accessible.name: label
        Accessible.checked: sheet.folderType === type
        onClicked: sheet.folderType = type
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        background: Rectangle {
            radius: 6
            color: choice.hovered ? sheet.colors.hoverTint : "transparent"
            border.width: choice.visualFocus ? 2 : 0
            border.color: sheet.colors.generalText
        }
        contentItem: Item { // qmllint disable deferred-property-id
            RadioButton {
                id: radio
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                // The desktop gives the radio a little more room around it.
                leftPadding: 6
                rightPadding: 6
                scale: 1.5
                focusPolicy: Qt.NoFocus
                checked: sheet.folderType === choice.type
                // The theme's primary colour; on the dark themes it would vanish on the sheet.
                Material.accent: sheet.colors.isDark ? sheet.colors.set2 : sheet.colors.appPrimary
                onClicked: sheet.folderType = choice.type
            }
            MaterialIcon {
                id: glyph
                anchors.left: radio.right
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                name: choice.glyphName
                color: sheet.colors.folderIntroIcon
                size: 24
            }
            Column {
                id: texts
                anchors.left: glyph.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    text: choice.label
                    color: sheet.colors.generalText
                    font.pixelSize: 15 * sheet.textScale
                    font.weight: Font.Medium
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: choice.explanation
                    color: sheet.colors.secondaryText
                    font.pixelSize: 13 * sheet.textScale
                }
            }
        }
    }

    contentItem: Item { // qmllint disable deferred-property-id
        Flickable {
            id: flick
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: bottom.top
            anchors.margins: 16
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: flick.width
                spacing: 8

                BottomSheetTop {
                    width: parent.width
                    title: qsTr("create_new")
                    textScale: sheet.textScale
                }
                TextFieldWithChooseColor {
                    id: chooser
                    width: parent.width
                    placeholder: qsTr("hit_text")
                    textScale: sheet.textScale
                    onAccepted: sheet.create()
                }
                Text {
                    topPadding: 8
                    text: qsTr("choose_folder_type")
                    color: sheet.colors.generalText
                    font.pixelSize: 14 * sheet.textScale
                    font.weight: Font.Bold
                }
                TypeChoice {
                    objectName: "collectionChoice"
                    type: "c"
                    glyphName: "folder"
                    label: qsTr("collection")
                    explanation: qsTr("collection_introduction")
                }
                TypeChoice {
                    objectName: "pinChoice"
                    type: "p"
                    glyphName: "push_pin"
                    label: qsTr("pin")
                    explanation: qsTr("pin_introduction")
                }
            }
        }

        BottomSheetBottom {
            id: bottom
            objectName: "createBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            actionLabel: qsTr("create_add")
            textScale: sheet.textScale
            onCancelled: sheet.close()
            onAccepted: sheet.create()
        }
    }
}
