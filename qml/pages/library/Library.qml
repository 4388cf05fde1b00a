pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Quran.Core
import Quran.Ui

// The library area: the collections (with "Last Read") and the pins on two tabs, the tab
// kept for the run; the app bar's menu exports the whole library to a file and imports
// one back. A library file found damaged at start is said here until dismissed.
Page {
    id: library

    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(Window.width)
    readonly property alias collections: collections
    readonly property alias pins: pins
    readonly property alias editDialog: editLoader
    readonly property alias backupMenu: backupMenu

    function chooseTab(index: int) {
        BookmarkProvider.tabIndex = index
    }
    function edit(folderId: string) {
        editLoader.active = true
        const dialog = editLoader.item as EditCollectionPinDialog
        dialog.openFor(folderId)
    }

    objectName: "library"
    focus: true
    background: Rectangle {
        color: library.colors.pageBackground
    }

    // What another program (quran-cli) wrote meanwhile shows when the area comes back.
    onVisibleChanged: if (visible && BookmarkProvider.loaded)
        BookmarkProvider.reload()

    header: Rectangle {
        implicitHeight: 56
        color: library.colors.appPrimary
        Text {
            objectName: "title"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: menuButton.left
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            text: qsTr("menu_library")
            color: "white"
            elide: Text.ElideRight
            font.pixelSize: 18 * library.textScale
            font.weight: Font.DemiBold
        }
        IconButton {
            id: menuButton
            objectName: "backupMenuButton"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            iconName: "more_vert"
            iconColor: "white"
            toolTip: qsTr("library_backup")
            onClicked: backupMenu.popup(menuButton, 0, menuButton.height)
        }
    }

    Menu {
        id: backupMenu
        objectName: "backupMenu"
        background: Rectangle {
            implicitWidth: 260
            color: library.colors.background
            border.width: 1
            border.color: library.colors.textFieldBorder
            radius: 6
        }
        MenuItem {
            objectName: "exportLibrary"
            text: qsTr("library_export")
            onTriggered: exportDialog.open()
        }
        MenuItem {
            objectName: "importLibrary"
            text: qsTr("library_import")
            onTriggered: importDialog.open()
        }
    }

    FileDialog {
        id: exportDialog
        fileMode: FileDialog.SaveFile
        defaultSuffix: "json"
        nameFilters: [qsTr("library_backup_files") + " (*.json)"]
        onAccepted: BookmarkProvider.exportTo(selectedFile)
    }
    FileDialog {
        id: importDialog
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("library_backup_files") + " (*.json)", qsTr("library_all_files") + " (*)"]
        onAccepted: BookmarkProvider.importFrom(selectedFile)
    }

    Connections {
        target: BookmarkProvider
        function onBackupFinished(ok: bool, message: string) {
            notice.show(message)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The damaged file kept aside, said until the reader has seen it.
        Rectangle {
            objectName: "recoveryBanner"
            Layout.fillWidth: true
            visible: BookmarkProvider.recoveryNotice.length > 0 || BookmarkProvider.error.length > 0
            implicitHeight: visible ? bannerText.implicitHeight + 24 : 0
            color: library.colors.warningBackground
            Text {
                id: bannerText
                anchors.left: parent.left
                anchors.right: dismiss.left
                anchors.margins: 12
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: BookmarkProvider.error.length > 0 ? BookmarkProvider.error : BookmarkProvider.recoveryNotice
                color: library.colors.warningText
                font.pixelSize: 14 * library.textScale
            }
            IconButton {
                id: dismiss
                objectName: "dismissRecovery"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                visible: BookmarkProvider.error.length === 0
                iconName: "close"
                iconColor: library.colors.warningText
                toolTip: qsTr("corpus_close")
                onClicked: BookmarkProvider.dismissRecoveryNotice()
            }
        }

        // The two tabs on a pill band.
        Rectangle {
            objectName: "libraryTabs"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.bottomMargin: 4
            implicitWidth: tabRow.implicitWidth + 8
            implicitHeight: tabRow.implicitHeight + 8
            radius: height / 2
            color: library.colors.cellOnHighlight

            Row {
                id: tabRow
                anchors.centerIn: parent
                Repeater {
                    // Fixed texts: the tabs are named so in every language.
                    model: ["Collections", "Pins"]
                    AbstractButton {
                        id: tabButton
                        required property string modelData
                        required property int index
                        objectName: "libraryTab" + index
                        implicitWidth: Math.max(120, tabItem.implicitWidth)
                        implicitHeight: tabItem.implicitHeight
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: modelData
                        Accessible.role: Accessible.PageTab
                        onClicked: library.chooseTab(index)
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        TabItem {
                            id: tabItem
                            anchors.fill: parent
                            text: tabButton.modelData
                            selected: BookmarkProvider.tabIndex === tabButton.index
                            textScale: library.textScale
                        }
                        Rectangle {
                            anchors.fill: parent
                            visible: tabButton.visualFocus
                            radius: height / 2
                            color: "transparent"
                            border.width: 2
                            border.color: library.colors.generalText
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                anchors.centerIn: parent
                running: !BookmarkProvider.loaded
                visible: running
            }

            StackLayout {
                // The reading column's width on wide windows, the whole width on narrow ones.
                width: Math.min(parent.width, 880)
                height: parent.height
                anchors.horizontalCenter: parent.horizontalCenter
                visible: BookmarkProvider.loaded
                currentIndex: BookmarkProvider.tabIndex

                LibraryListView {
                    id: collections
                    objectName: "collectionsTab"
                    type: "c"
                    textScale: library.textScale
                    focus: BookmarkProvider.tabIndex === 0
                    onEditRequested: id => library.edit(id)
                    onToast: text => notice.show(text)
                }
                LibraryListView {
                    id: pins
                    objectName: "pinsTab"
                    type: "p"
                    textScale: library.textScale
                    focus: BookmarkProvider.tabIndex === 1
                    onEditRequested: id => library.edit(id)
                    onToast: text => notice.show(text)
                }
            }
        }
    }

    // The folder's edit sheet, made the first time it is asked for.
    Loader {
        id: editLoader
        active: false
        source: "EditCollectionPinDialog.qml"
    }

    Notice {
        id: notice
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        duration: 4000
    }
}
