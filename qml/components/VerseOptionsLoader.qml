import QtQuick
import QtQuick.Controls
import Quran.Core

// The verse options sheet of a reading view, made on first use: its controls cost more
// than the rest of the page. Copying reports through the notice given.
// (Not bound: Qt 6.4's Loader refuses bound components, and its linter reports the ids
// the sheet reaches out through as unqualified, so the sheet is marked for it.)
Loader {
    id: loader

    property int row: -1
    property SuraVersesModel verseModel: null
    property real textScale: 1
    property Notice notice: null
    // The view the verses are seen in, for a verse kept from here (1 verse list, 2 page view).
    property int bookmarkMode: 1
    readonly property bool opened: item ? (item as AyahOptionsSheet).opened : false
    // Whatever had the keyboard when the sheet opened has it back when it closes.
    property Item returnFocusTo: null

    function openFor(model: SuraVersesModel, row: int, sura: int, ayah: int) {
        verseModel = model
        loader.row = row
        returnFocusTo = Window.activeFocusItem
        active = true
        const sheet = item as AyahOptionsSheet
        sheet.openFor(sura, ayah)
    }

    active: false
    // qmllint disable unqualified
    sourceComponent: AyahOptionsSheet {
        parent: Overlay.overlay
        textScale: loader.textScale
        onClosed: {
            if (loader.returnFocusTo)
                loader.returnFocusTo.forceActiveFocus(Qt.PopupFocusReason)
            loader.returnFocusTo = null
        }
        onPlayRequested: {
            Analytics.forEvent("Audio Played", "3 Dot Options Viewed", { "sura": String(sura), "ayah": String(ayah) })
            close()
            AudioProvider.playAyah(sura, ayah)
        }
        onBookmarkRequested: {
            close()
            Routes.openBookmarks(sura, ayah, loader.bookmarkMode)
        }
        onCopyRequested: {
            if (loader.verseModel && loader.verseModel.copyVerse(loader.row)) {
                close()
                if (loader.notice)
                    loader.notice.show(qsTr("copied_to_clipboard"))
            }
        }
    }
    // qmllint enable unqualified
}
