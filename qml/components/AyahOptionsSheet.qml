pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quran.Core

// The options of a verse, opened from its three-dot button. Only copying is offered
// here; playing a verse and bookmarking it arrive with the player and the library.
Drawer {
    id: sheet

    property int sura: 0
    property int ayah: 0
    property real textScale: 1

    signal copyRequested

    edge: Qt.BottomEdge
    height: Math.max(implicitContentHeight + 24, parent ? parent.height * 0.25 : 0)
    width: parent ? parent.width : 0
    modal: true
    Overlay.modal: Scrim {}
    dim: true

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
            width: parent.width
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
    }
}
