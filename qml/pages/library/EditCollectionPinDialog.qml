pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// Renames and recolours a pin or a collection, or deletes it after asking. "Save" stores
// a copy of the folder; the library shows the change once it is stored. A blank name
// saves nothing.
Drawer {
    id: sheet

    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(parent ? parent.width : 0)
    readonly property alias folder: folder
    readonly property alias chooser: chooser
    readonly property alias confirm: confirm

    function openFor(folderId: string) {
        folder.folderId = folderId
        chooser.name = folder.title
        chooser.chosenColor = folder.colorIndex
        chooser.tickedColor = folder.colorIndex
        open()
    }
    function save() {
        if (chooser.name.trim().length === 0)
            return
        BookmarkProvider.updateFolder(folder.folderId, chooser.name, chooser.chosenColor)
        close()
    }

    objectName: "editCollectionPinDialog"
    parent: Overlay.overlay
    edge: Qt.BottomEdge
    width: parent ? Math.min(parent.width, 560) : 0
    x: parent ? (parent.width - width) / 2 : 0
    height: Math.min(content.implicitHeight + 8, parent ? parent.height * 0.9 : 0)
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

    BookmarkFolderState {
        id: folder
        provider: BookmarkProvider
    }

    onOpened: chooser.field.forceActiveFocus()

    contentItem: Column { // qmllint disable deferred-property-id
        id: content
        padding: 16
        spacing: 12

        BottomSheetTop {
            width: parent.width - 32
            title: folder.type === "p" ? qsTr("edit_pin") : qsTr("edit_collection")
            textScale: sheet.textScale
        }

        TextFieldWithChooseColor {
            id: chooser
            width: parent.width - 32
            placeholder: qsTr("folder_name")
            textScale: sheet.textScale
            onAccepted: sheet.save()
        }

        AyahListItemLayout {
            objectName: "deleteFolderRow"
            width: parent.width - 32
            label: folder.type === "p" ? qsTr("delete_pin") : qsTr("delete_collection")
            icon: "delete"
            iconColor: sheet.colors.deleteColor
            textColor: sheet.colors.deleteColor
            textScale: sheet.textScale
            onActivated: {
                sheet.close()
                confirm.open()
            }
        }

        BottomSheetBottom {
            width: parent.width - 32
            actionLabel: qsTr("save")
            textScale: sheet.textScale
            onCancelled: sheet.close()
            onAccepted: sheet.save()
        }
    }

    // Asked before a folder and its verses go; it cannot be undone.
    Dialog {
        id: confirm
        objectName: "deleteFolderConfirm"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 360, 420)
        modal: true
        padding: 0
        Overlay.modal: Scrim {
            wholeWindow: true
        }
        background: Rectangle {
            color: sheet.colors.dialog
            radius: 32
        }
        onOpened: cancelDelete.forceActiveFocus()

        contentItem: Column { // qmllint disable deferred-property-id
            Text {
                width: parent.width
                topPadding: 24
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("remove_this")
                color: sheet.colors.generalText
                font.pixelSize: 18 * sheet.textScale
                font.weight: Font.Bold
            }
            Text {
                width: parent.width
                padding: 24
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                text: folder.type === "c" ? qsTr("remove_collection") : qsTr("remove_pin")
                color: sheet.colors.generalText
                font.pixelSize: 14 * sheet.textScale
            }
            Rectangle {
                width: parent.width
                height: 1
                color: sheet.colors.textFieldBorder
            }
            Row {
                width: parent.width
                height: 52
                Button {
                    id: confirmDelete
                    objectName: "confirmDelete"
                    width: (parent.width - 1) / 2
                    height: parent.height
                    flat: true
                    text: qsTr("delete")
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    contentItem: Text {
                        text: confirmDelete.text
                        color: sheet.colors.deleteColor
                        font.pixelSize: 14 * sheet.textScale
                        font.weight: Font.Bold
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        color: confirmDelete.hovered || confirmDelete.visualFocus ? sheet.colors.hoverTint : "transparent"
                        radius: 16
                    }
                    onClicked: {
                        confirm.close()
                        BookmarkProvider.deleteFolder(folder.folderId)
                    }
                }
                Rectangle {
                    width: 1
                    height: parent.height
                    color: sheet.colors.textFieldBorder
                }
                Button {
                    id: cancelDelete
                    objectName: "cancelDelete"
                    width: (parent.width - 1) / 2
                    height: parent.height
                    flat: true
                    text: qsTr("cancel")
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    contentItem: Text {
                        text: cancelDelete.text
                        color: sheet.colors.generalText
                        font.pixelSize: 14 * sheet.textScale
                        font.weight: Font.Bold
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        color: cancelDelete.hovered || cancelDelete.visualFocus ? sheet.colors.hoverTint : "transparent"
                        radius: 16
                    }
                    onClicked: confirm.close()
                }
            }
        }
    }
}
