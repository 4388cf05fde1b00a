pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// The memorisation controls over the verses while the mode is on: reveal the next word
// or the whole verse, first letters or blanks, start again from the verse at the top,
// and leave. The reader's progress in the sura of the cursor stands beside them.
Rectangle {
    id: bar

    required property MemorisationState memorisation
    property real textScale: 1
    readonly property AppColors colors: ThemeProvider.colors
    // Narrow windows keep the icons and drop the words.
    readonly property bool compact: width < 560

    signal startAgainRequested
    signal leaveRequested

    implicitHeight: 48
    color: colors.headerBand

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Qt.rgba(0.5, 0.5, 0.5, 0.3)
    }

    Row {
        id: title
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "school"
            size: 22
            color: bar.colors.generalText
        }
        Text {
            objectName: "memorisationTitle"
            anchors.verticalCenter: parent.verticalCenter
            visible: !bar.compact
            text: bar.memorisation.finished ? qsTr("memorise_all_revealed") : qsTr("memorisation")
            color: bar.colors.generalText
            font.pixelSize: 15 * Math.min(bar.textScale, 1.2)
            font.weight: Font.DemiBold
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        IconButton {
            focusPolicy: Qt.TabFocus
            objectName: "revealWordButton"
            iconName: "visibility"
            enabled: !bar.memorisation.finished
            opacity: enabled ? 1 : 0.4
            toolTip: qsTr("memorise_reveal_word")
            shortcutText: "Space"
            onClicked: bar.memorisation.revealNext()
        }
        IconButton {
            focusPolicy: Qt.TabFocus
            objectName: "revealVerseButton"
            iconName: "done_all"
            enabled: !bar.memorisation.finished
            opacity: enabled ? 1 : 0.4
            toolTip: qsTr("memorise_reveal_verse")
            shortcutText: "Shift+Space"
            onClicked: bar.memorisation.revealVerse()
        }
        IconButton {
            id: hintButton
            focusPolicy: Qt.TabFocus
            objectName: "hintButton"
            readonly property bool firstLetters: UserDataProvider.memorisationHint === 1
            iconName: firstLetters ? "text_fields" : "short_text"
            toolTip: firstLetters ? qsTr("memorise_hint_blank") : qsTr("memorise_hint_first_letter")
            onClicked: UserDataProvider.setMemorisationHint(firstLetters ? 0 : 1)
        }
        IconButton {
            focusPolicy: Qt.TabFocus
            objectName: "startAgainButton"
            iconName: "replay"
            toolTip: qsTr("memorise_start_again")
            onClicked: bar.startAgainRequested()
        }
        IconButton {
            focusPolicy: Qt.TabFocus
            objectName: "leaveMemorisationButton"
            iconName: "close"
            toolTip: qsTr("memorise_leave")
            shortcutText: "Ctrl+Shift+M"
            onClicked: bar.leaveRequested()
        }
    }
}
