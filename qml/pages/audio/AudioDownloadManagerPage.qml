import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core
import Quran.Ui

// The downloads of one reciter: how many sura files are stored and the space they take,
// download all or remove all (after a question, since it deletes files), and a row per
// sura that downloads it (a click, or Enter on the row), shows the download running and
// deletes the file. Opened by name with the reciter's id:
//
//     Routes.openNamed("audioDownloadManager", { "qariId": id })
//
// (Not bound: Qt 6.4 cannot create a list header declared in a bound file. Its linter
// reports the ids the header and the rows reach out through as unqualified, so they are
// marked for it.)
Page {
    id: page

    property int qariId: 0
    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(Window.width)
    readonly property alias model: downloads
    readonly property alias list: list
    readonly property alias removeAllDialog: confirmRemove
    // Long rows are hard to follow on a wide window.
    readonly property real rowWidth: Math.min(list.width, 760)

    signal closeRequested

    objectName: "audioDownloadManager"
    focus: true
    background: Rectangle {
        color: page.colors.pageBackground
    }
    header: Rectangle {
        implicitHeight: 56
        color: page.colors.appPrimary

        IconButton {
            id: back
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            iconColor: "white"
            toolTip: qsTr("back")
            onClicked: page.closeRequested()
        }
        Text {
            objectName: "downloadManagerTitle"
            anchors.left: back.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("download_manager")
            color: "white"
            elide: Text.ElideRight
            font.pixelSize: 18 * page.textScale
            font.weight: Font.DemiBold
        }
    }

    ReciterDownloadsModel {
        id: downloads
        audioProvider: AudioProvider
        localization: L10n
        qariId: page.qariId
        onNotice: text => notice.show(text)
    }
    SuraTileMetrics {
        id: tileMetrics
        model: downloads
        textScale: page.textScale
        arabicFamily: Fonts.family(UserDataProvider.arabicFontFamily)
    }

    BusyIndicator {
        objectName: "downloadsLoading"
        anchors.centerIn: parent
        running: !downloads.ready
        visible: running
        Material.accent: page.colors.accentText
    }

    // qmllint disable unqualified
    // (Inline components do not see the page's ids: they are handed the scale.)
    // The texts set their alignment, so that it follows the layout's mirroring whatever
    // their script (a reciter's name stays in Latin letters in an Arabic interface).
    component Caption: Text {
        property real textScale: 1
        leftPadding: 16
        rightPadding: 16
        horizontalAlignment: Text.AlignLeft
        color: ThemeProvider.colors.secondaryText
        font.pixelSize: 13 * textScale
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1
    }
    component Figure: Item {
        id: figure
        property string label
        property string value
        property string valueName
        property real textScale: 1
        height: Math.max(labelText.implicitHeight, valueText.implicitHeight)
        Text {
            id: labelText
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: valueText.left
            anchors.rightMargin: 12
            text: figure.label
            horizontalAlignment: Text.AlignLeft
            color: ThemeProvider.colors.generalText
            font.pixelSize: 15 * figure.textScale
            elide: Text.ElideRight
        }
        Text {
            id: valueText
            objectName: figure.valueName
            anchors.right: parent.right
            anchors.rightMargin: 16
            text: figure.value
            color: ThemeProvider.colors.generalText
            font.pixelSize: 15 * figure.textScale
            font.weight: Font.DemiBold
        }
    }
    component Divider: Rectangle {
        height: 1
        color: ThemeProvider.colors.textFieldBorder
    }
    component IconTextButton: AppButton {
        id: button
        property string iconName
        contentItem: Row {
            spacing: 8
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: button.iconName
                size: button.font.pixelSize * 1.4
                color: button.labelColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font: button.font
                color: button.labelColor
            }
        }
    }

    Component {
        id: summary

        Column {
            objectName: "downloadSummary"
            width: page.rowWidth
            x: (list.width - width) / 2
            topPadding: 16
            bottomPadding: 8
            spacing: 10

            Text {
                objectName: "reciterName"
                width: parent.width
                leftPadding: 16
                rightPadding: 16
                text: downloads.reciterName
                horizontalAlignment: Text.AlignLeft
                color: page.colors.generalText
                font.pixelSize: 22 * page.textScale
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            Divider {
                width: parent.width
            }
            Caption {
                width: parent.width
                text: qsTr("basic_info")
                textScale: page.textScale
            }
            Figure {
                width: parent.width
                label: qsTr("downloaded_sura")
                value: downloads.downloadedText
                valueName: "downloadedCount"
                textScale: page.textScale
            }
            Figure {
                width: parent.width
                label: qsTr("device_space_used")
                value: downloads.spaceUsed
                valueName: "spaceUsed"
                textScale: page.textScale
            }
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 16
                spacing: 12
                IconTextButton {
                    objectName: "downloadAll"
                    iconName: "file_download"
                    text: qsTr("download_all")
                    highlighted: true
                    Material.accent: page.colors.set2
                    font.pixelSize: 14 * page.textScale
                    onClicked: downloads.downloadAll()
                }
                IconTextButton {
                    objectName: "removeAll"
                    iconName: "delete"
                    text: qsTr("remove_all")
                    flat: true
                    highlighted: true
                    enabled: downloads.downloadedCount > 0
                    Material.accent: page.colors.deleteColor
                    font.pixelSize: 14 * page.textScale
                    onClicked: confirmRemove.open()
                }
            }
            Divider {
                width: parent.width
            }
            Caption {
                width: parent.width
                text: qsTr("sura_list")
                textScale: page.textScale
            }
        }
    }

    Component {
        id: suraRow

        Item {
            id: row
            required property int index
            required property int suraNumber
            required property string numberText
            required property string name
            required property string transliteration
            required property string title
            required property bool meccan
            required property bool downloaded
            required property bool downloading
            required property real progress

            objectName: "suraDownload" + suraNumber
            width: page.rowWidth
            x: (list.width - width) / 2
            height: 76 * page.textScale

            // The sura row of the sura list; a click (or Enter) downloads the sura.
            SurahListItem {
                id: suraItem
                objectName: "suraRow"
                anchors.left: parent.left
                anchors.right: actions.left
                anchors.rightMargin: 4
                height: parent.height
                inset: 4
                showsProgress: false
                suraNumber: row.suraNumber
                numberText: row.numberText
                name: row.name
                transliteration: row.transliteration
                title: row.title
                meccan: row.meccan
                metrics: tileMetrics
                onClicked: downloads.download(row.suraNumber)
                onActiveFocusChanged: if (activeFocus) list.positionViewAtIndex(row.index, ListView.Contain)
            }
            Row {
                id: actions
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Item {
                    width: 40
                    height: 40
                    IconButton {
                        objectName: "downloadSura"
                        anchors.fill: parent
                        visible: !row.downloading
                        // The row itself takes the keyboard for this.
                        focusPolicy: Qt.NoFocus
                        iconName: row.downloaded ? "file_download_done" : "file_download"
                        iconColor: page.colors.secondaryText
                        toolTip: row.downloaded ? qsTr("download_sura_again") : qsTr("download_sura")
                        onClicked: downloads.download(row.suraNumber)
                    }
                    DownloadProgressRing {
                        objectName: "suraProgress"
                        anchors.centerIn: parent
                        visible: row.downloading
                        progress: row.progress
                    }
                }
                IconButton {
                    objectName: "deleteSura"
                    // Kept in place when hidden, so the download buttons line up.
                    opacity: row.downloaded ? 1 : 0
                    enabled: row.downloaded
                    iconName: "delete"
                    iconColor: page.colors.secondaryText
                    toolTip: qsTr("delete_sura")
                    onClicked: {
                        // The button goes with the file: the keyboard stays on the row.
                        if (activeFocus)
                            suraItem.forceActiveFocus(Qt.TabFocusReason)
                        downloads.deleteSura(row.suraNumber)
                    }
                    onActiveFocusChanged: if (activeFocus) list.positionViewAtIndex(row.index, ListView.Contain)
                }
            }
        }
    }
    // qmllint enable unqualified

    ListView {
        id: list
        objectName: "suraDownloadList"
        anchors.fill: parent
        visible: downloads.ready
        model: downloads
        header: summary
        delegate: suraRow
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Keys.onPressed: event => {
            if (event.key === Qt.Key_PageDown)
                contentY = Math.min(contentY + height * 0.9, contentHeight + originY - height)
            else if (event.key === Qt.Key_PageUp)
                contentY = Math.max(contentY - height * 0.9, originY)
        }
    }

    Notice {
        id: notice
        objectName: "downloadsNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
    }

    // Every file of the reciter goes: asked first.
    Dialog {
        id: confirmRemove
        objectName: "confirmRemoveAll"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 400, 420)
        modal: true
        Overlay.modal: Scrim {}
        focus: true
        padding: 24
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        // The safe answer has the keyboard: Enter right away keeps the files.
        onOpened: keepButton.forceActiveFocus(Qt.TabFocusReason)

        background: Rectangle {
            color: page.colors.background
            radius: 16
        }

        contentItem: Column { // qmllint disable deferred-property-id
            spacing: 16
            Text {
                objectName: "removeAllQuestion"
                width: parent.width
                text: downloads.removeAllQuestion
                horizontalAlignment: Text.AlignLeft
                color: page.colors.generalText
                font.pixelSize: 15 * page.textScale
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                AppButton {
                    id: keepButton
                    objectName: "keepFiles"
                    flat: true
                    text: qsTr("cancel")
                    font.pixelSize: 14 * page.textScale
                    onClicked: confirmRemove.close()
                }
                // Flat, so its label (the delete colour) reads on the dark themes' dialog as
                // well; a white label on their light red fill would not.
                AppButton {
                    objectName: "confirmRemove"
                    flat: true
                    highlighted: true
                    text: qsTr("delete")
                    Material.accent: page.colors.deleteColor
                    font.pixelSize: 14 * page.textScale
                    onClicked: {
                        confirmRemove.close()
                        downloads.removeAll()
                    }
                }
            }
        }
    }
}
