pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quran.Core
import Quran.Ui

// The word sheet: a tapped word of a verse and, a page each, the verse's other words,
// under the verse's place and the word's number. Its buttons open the word's detail page
// and play the word. Left and Right (or a swipe) move between the words in the reading
// direction of Arabic; Escape closes it.
Drawer {
    id: sheet

    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(parent ? parent.width : 0)
    readonly property alias wordsState: wordsState
    readonly property alias pager: pager

    objectName: "corpusModal"
    edge: Qt.BottomEdge
    height: parent ? parent.height * 0.65 : 0
    width: parent ? Math.min(parent.width, 720) : 0
    x: parent ? (parent.width - width) / 2 : 0
    modal: true
    interactive: opened
    dim: true
    padding: 10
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

    CorpusWordsState {
        id: wordsState
        dataProvider: DataProvider
        localization: L10n
        routes: Routes
        analytics: Analytics
        audio: AudioProvider
    }

    function openFor(sura: int, ayah: int, word: int, words: list<string>) {
        wordsState.startIndex = -1
        wordsState.glosses = []
        wordsState.words = words
        wordsState.tappedWord = word
        wordsState.sura = sura
        wordsState.ayah = ayah
        wordsState.reload()
        open()
    }

    // A search or the detail page opens over the sheet's caller. The sheet closes once the
    // tap that asked for it is over: closed during the release, a drawer can take the
    // release for the end of a drag and settle open again.
    Connections {
        target: Routes
        function onRouteRequested() {
            Qt.callLater(sheet.close) // qmllint disable type
        }
    }

    onOpened: pager.forceActiveFocus()

    contentItem: FocusScope { // qmllint disable deferred-property-id
        Keys.onLeftPressed: wordsState.currentIndex = wordsState.currentIndex + (L10n.rightToLeft ? -1 : 1)
        Keys.onRightPressed: wordsState.currentIndex = wordsState.currentIndex + (L10n.rightToLeft ? 1 : -1)
        Keys.onEscapePressed: sheet.close()

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                IconButton {
                    objectName: "closeButton"
                    focusPolicy: Qt.NoFocus
                    iconName: "close"
                    iconColor: sheet.colors.generalText
                    toolTip: qsTr("corpus_close")
                    onClicked: sheet.close()
                }
                Text {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: wordsState.title
                    color: sheet.colors.generalText
                    elide: Text.ElideRight
                    font.pixelSize: 12 * sheet.textScale
                    font.weight: Font.Medium
                }
            }

            WordPager {
                id: pager
                objectName: "pager"
                Layout.fillWidth: true
                Layout.fillHeight: true
                focus: true
                wordsState: sheet.wordsState

                delegate: Item {
                    id: pageItem
                    required property var modelData
                    width: pager.width
                    height: pager.height

                    Flickable {
                        anchors.fill: parent
                        contentHeight: Math.max(card.implicitHeight, height)
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds

                        CorpusItem {
                            id: card
                            y: Math.max(0, (parent.height - implicitHeight) / 2)
                            width: pageItem.width
                            page: pageItem.modelData
                            wordsState: sheet.wordsState
                            textScale: sheet.textScale
                        }
                    }
                }

                Text {
                    objectName: "sheetMessage"
                    anchors.centerIn: parent
                    width: parent.width - 32
                    visible: !wordsState.loading && pager.count === 0
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    text: wordsState.error.length > 0 ? wordsState.error : qsTr("corpus_no_analysis")
                    color: sheet.colors.secondaryText
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                component SheetButton: Button {
                    id: sheetButton
                    required property string iconName
                    // Side by side at equal widths, whatever their labels' lengths.
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 48
                    focusPolicy: Qt.NoFocus
                    background: Rectangle {
                        radius: 8
                        color: sheetButton.hovered ? sheet.colors.hoverTint : "transparent"
                        border.width: 1
                        border.color: sheet.colors.textFieldBorder
                    }
                    contentItem: Row {
                        spacing: 8
                        layoutDirection: L10n.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
                        MaterialIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: sheetButton.iconName
                            color: sheetButton.enabled ? sheet.colors.set2 : sheet.colors.disabled
                            size: 20
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: sheetButton.text
                            color: sheetButton.enabled ? sheet.colors.generalText : sheet.colors.disabled
                            font.pixelSize: 14
                            font.weight: Font.Medium
                        }
                    }
                }

                SheetButton {
                    objectName: "moreButton"
                    iconName: "account_tree"
                    enabled: pager.count > 0
                    text: qsTr("click_more").toUpperCase()
                    onClicked: wordsState.openDetails()
                }
                SheetButton {
                    objectName: "playButton"
                    iconName: "music_note"
                    enabled: pager.count > 0 && wordsState.canPlay
                    text: qsTr("corpus_play_audio")
                    onClicked: wordsState.playCurrent()
                }
            }
        }
    }
}
