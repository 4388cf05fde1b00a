pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quran.Core

// The go-to dialog: linked wheels (and number fields) for sura, ayah and, when opened
// without a current verse, page, turned by dragging, by the mouse wheel (a notch an entry)
// or by clicking an entry. The rules that link them live in GoToAyahState.
//
//     GoToAyah { id: goTo; onDone: (sura, ayah, page) => ... }
//     goTo.show(suraIndex, ayahIndex)   // or show(-1, -1) without a current verse
Dialog {
    id: dialog

    readonly property alias state: goTo
    readonly property AppColors colors: ThemeProvider.colors
    readonly property real windowWidth: parent ? parent.width : 800
    readonly property real textScale: TextScaling.factor(windowWidth)
    readonly property real wheelWidth: windowWidth / 4
    // Wheels are being set from the state: their index changes are not the reader's.
    property bool syncing: false

    // Indexes from 0.
    signal done(int suraIndex, int ayahIndex, int pageIndex)

    function show(suraIndex: int, ayahIndex: int) {
        goTo.reset(suraIndex, ayahIndex)
        suraField.text = ""
        ayahField.text = ""
        pageField.text = ""
        syncSura()
        syncAyah()
        syncPage()
        open()
    }
    function syncSura() {
        syncing = true
        suraWheel.currentIndex = goTo.suraIndex
        if (ayahWheel.model !== goTo.ayahCount)
            ayahWheel.model = goTo.ayahCount
        ayahWheel.currentIndex = goTo.ayahIndex
        syncing = false
    }
    function syncAyah() {
        syncing = true
        ayahWheel.currentIndex = goTo.ayahIndex
        syncing = false
    }
    function syncPage() {
        syncing = true
        if (pageWheel.model !== goTo.pageCount)
            pageWheel.model = goTo.pageCount
        pageWheel.currentIndex = goTo.pageIndex
        syncing = false
    }
    function finish() {
        close()
        done(goTo.suraIndex, goTo.ayahIndex, goTo.pageIndex)
    }

    objectName: "goToDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    Overlay.modal: Scrim {}
    focus: true
    padding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Typing a number works at once: the sura field has the keyboard.
    onOpened: suraField.forceActiveFocus(Qt.TabFocusReason)

    background: Rectangle {
        color: dialog.colors.background
        radius: 8
    }

    GoToAyahState {
        id: goTo
        dataProvider: DataProvider
        localization: L10n
        onSuraIndexChanged: dialog.syncSura()
        onAyahIndexChanged: dialog.syncAyah()
        onPageIndexChanged: dialog.syncPage()
    }
    SuraListModel {
        id: suraNames
        localization: L10n
    }

    component Caption: Text {
        color: dialog.colors.secondaryText
        font.pixelSize: 14 * dialog.textScale
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
    component NumberField: TextField {
        Layout.fillWidth: true
        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhDigitsOnly
        maximumLength: 4
        color: dialog.colors.generalText
        font.pixelSize: 14 * dialog.textScale
        onAccepted: dialog.finish()
    }
    // One entry of a wheel; clicking it chooses it, as turning it to the middle does.
    component WheelText: Text {
        id: entry
        required property int index
        property real displacement: Tumbler.displacement
        signal picked
        color: dialog.colors.generalText
        opacity: 1 - Math.min(1, Math.abs(displacement) / 3)
        font.pixelSize: (Math.abs(displacement) < 0.5 ? 16 : 14) * dialog.textScale
        font.weight: Math.abs(displacement) < 0.5 ? Font.DemiBold : Font.Normal
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        TapHandler {
            onTapped: entry.picked()
        }
    }
    // The mouse wheel over a wheel turns it a notch at a time through the state: left to
    // the wheel's own view, it would scroll by pixels (sura) or not at all (the wrapping
    // ayah and page wheels). Presses go through to the wheel and its entries.
    component WheelTurner: MouseArea {
        id: turner
        signal turned(int angleDelta)
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.NoButton
        onWheel: wheel => turner.turned(wheel.angleDelta.y)
    }

    // show() and the sync functions set the fields and wheels by id, so this contentItem
    // is made at once rather than deferred; that costs nothing, as the style's default
    // one is still skipped.
    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: 12

        ColumnLayout {
            Layout.preferredWidth: dialog.wheelWidth
            Caption {
                text: qsTr("quran_sura")
            }
            NumberField {
                id: suraField
                objectName: "suraField"
                placeholderText: "1-114"
                onTextEdited: {
                    const shown = goTo.enterSura(text)
                    if (shown !== text)
                        text = shown
                }
            }
            Tumbler {
                id: suraWheel
                objectName: "suraWheel"
                Layout.fillWidth: true
                Layout.preferredHeight: 300
                wrap: false
                visibleItemCount: 7
                model: suraNames
                delegate: WheelText {
                    required property string nameWithNumber
                    text: nameWithNumber
                    onPicked: goTo.chooseSura(index)
                }
                onCurrentIndexChanged: if (!dialog.syncing) goTo.chooseSura(currentIndex)
                WheelTurner {
                    onTurned: angleDelta => goTo.turnSura(angleDelta)
                }
            }
        }

        ColumnLayout {
            Layout.preferredWidth: dialog.wheelWidth
            Caption {
                text: qsTr("quran_ayah")
            }
            NumberField {
                id: ayahField
                objectName: "ayahField"
                placeholderText: "1-" + goTo.number(goTo.ayahCount)
                onTextEdited: {
                    const shown = goTo.enterAyah(text)
                    if (shown !== text)
                        text = shown
                }
            }
            Tumbler {
                id: ayahWheel
                objectName: "ayahWheel"
                Layout.fillWidth: true
                Layout.preferredHeight: 300
                wrap: true
                visibleItemCount: 7
                delegate: WheelText {
                    text: goTo.number(index + 1)
                    onPicked: goTo.chooseAyah(index)
                }
                onCurrentIndexChanged: if (!dialog.syncing) goTo.chooseAyah(currentIndex)
                WheelTurner {
                    onTurned: angleDelta => goTo.turnAyah(angleDelta)
                }
            }
        }

        ColumnLayout {
            visible: !goTo.hasCurrentVerse
            Layout.preferredWidth: dialog.wheelWidth
            Caption {
                text: qsTr("quran_page")
            }
            NumberField {
                id: pageField
                objectName: "pageField"
                placeholderText: "1-" + goTo.number(goTo.pageCount)
                onTextEdited: {
                    const shown = goTo.enterPage(text)
                    if (shown !== text)
                        text = shown
                }
            }
            Tumbler {
                id: pageWheel
                objectName: "pageWheel"
                Layout.fillWidth: true
                Layout.preferredHeight: 300
                wrap: true
                visibleItemCount: 7
                delegate: WheelText {
                    text: goTo.number(index + 1)
                    onPicked: goTo.choosePage(index)
                }
                onCurrentIndexChanged: if (!dialog.syncing) goTo.choosePage(currentIndex)
                WheelTurner {
                    onTurned: angleDelta => goTo.turnPage(angleDelta)
                }
            }
        }
    }

    footer: Item {
        implicitHeight: 56
        AppButton {
            objectName: "goButton"
            anchors.verticalCenter: parent.verticalCenter
            anchors.horizontalCenter: goTo.hasCurrentVerse ? undefined : parent.horizontalCenter
            anchors.right: goTo.hasCurrentVerse ? parent.right : undefined
            anchors.rightMargin: 16
            text: goTo.hasCurrentVerse ? qsTr("done") : qsTr("jump_sura")
            highlighted: true
            Material.accent: dialog.colors.set2
            onClicked: dialog.finish()
        }
    }
}
