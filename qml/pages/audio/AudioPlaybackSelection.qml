pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core
import Quran.Ui

// The playback dialog: the reader shapes a recitation (range, reciter, repeats) and
// plays it. The request is the dialog's own until "play"; the rules live in
// PlaybackSelectionState. Offered "listen, then recite" (the memorisation mode), it hands
// the selection to the one who asked instead of playing it.
//
//     AudioPlaybackSelection { id: playback; onReciterChooserRequested: ... }
//     playback.openForSura(suraIndex)
Drawer {
    id: sheet

    property real textScale: 1
    // A second action beside "play": "listen, then recite" (reciteRequested).
    property bool reciteOffered: false
    readonly property alias selection: selection
    readonly property alias goTo: goTo
    readonly property alias advanced: advanced
    readonly property alias reciters: reciters
    readonly property alias playButton: playButton
    readonly property alias reciteButton: reciteButton
    readonly property AppColors colors: ThemeProvider.colors
    readonly property real maxWidth: 560
    // The go-to dialog is picking the end (else the start).
    property bool pickingEnd: false

    // "Listen, then recite" with the selection as it stands; the dialog closes.
    signal reciteRequested(selection: PlaybackSelectionState)

    function openForSura(suraIndex: int) {
        selection.openForSura(suraIndex)
        open()
    }
    function openForPage(startSura: int, startAyah: int, endSura: int, endAyah: int) {
        selection.openForPage(startSura, startAyah, endSura, endAyah)
        open()
    }
    function reloadReciters() {
        selection.reloadReciters()
    }

    objectName: "audioPlaybackSelection"
    edge: Qt.BottomEdge
    width: parent ? Math.min(parent.width, maxWidth) : 0
    height: Math.min(column.implicitHeight + 24, parent ? parent.height * 0.9 : 600)
    x: parent ? (parent.width - width) / 2 : 0
    modal: true
    interactive: opened
    dim: true
    Overlay.modal: Scrim {
        wholeWindow: true
    }

    background: Rectangle {
        color: sheet.colors.background
        radius: 16
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    onOpened: startRow.forceActiveFocus(Qt.TabFocusReason)

    PlaybackSelectionState {
        id: selection
        audioProvider: AudioProvider
        localization: L10n
        analytics: Analytics
    }

    GoToAyah {
        id: goTo
        parent: Overlay.overlay
        onDone: (suraIndex, ayahIndex) => {
            if (sheet.pickingEnd)
                selection.pickEnd(suraIndex, ayahIndex)
            else
                selection.pickStart(suraIndex, ayahIndex)
        }
        onClosed: (sheet.pickingEnd ? endRow : startRow).forceActiveFocus(Qt.TabFocusReason)
    }

    // The reciter chooser; once it closes the request takes the chosen reciters again.
    AudioManagerPage {
        id: reciters
        parent: Overlay.overlay
        onClosed: {
            selection.reloadReciters()
            reciterRow.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    AudioPlaybackAdvanceSettings {
        id: advanced
        parent: Overlay.overlay
        textScale: sheet.textScale
        onClosed: advancedRow.forceActiveFocus(Qt.TabFocusReason)
    }

    contentItem: Column { // qmllint disable deferred-property-id
        id: column
        spacing: 2

        BottomSheetTop {
            width: parent.width
            title: qsTr("text_audio")
            textScale: sheet.textScale
        }

        PlaybackRow {
            id: startRow
            objectName: "startRow"
            width: parent.width
            textScale: sheet.textScale
            iconName: "first_page"
            label: qsTr("start_range")
            value: selection.startText
            arrow: "expand_more"
            onClicked: {
                sheet.pickingEnd = false
                goTo.show(selection.startSura - 1, selection.startAyah - 1)
            }
        }
        PlaybackRow {
            id: endRow
            objectName: "endRow"
            width: parent.width
            textScale: sheet.textScale
            iconName: "last_page"
            label: qsTr("end_range")
            value: selection.endText
            arrow: "expand_more"
            onClicked: {
                sheet.pickingEnd = true
                goTo.show(selection.endSura - 1, selection.endAyah - 1)
            }
        }
        PlaybackRow {
            id: reciterRow
            objectName: "reciterRow"
            width: parent.width
            textScale: sheet.textScale
            iconName: "record_voice_over"
            label: qsTr("qari")
            value: selection.reciterText
            onClicked: reciters.show()
        }
        RepeatRow {
            objectName: "rangeRepeatRow"
            width: parent.width
            textScale: sheet.textScale
            iconName: "repeat"
            label: qsTr("repeat_range")
            choices: selection.repeatChoices
            value: selection.rangeRepeat
            onPicked: value => selection.rangeRepeat = value
        }
        RepeatRow {
            objectName: "verseRepeatRow"
            width: parent.width
            textScale: sheet.textScale
            iconName: "repeat_one"
            label: qsTr("repeat_each_verse")
            choices: selection.repeatChoices
            value: selection.repeat
            onPicked: value => selection.repeat = value
        }
        PlaybackRow {
            id: advancedRow
            objectName: "advancedRow"
            width: parent.width
            textScale: sheet.textScale
            iconName: "settings"
            label: qsTr("advanced_settings")
            onClicked: advanced.open()
        }

        // Why "play" is off: there is no reciter to play.
        Text {
            objectName: "noReciterWarning"
            visible: !selection.hasReciter
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            topPadding: 6
            text: qsTr("qari_must_select_one_qari")
            color: sheet.colors.warningText
            font.pixelSize: 14 * sheet.textScale
            wrapMode: Text.Wrap
        }

        Row {
            id: actions
            // Side by side when both are offered, within the sheet's width.
            readonly property real buttonWidth: sheet.reciteOffered
                                                ? Math.min((column.width - 32 - spacing) / 2, 240)
                                                : Math.min(column.width - 32, 320)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            AppButton {
                id: playButton
                objectName: "playButton"
                width: actions.buttonWidth
                text: qsTr("play")
                icon.name: ""
                highlighted: true
                enabled: selection.hasReciter
                Material.accent: sheet.colors.set2
                onClicked: {
                    if (selection.play())
                        sheet.close()
                }
            }
            AppButton {
                id: reciteButton
                objectName: "reciteButton"
                visible: sheet.reciteOffered
                width: actions.buttonWidth
                text: qsTr("listen_then_recite")
                icon.name: ""
                enabled: selection.hasReciter
                Material.accent: sheet.colors.set2
                onClicked: {
                    sheet.reciteRequested(selection)
                    sheet.close()
                }
            }
        }
    }
}
