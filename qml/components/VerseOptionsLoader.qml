import QtQuick
import QtQuick.Controls
import Quran.Core

// The verse options sheet of a reading view, made on first use: its controls cost more
// than the rest of the page. Copying reports through the notice given.
Loader {
    id: loader

    property int row: -1
    property SuraVersesModel verseModel: null
    property real textScale: 1
    property Notice notice: null
    readonly property bool opened: item ? item.opened : false

    function openFor(model: SuraVersesModel, row: int, sura: int, ayah: int) {
        verseModel = model
        loader.row = row
        active = true
        item.openFor(sura, ayah)
    }

    active: false
    sourceComponent: AyahOptionsSheet {
        parent: Overlay.overlay
        textScale: loader.textScale
        onCopyRequested: {
            if (loader.verseModel && loader.verseModel.copyVerse(loader.row)) {
                close()
                if (loader.notice)
                    loader.notice.show(qsTr("copied_to_clipboard"))
            }
        }
    }
}
