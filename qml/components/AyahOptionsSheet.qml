pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core

// The options of a verse, opened from its three-dot button, under a title that names the
// verse: copying it, playing it and keeping it in the library's folders. Across a narrow
// window it spans the width; on a wider one it keeps to a sheet's width and its content's
// height, centred at the bottom.
Drawer {
    id: sheet

    property int sura: 0
    property int ayah: 0
    property real textScale: 1
    readonly property real maxWidth: 640

    signal copyRequested
    signal playRequested
    signal bookmarkRequested

    objectName: "ayahOptionsSheet"
    edge: Qt.BottomEdge
    // A narrow window's sheet rises at least a quarter of the way; a wider one's is as
    // high as its content.
    height: parent && parent.width <= maxWidth ? Math.max(implicitContentHeight + 24, parent.height * 0.25)
                                               : implicitContentHeight + 24
    width: parent ? Math.min(parent.width, maxWidth) : 0
    x: parent ? (parent.width - width) / 2 : 0
    modal: true
    // Opened only for a verse (its menu button or Enter): dragging up from the window's
    // bottom edge would open it for whichever verse was last shown. Dragging it closed
    // still works.
    interactive: opened
    // Over the whole window: a sheet may be narrower than the window.
    Overlay.modal: Scrim {
        wholeWindow: true
    }
    dim: true

    AyahOptionsState {
        id: options
        localization: L10n
        sura: sheet.sura
        ayah: sheet.ayah
    }

    // Drawn without an elevation effect so the sheet also shows on the software scene graph.
    background: Rectangle {
        color: ThemeProvider.colors.background
        radius: 12
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    function openFor(suraNumber: int, ayahNumber: int) {
        sura = suraNumber
        ayah = ayahNumber
        Analytics.forEvent("3 Dot Options Viewed", "3 Dot Options Viewed",
                           { "sura": String(suraNumber), "ayah": String(ayahNumber) })
        open()
    }

    // The first entry has the keyboard, so Enter copies at once.
    onOpened: copyEntry.forceActiveFocus(Qt.TabFocusReason)

    contentItem: Column { // qmllint disable deferred-property-id
        BottomSheetTop {
            objectName: "ayahOptionsTitle"
            width: parent.width
            title: options.title
            textScale: sheet.textScale
        }

        AyahListItemLayout {
            id: copyEntry
            objectName: "copyEntry"
            width: parent.width
            label: qsTr("menu_copy")
            icon: "content_copy"
            textScale: sheet.textScale
            onActivated: sheet.copyRequested()
        }

        AyahListItemLayout {
            objectName: "playEntry"
            width: parent.width
            label: qsTr("popup_play_this_ayah")
            icon: "play_arrow"
            textScale: sheet.textScale
            onActivated: sheet.playRequested()
        }

        AyahListItemLayout {
            objectName: "bookmarkEntry"
            width: parent.width
            label: qsTr("add_bookmarks")
            icon: "bookmark_border"
            textScale: sheet.textScale
            onActivated: sheet.bookmarkRequested()
        }
    }
}
