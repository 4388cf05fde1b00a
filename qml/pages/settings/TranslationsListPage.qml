pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core
import Quran.Ui

// The translations and tafsirs: those on this machine, ticked to be read and deletable,
// then those that can be downloaded, each showing its download while it runs; a search
// field narrows both lists. Opened from the settings.
Drawer {
    id: sheet

    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(parent ? parent.width : 0)
    readonly property alias rows: rows
    readonly property alias list: list
    readonly property alias searchField: search

    objectName: "translationsSheet"
    parent: Overlay.overlay
    edge: Qt.BottomEdge
    width: parent ? Math.min(parent.width, 720) : 0
    x: parent ? (parent.width - width) / 2 : 0
    height: parent ? parent.height * 0.97 : 0
    modal: true
    interactive: opened
    dim: true
    Overlay.modal: Scrim {
        wholeWindow: true
    }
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

    TranslationListModel {
        id: rows
        downloads: ContentDownloads
        filter: search.text
    }

    onAboutToShow: ContentDownloads.loadTranslations()
    onOpened: search.forceActiveFocus()

    contentItem: Item { // qmllint disable deferred-property-id
        Item {
            id: head
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 56
            IconButton {
                id: close
                objectName: "closeSheet"
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                iconName: "close"
                iconColor: sheet.colors.generalText
                toolTip: qsTr("corpus_close")
                onClicked: sheet.close()
            }
            Text {
                anchors.left: close.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignLeft
                text: qsTr("pref_translations") + "/" + qsTr("pref_tafsir")
                color: sheet.colors.generalText
                font.pixelSize: 18 * sheet.textScale
                font.weight: Font.DemiBold
            }
        }

        TextField {
            id: search
            objectName: "translationSearch"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: head.bottom
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            placeholderText: qsTr("menu_search")
            color: sheet.colors.generalText
            placeholderTextColor: sheet.colors.secondaryText
            selectByMouse: true
            rightPadding: clear.width + 8
            Keys.onDownPressed: list.forceActiveFocus()
            IconButton {
                id: clear
                objectName: "clearSearch"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: search.text.length > 0
                focusPolicy: Qt.NoFocus
                iconName: "clear"
                iconColor: sheet.colors.secondaryText
                toolTip: qsTr("clear")
                onClicked: {
                    search.clear()
                    ContentDownloads.loadTranslations()
                }
            }
        }

        ListView {
            id: list
            objectName: "translationList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: search.bottom
            anchors.bottom: done.top
            anchors.topMargin: 8
            clip: true
            model: rows
            keyNavigationEnabled: true
            activeFocusOnTab: true
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Keys.onReturnPressed: rows.activate(currentIndex)
            Keys.onSpacePressed: rows.activate(currentIndex)
            onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0)
                currentIndex = 0

            // The section's title above its first row (a row of the list, not a section
            // delegate: 6.4 cannot make those in a bound file).
            delegate: Column {
                id: cell
                required property int index
                required property bool firstInSection
                required property string section
                required property string fileName
                required property string languageOnly
                required property string translationOnly
                required property string sizeText
                required property bool isTafsir
                required property bool selected
                required property bool downloading
                required property bool shipped
                required property real progress
                readonly property alias row: row
                objectName: row.objectName + "_cell"
                width: ListView.view.width

                Text {
                    visible: cell.firstInSection
                    width: parent.width
                    leftPadding: 16
                    topPadding: 12
                    bottomPadding: 4
                    horizontalAlignment: Text.AlignLeft
                    text: qsTr(cell.section)
                    color: sheet.colors.set2
                    font.pixelSize: 14 * sheet.textScale
                    font.weight: Font.Bold
                }

                AbstractButton {
                    id: row
                    readonly property int index: cell.index
                    readonly property string fileName: cell.fileName
                    readonly property string languageOnly: cell.languageOnly
                    readonly property string translationOnly: cell.translationOnly
                    readonly property string sizeText: cell.sizeText
                    readonly property bool isTafsir: cell.isTafsir
                    readonly property string section: cell.section
                    readonly property bool selected: cell.selected
                    readonly property bool shipped: cell.shipped
                    readonly property bool downloading: cell.downloading
                    readonly property real progress: cell.progress
                    readonly property bool downloaded: section === "downloaded"

                    objectName: "translation_" + fileName
                    width: cell.width
                    implicitHeight: Math.max(56, texts.implicitHeight + 16)
                    hoverEnabled: true
                    focusPolicy: Qt.NoFocus
                    Accessible.name: languageOnly + " " + translationOnly
                    onClicked: rows.activate(index)

                    background: Rectangle {
                        color: row.hovered ? sheet.colors.hoverTint : "transparent"
                        border.width: cell.ListView.isCurrentItem && list.activeFocus ? 2 : 0
                        border.color: sheet.colors.generalText
                    }
                    contentItem: Item { // qmllint disable deferred-property-id
                        CheckBox {
                            id: tick
                            objectName: "translationCheck"
                            anchors.left: parent.left
                            anchors.leftMargin: 4
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.downloaded
                            width: visible ? implicitWidth : 0
                            focusPolicy: Qt.NoFocus
                            checked: row.selected
                            Material.accent: sheet.colors.isDark ? sheet.colors.set2 : sheet.colors.appPrimary
                            onToggled: {
                                checked = Qt.binding(() => row.selected)
                                rows.setSelected(row.index, !row.selected)
                            }
                        }
                        Column {
                            id: texts
                            anchors.left: tick.right
                            anchors.leftMargin: row.downloaded ? 4 : 16
                            anchors.right: action.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            Row {
                                spacing: 6
                                Text {
                                    textFormat: Text.PlainText
                                    text: row.languageOnly
                                    color: sheet.colors.generalText
                                    font.pixelSize: 15 * sheet.textScale
                                    font.weight: Font.Medium
                                }
                                Text {
                                    visible: row.downloaded
                                    text: row.sizeText
                                    color: sheet.colors.secondaryText
                                    font.pixelSize: 13 * sheet.textScale
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                Rectangle {
                                    visible: row.isTafsir
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: badge.implicitWidth + 10
                                    height: badge.implicitHeight + 4
                                    radius: 4
                                    color: sheet.colors.set2
                                    Text {
                                        id: badge
                                        anchors.centerIn: parent
                                        text: qsTr("tafsir_badge")
                                        color: "white"
                                        font.pixelSize: 11 * sheet.textScale
                                    }
                                }
                            }
                            Text {
                                width: parent.width
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignLeft
                                text: row.translationOnly
                                elide: Text.ElideRight
                                color: sheet.colors.secondaryText
                                font.pixelSize: 13 * sheet.textScale
                            }
                        }
                        Item {
                            id: action
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: 44
                            height: 44
                            IconButton {
                                objectName: row.downloaded ? "deleteTranslation" : "downloadTranslation"
                                anchors.centerIn: parent
                                visible: !row.downloading && !row.shipped
                                focusPolicy: Qt.NoFocus
                                iconName: row.downloaded ? "delete" : "download"
                                iconColor: "#8f8f8f"
                                toolTip: row.downloaded ? qsTr("menu_delete") : qsTr("download")
                                onClicked: row.downloaded ? rows.remove(row.index) : rows.download(row.index)
                            }
                            DownloadProgressRing {
                                objectName: "translationProgress"
                                anchors.centerIn: parent
                                visible: row.downloading
                                progress: row.progress
                            }
                        }
                    }
                }
            }
        }

        AppButton {
            id: done
            objectName: "doneButton"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
            highlighted: true
            text: qsTr("done")
            onClicked: sheet.close()
        }
    }
}
