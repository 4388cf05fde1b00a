pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// The memorisation controls over the verses while the mode is on: reveal the next word
// or the whole verse, first letters or blanks, listen then recite, start again from the
// verse at the top, and leave. While "listen, then recite" runs, the bar says which
// verse is heard or is the reader's to recite, with the time left and a way to say it
// is done.
Rectangle {
    id: bar

    required property MemorisationState memorisation
    property ListenThenRecite recite: null
    property real textScale: 1
    readonly property AppColors colors: ThemeProvider.colors
    // Narrow windows keep the icons and drop the words.
    readonly property bool compact: width < 560
    readonly property bool reciting: recite !== null && recite.running
    readonly property string verseText: recite ? recite.sura + ":" + recite.ayah : ""

    // The sura the reader memorises: its share kept so far stands beside the title.
    readonly property int sura: memorisation.cursorSura > 0 && memorisation.cursorSura <= 114
                                ? memorisation.cursorSura : (memorisation.verses ? memorisation.verses.suraAt(0) : 0)

    signal startAgainRequested
    signal leaveRequested
    signal reciteRequested

    implicitHeight: 48
    color: colors.headerBand

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Qt.rgba(0.5, 0.5, 0.5, 0.3)
    }

    // The time the reader has to recite the verse, running out.
    Rectangle {
        id: pauseBar
        objectName: "recitePauseBar"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        height: 3
        visible: bar.reciting && bar.recite.phase === ListenThenRecite.Reciting
        color: bar.colors.set2
        width: 0
    }
    NumberAnimation {
        id: pauseAnimation
        target: pauseBar
        property: "width"
    }
    Connections {
        target: bar.recite
        function onPauseChanged() {
            pauseAnimation.stop()
            pauseBar.width = 0
            if (bar.recite.pauseMs <= 0)
                return
            pauseAnimation.from = 0
            pauseAnimation.to = bar.width
            pauseAnimation.duration = Math.max(0, bar.recite.pauseEndsAt - Date.now())
            pauseAnimation.start()
        }
    }

    Row {
        id: title
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: actions.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: bar.reciting ? "hearing" : "school"
            size: 22
            color: bar.colors.generalText
        }
        Text {
            objectName: "memorisationTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 30
            visible: !bar.compact || bar.reciting
            elide: Text.ElideRight
            text: {
                if (bar.reciting) {
                    return bar.recite.phase === ListenThenRecite.Reciting
                            ? qsTr("recite_now").replace("{verse}", bar.verseText)
                            : qsTr("recite_listening").replace("{verse}", bar.verseText)
                }
                return bar.memorisation.finished ? qsTr("memorise_all_revealed") : qsTr("memorisation")
            }
            color: bar.colors.generalText
            font.pixelSize: 15 * Math.min(bar.textScale, 1.2)
            font.weight: Font.DemiBold
        }
    }
    Text {
        objectName: "memorisationProgress"
        anchors.right: actions.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: !bar.compact && !bar.reciting && bar.sura > 0 && x > title.x + 160
        text: MemorisationProgress.describe(bar.sura, MemorisationProgress.revision)
        color: bar.colors.secondaryText
        font.pixelSize: 13 * Math.min(bar.textScale, 1.2)
    }

    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        // The run's own controls.
        IconButton {
            objectName: "recitedButton"
            visible: bar.reciting && bar.recite.phase === ListenThenRecite.Reciting
            focusPolicy: Qt.TabFocus
            iconName: "done"
            toolTip: qsTr("recite_done")
            shortcutText: "Space"
            onClicked: bar.recite.revealNow()
        }
        IconButton {
            objectName: "stopReciteButton"
            visible: bar.reciting
            focusPolicy: Qt.TabFocus
            iconName: "stop"
            toolTip: qsTr("recite_stop")
            onClicked: bar.recite.stop()
        }

        IconButton {
            objectName: "revealWordButton"
            visible: !bar.reciting
            focusPolicy: Qt.TabFocus
            iconName: "visibility"
            enabled: !bar.memorisation.finished
            opacity: enabled ? 1 : 0.4
            toolTip: qsTr("memorise_reveal_word")
            shortcutText: "Space"
            onClicked: bar.memorisation.revealNext()
        }
        IconButton {
            objectName: "revealVerseButton"
            visible: !bar.reciting
            focusPolicy: Qt.TabFocus
            iconName: "done_all"
            enabled: !bar.memorisation.finished
            opacity: enabled ? 1 : 0.4
            toolTip: qsTr("memorise_reveal_verse")
            shortcutText: "Shift+Space"
            onClicked: bar.memorisation.revealVerse()
        }
        IconButton {
            objectName: "listenThenReciteButton"
            visible: !bar.reciting && bar.recite !== null
            focusPolicy: Qt.TabFocus
            iconName: "hearing"
            toolTip: qsTr("listen_then_recite")
            onClicked: bar.reciteRequested()
        }
        IconButton {
            id: hintButton
            objectName: "hintButton"
            readonly property bool firstLetters: UserDataProvider.memorisationHint === 1
            focusPolicy: Qt.TabFocus
            iconName: firstLetters ? "text_fields" : "short_text"
            toolTip: firstLetters ? qsTr("memorise_hint_blank") : qsTr("memorise_hint_first_letter")
            onClicked: UserDataProvider.setMemorisationHint(firstLetters ? 0 : 1)
        }
        IconButton {
            id: moreButton
            objectName: "memorisationMore"
            focusPolicy: Qt.TabFocus
            iconName: "more_vert"
            toolTip: qsTr("memorise_more")
            onClicked: moreMenu.popup(moreButton, 0, moreButton.height)
        }
        IconButton {
            objectName: "leaveMemorisationButton"
            focusPolicy: Qt.TabFocus
            iconName: "close"
            toolTip: qsTr("memorise_leave")
            shortcutText: "Ctrl+Shift+M"
            onClicked: bar.leaveRequested()
        }
    }

    Menu {
        id: moreMenu
        objectName: "memorisationMenu"

        MenuItem {
            objectName: "startAgainEntry"
            text: qsTr("memorise_start_again")
            onTriggered: bar.startAgainRequested()
        }
        MenuItem {
            objectName: "resetProgressEntry"
            enabled: bar.sura > 0 && MemorisationProgress.countOf(bar.sura, MemorisationProgress.revision) > 0
            text: qsTr("memorise_reset_progress")
            onTriggered: resetDialog.open()
        }
        MenuSeparator {}
    }

    // Years of work may stand in it: the reader says so first.
    Dialog {
        id: resetDialog
        objectName: "resetProgressDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("memorise_reset_progress")
        standardButtons: Dialog.Ok | Dialog.Cancel
        Label {
            width: Math.min(400, bar.width - 48)
            wrapMode: Text.Wrap
            text: resetDialog.opened ? MemorisationProgress.resetQuestion(bar.sura) : ""
        }
        onAccepted: MemorisationProgress.resetSura(bar.sura)
    }
    // How long the reader has to recite a verse heard.
    Instantiator {
        model: [1.0, 1.2, 1.5, 2.0, 3.0]
        delegate: MenuItem {
            required property real modelData
            objectName: "reciteFactor_" + modelData
            checkable: true
            checked: Math.abs(UserDataProvider.reciteFactor - modelData) < 0.01
            text: qsTr("recite_pause_factor").replace("{factor}",
                                                      Number(modelData).toLocaleString(Qt.locale(L10n.language), "f", 1))
            onTriggered: {
                UserDataProvider.setReciteFactor(modelData)
                // A click checks the item by itself; the setting decides again.
                checked = Qt.binding(() => Math.abs(UserDataProvider.reciteFactor - modelData) < 0.01)
            }
        }
        onObjectAdded: (index, object) => moreMenu.insertItem(index + 2, object)
        onObjectRemoved: (index, object) => moreMenu.removeItem(object)
    }
}
