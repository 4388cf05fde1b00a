pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core
import Quran.Ui

// The reciter chooser: a sheet from the bottom with the chosen reciter, every reciter on
// offer (check one; the settings button opens its downloads) and the save button. The
// list reloads from the server when pulled down, with the refresh button or F5. Closing
// the sheet without saving keeps the choice for this run only. The rules are
// ReciterChooserState's.
//
//     AudioManagerPage { id: reciters }   ...   reciters.show()
Popup {
    id: sheet

    readonly property alias state: chooser
    readonly property alias stylesDialog: styles
    readonly property AppColors colors: ThemeProvider.colors
    readonly property real windowWidth: parent ? parent.width : 800
    readonly property real textScale: TextScaling.factor(windowWidth)
    readonly property real maxWidth: 720

    function show() {
        chooser.load()
        open()
    }
    // Scrolls the list so that a row the keyboard reached is in view above the button.
    function reveal(row: Item) {
        const top = row.mapToItem(column, 0, 0).y
        const room = flick.height - saveButton.height - 24
        if (top < flick.contentY)
            flick.contentY = top
        else if (top + row.height > flick.contentY + room)
            flick.contentY = Math.min(top + row.height - room, Math.max(0, flick.contentHeight - flick.height))
    }

    objectName: "audioManagerSheet"
    parent: Overlay.overlay
    width: parent ? Math.min(parent.width, maxWidth) : 0
    height: parent ? parent.height * 0.8 : 480
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Scrim {}
    // The keyboard starts at the top, so Tab walks down the sheet.
    onOpened: content.forceActiveFocus(Qt.TabFocusReason)

    // It rises from the bottom edge like a drawer, but it is a popup: a drawer would take a
    // drag down on the list (the pull that refreshes it) to close the sheet.
    enter: Transition {
        NumberAnimation {
            property: "y"
            from: sheet.parent ? sheet.parent.height : 0
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    // Drawn without an elevation effect so the sheet also shows on the software scene graph.
    background: Rectangle {
        color: sheet.colors.background
        radius: 30
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    ReciterChooserState {
        id: chooser
        audioProvider: AudioProvider
        localization: L10n
        onNotice: text => notice.show(text)
    }
    QariRecitationInfo {
        id: styles
    }

    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        enabled: sheet.opened
        onActivated: chooser.refresh()
    }

    // Parts refer to each other by id, so this contentItem is made at once rather than
    // deferred; that costs nothing, as the style's default one is still skipped.
    contentItem: FocusScope { // qmllint disable deferred-property-id
        id: content

        Item {
            id: header
            objectName: "chooserHeader"
            anchors.left: parent.left
            anchors.right: parent.right
            height: 64 * sheet.textScale

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                width: 40
                height: 4
                radius: 2
                color: "#BDBDBD"
            }
            IconButton {
                id: refreshButton
                objectName: "refreshQaris"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                // Kept while the list reloads (a spinner in place of its icon), so the
                // keyboard's focus stays in the sheet and Escape still closes it.
                iconName: chooser.refreshing ? "" : "refresh"
                toolTip: qsTr("refresh")
                shortcutText: "F5"
                onClicked: chooser.refresh()
            }
            BusyIndicator {
                objectName: "refreshingQaris"
                anchors.centerIn: refreshButton
                width: 36
                height: 36
                running: chooser.refreshing
                visible: running
                Material.accent: sheet.colors.accentText
            }
            Text {
                objectName: "chooserTitle"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 4
                width: parent.width - 2 * 72
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("choose_qari")
                color: sheet.colors.generalText
                font.pixelSize: 18 * sheet.textScale
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            IconButton {
                objectName: "recitationsInfo"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                iconName: "info_outline"
                toolTip: qsTr("recitations")
                onClicked: styles.show()
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: sheet.colors.textFieldBorder
            }
        }

        BusyIndicator {
            objectName: "qarisLoading"
            anchors.centerIn: parent
            running: chooser.loading
            visible: running
            Material.accent: sheet.colors.accentText
        }

        Flickable {
            id: flick
            objectName: "qariList"
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: !chooser.loading
            contentHeight: column.height
            clip: true
            ScrollBar.vertical: ScrollBar {}
            // Pulled down past the top and let go: reload from the server.
            onDragEnded: {
                if (contentY < -64)
                    chooser.refresh()
            }

            Column {
                id: column
                width: flick.width
                topPadding: 12

                Text {
                    objectName: "currentQariHeading"
                    width: parent.width
                    leftPadding: 16
                    rightPadding: 16
                    // Set, so that it follows the layout's mirroring whatever the text.
                    horizontalAlignment: Text.AlignLeft
                    bottomPadding: 4
                    text: qsTr("current_qari")
                    color: sheet.colors.generalText
                    font.pixelSize: 15 * sheet.textScale
                    font.bold: true
                }
                Rectangle {
                    objectName: "mustSelectWarning"
                    x: 16
                    width: parent.width - 32
                    height: visible ? warningText.implicitHeight + 16 : 0
                    visible: !chooser.canSave
                    radius: 6
                    color: sheet.colors.warningBackground
                    Text {
                        id: warningText
                        anchors.verticalCenter: parent.verticalCenter
                        x: 12
                        width: parent.width - 24
                        text: qsTr("qari_must_select_one_qari")
                        horizontalAlignment: Text.AlignLeft
                        color: sheet.colors.warningText
                        font.pixelSize: 14 * sheet.textScale
                        wrapMode: Text.Wrap
                    }
                }
                Repeater {
                    model: chooser.current
                    delegate: SelectedQariItem {
                        width: column.width
                        textScale: sheet.textScale
                        onRemoveRequested: {
                            // The row goes with the reciter: the keyboard goes back to the
                            // sheet, where Tab starts again from the top.
                            if (activeFocus)
                                content.forceActiveFocus(Qt.TabFocusReason)
                            chooser.remove(reciterId)
                        }
                        onActiveFocusChanged: if (activeFocus) sheet.reveal(this)
                    }
                }
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    topPadding: 12
                    bottomPadding: 4
                    spacing: 6
                    Text {
                        id: selectHeading
                        objectName: "selectQariHeading"
                        text: qsTr("select_qari")
                        color: sheet.colors.generalText
                        font.pixelSize: 15 * sheet.textScale
                        font.bold: true
                    }
                    Text {
                        anchors.baseline: selectHeading.baseline
                        text: chooser.maxHint
                        color: sheet.colors.secondaryText
                        font.pixelSize: 14 * sheet.textScale
                    }
                }
                Text {
                    objectName: "qariListError"
                    x: 16
                    width: parent.width - 32
                    visible: chooser.available.count === 0 && chooser.errorText.length > 0
                    topPadding: 8
                    text: chooser.errorText
                    horizontalAlignment: Text.AlignLeft
                    color: sheet.colors.secondaryText
                    font.pixelSize: 14 * sheet.textScale
                    wrapMode: Text.Wrap
                }
                Repeater {
                    model: chooser.available
                    delegate: UnSelectedQariItem {
                        width: column.width
                        textScale: sheet.textScale
                        onToggleRequested: chooser.toggle(reciterId)
                        onDownloadsRequested: {
                            sheet.close()
                            Routes.openNamed("audioDownloadManager", { "qariId": reciterId })
                        }
                        onActiveFocusChanged: if (activeFocus) sheet.reveal(this)
                    }
                }
                // Room under the last reciter, so the save button never covers it.
                Item {
                    width: 1
                    height: saveButton.height + 32
                }
            }
        }

        Notice {
            id: notice
            objectName: "chooserNotice"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: saveButton.top
            anchors.bottomMargin: 12
            maximumWidth: parent.width - 32
        }

        AppButton {
            id: saveButton
            objectName: "saveQari"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            visible: !chooser.loading
            enabled: chooser.canSave
            highlighted: true
            horizontalPadding: 48
            text: qsTr("save")
            Material.accent: sheet.colors.set2
            font.pixelSize: 15 * sheet.textScale
            onClicked: {
                if (chooser.save())
                    sheet.close()
            }
        }
    }
}
