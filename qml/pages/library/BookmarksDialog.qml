pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core
import Quran.Ui

// Keeps a verse in folders or takes it out: a tick per pin and collection, shown the
// moment it changes. A pin holds one verse, so ticking one closes the sheet (its undo is
// offered over the screen below). "Create new" makes a folder for the verse.
Drawer {
    id: sheet

    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(parent ? parent.width : 0)
    readonly property alias rows: rows
    readonly property alias list: list
    // The ring on the row the keys reached shows once the keys are used.
    property bool keyboardUsed: false

    signal createRequested(int sura, int ayah, int mode)

    function openFor(sura: int, ayah: int, mode: int) {
        rows.sura = sura
        rows.ayah = ayah
        rows.mode = mode
        open()
    }
    function activate(row: int, kind: string) {
        if (kind === "create") {
            close()
            createRequested(rows.sura, rows.ayah, rows.mode)
        } else if (kind === "folder" && rows.toggle(row)) {
            close()
        }
    }

    objectName: "bookmarksDialog"
    parent: Overlay.overlay
    edge: Qt.BottomEdge
    width: parent ? Math.min(parent.width, 560) : 0
    x: parent ? (parent.width - width) / 2 : 0
    readonly property real maxHeight: parent ? parent.height * (parent.width > parent.height ? 0.86 : 0.6) : 0
    height: Math.min(maxHeight, top.implicitHeight + list.contentHeight + bottom.height + 48)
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

    BookmarkSheetModel {
        id: rows
        provider: BookmarkProvider
        localization: L10n
    }

    onOpened: {
        keyboardUsed = false
        list.currentIndex = 0
        list.forceActiveFocus()
    }

    contentItem: Item { // qmllint disable deferred-property-id
        BottomSheetTop {
            id: top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            title: qsTr("menu_bookmarks")
            raised: list.contentY > 0
            textScale: sheet.textScale
        }

        ListView {
            id: list
            objectName: "bookmarkSheetList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: top.bottom
            anchors.bottom: bottom.top
            anchors.bottomMargin: 8
            clip: true
            focus: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            model: rows
            ScrollBar.vertical: ScrollBar {
                interactive: true
            }
            Keys.onPressed: event => {
                sheet.keyboardUsed = true
                event.accepted = false
            }
            Keys.onReturnPressed: sheet.activate(currentIndex, rows.kindAt(currentIndex))
            Keys.onEnterPressed: sheet.activate(currentIndex, rows.kindAt(currentIndex))
            Keys.onSpacePressed: sheet.activate(currentIndex, rows.kindAt(currentIndex))

            delegate: SheetRow {
                width: ListView.view.width
            }
        }

        BottomSheetBottom {
            id: bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
            actionLabel: qsTr("done")
            textScale: sheet.textScale
            onCancelled: sheet.close()
            onAccepted: sheet.close()
        }
    }

    component SheetRow: AbstractButton {
        id: row
        required property int index
        required property string kind
        required property string title
        required property string folderIcon
        required property color folderColor
        required property bool holdsVerse

        objectName: kind + index
        implicitHeight: kind === "header" ? 36 : kind === "hint" ? hint.implicitHeight + 8 : 48
        enabled: kind === "create" || kind === "folder"
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        Accessible.role: kind === "folder" ? Accessible.CheckBox : Accessible.Button
        Accessible.name: title
        Accessible.checked: holdsVerse
        onClicked: sheet.activate(index, kind)

        background: Rectangle {
            color: row.hovered && row.enabled ? sheet.colors.hoverTint : "transparent"
            border.width: row.ListView.isCurrentItem && list.activeFocus && sheet.keyboardUsed && row.enabled ? 2 : 0
            border.color: sheet.colors.generalText
            radius: 4
        }
        contentItem: Item { // qmllint disable deferred-property-id
            // The row that makes a new folder.
            Row {
                visible: row.kind === "create"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                MaterialIcon {
                    name: "add"
                    color: sheet.colors.appPrimary
                    size: 24
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.title
                    color: sheet.colors.appPrimary
                    font.pixelSize: 15 * sheet.textScale
                    font.weight: Font.Bold
                }
            }
            Text {
                visible: row.kind === "header"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4
                text: row.title
                color: sheet.colors.generalText
                font.pixelSize: 14 * sheet.textScale
                font.weight: Font.Bold
            }
            Text {
                id: hint
                visible: row.kind === "hint"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
                text: row.title
                color: sheet.colors.folderIntroIcon
                font.pixelSize: 14 * sheet.textScale
            }
            Row {
                visible: row.kind === "folder"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                CheckBox {
                    objectName: "folderCheck"
                    anchors.verticalCenter: parent.verticalCenter
                    checked: row.holdsVerse
                    focusPolicy: Qt.NoFocus
                    Material.accent: sheet.colors.isDark ? sheet.colors.set2 : sheet.colors.appPrimary
                    // The model decides: the box shows what the library holds.
                    onToggled: {
                        checked = Qt.binding(() => row.holdsVerse)
                        sheet.activate(row.index, row.kind)
                    }
                }
                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: row.folderIcon
                    color: row.folderColor
                    size: 22
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 100
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: row.title
                    color: sheet.colors.generalText
                    font.pixelSize: 15 * sheet.textScale
                }
            }
        }
    }
}
