import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

// Components here are not bound (ComponentBehavior: Bound): Qt 6.4's Loader builds a
// bound inline component in a context of its own and refuses it. The delegate reaches
// outside only through ids, which the linter reports as unqualified in an unbound file,
// so it is marked for it.

// A collection's verses, newest first: in the compact view each verse's bar only (its
// place and the day it was kept), in the detailed one the whole verse card. The choice
// is kept across runs. A verse opens in the view it was kept from; its menu opens it,
// edits its folders, takes it out of this collection or copies it. A verse taken out is
// gone from the list at once.
Rectangle {
    id: page

    required property string folderId
    readonly property AppColors colors: ThemeProvider.colors
    readonly property real textScale: TextScaling.factor(Window.width)
    readonly property alias folder: folder
    readonly property alias verses: verses
    readonly property alias list: pane.listView
    readonly property alias menu: menu

    signal closeRequested

    function openMenu(row: int, verseId: int, sura: int, ayah: int) {
        menu.row = row
        menu.verseId = verseId
        menu.sura = sura
        menu.ayah = ayah
        Analytics.forEvent("3 Dot Options Viewed", "3 Dot Options Viewed", { "sura": String(sura), "ayah": String(ayah) })
        menu.open()
    }

    objectName: "bookmarkItemsPage"
    color: colors.pageBackground
    focus: true

    BookmarkFolderState {
        id: folder
        provider: BookmarkProvider
        dataProvider: DataProvider
        routes: Routes
        folderId: page.folderId
    }

    SuraVersesModel {
        id: verses
        dataProvider: DataProvider
        analytics: Analytics
        localization: L10n
        arabicFont: UserDataProvider.arabicFontFamily
        quranScript: DataProvider.quranScript
        fonts: Fonts
        interfaceRightToLeft: L10n.rightToLeft
        verseIds: folder.verseIds
    }

    Rectangle {
        id: bar
        width: parent.width
        height: 56
        color: page.colors.appPrimary

        IconButton {
            id: back
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            iconColor: "white"
            toolTip: qsTr("back")
            onClicked: page.closeRequested()
        }
        Text {
            objectName: "title"
            anchors.left: back.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            text: folder.title
            color: "white"
            elide: Text.ElideRight
            font.pixelSize: 18 * page.textScale
            font.weight: Font.Bold
        }
    }

    // The folder's name beside the switch between the two views.
    Rectangle {
        id: band
        anchors.top: bar.bottom
        width: parent.width
        height: 60
        color: page.colors.pageBackground

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.right: toggle.left
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: folder.title
            elide: Text.ElideRight
            color: page.colors.generalText
            font.pixelSize: 14 * page.textScale
            font.weight: Font.Bold
        }
        IconButton {
            id: toggle
            objectName: "viewToggle"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            iconName: BookmarkProvider.compactView ? "view_agenda" : "view_headline"
            iconColor: page.colors.generalText
            toolTip: BookmarkProvider.compactView ? qsTr("detailed_view") : qsTr("compact_view")
            onClicked: BookmarkProvider.compactView = !BookmarkProvider.compactView
        }
    }

    VerseList {
        id: pane
        anchors.top: band.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: verses
        loading: verses.loading
        error: verses.error
        problems: verses.problems
        followsAutoScroll: false
        scrollbarColor: page.colors.set2
        textScale: page.textScale
        onRetryRequested: verses.retry()
        onRowActivated: row => folder.openVerse(verses.verseIdAt(row))

        // qmllint disable unqualified
        delegate: BookmarkAyahListItem {
            id: entry
            width: ListView.view.width
            compact: BookmarkProvider.compactView
            dateText: folder.dateOf(entry.verseId, BookmarkProvider.revision)
            textScale: page.textScale
            keyFocus: pane.keyFocused && pane.keyRow === entry.index
            onMenuRequested: (row, verseId, sura, ayah) => page.openMenu(row, verseId, sura, ayah)
            onWordTapped: wordId => Routes.openWordStudy(entry.sura, entry.ayah, wordId, entry.words)
            onOpenRequested: folder.openVerse(entry.verseId)
        }
        // qmllint enable unqualified
    }

    Text {
        objectName: "emptyFolder"
        anchors.centerIn: pane
        width: parent.width - 48
        visible: !verses.loading && folder.count === 0
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("no_saved_ayah")
        color: page.colors.secondaryText
        font.pixelSize: 15 * page.textScale
    }

    // A verse's menu.
    Drawer {
        id: menu
        property int row: -1
        property int verseId: 0
        property int sura: 0
        property int ayah: 0

        objectName: "bookmarkVerseMenu"
        parent: Overlay.overlay
        edge: Qt.BottomEdge
        width: parent ? Math.min(parent.width, 640) : 0
        x: parent ? (parent.width - width) / 2 : 0
        height: entries.implicitHeight + 24
        modal: true
        interactive: opened
        dim: true
        Overlay.modal: Scrim {
            wholeWindow: true
        }
        background: Rectangle {
            color: page.colors.background
            radius: 30
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.color
            }
        }
        onOpened: openEntry.forceActiveFocus(Qt.TabFocusReason)

        contentItem: Column { // qmllint disable deferred-property-id
            id: entries
            topPadding: 12
            AyahListItemLayout {
                id: openEntry
                objectName: "openEntry"
                width: parent.width
                label: qsTr("popup_open_in_sura_view")
                icon: "open_in_new"
                textScale: page.textScale
                onActivated: {
                    menu.close()
                    folder.openVerse(menu.verseId)
                }
            }
            AyahListItemLayout {
                objectName: "editBookmarksEntry"
                width: parent.width
                label: qsTr("edit_bookmarks")
                icon: "bookmark"
                textScale: page.textScale
                onActivated: {
                    menu.close()
                    Routes.openBookmarks(menu.sura, menu.ayah, folder.modeOf(menu.verseId))
                }
            }
            AyahListItemLayout {
                objectName: "deleteEntry"
                width: parent.width
                label: qsTr("menu_delete")
                icon: "delete"
                iconColor: page.colors.danger
                textColor: page.colors.danger
                textScale: page.textScale
                onActivated: {
                    if (folder.remove(menu.verseId)) {
                        menu.close()
                        notice.show(qsTr("item_deleted"))
                    }
                }
            }
            AyahListItemLayout {
                objectName: "copyEntry"
                width: parent.width
                label: qsTr("menu_copy")
                icon: "content_copy"
                textScale: page.textScale
                onActivated: {
                    if (verses.copyVerse(menu.row)) {
                        menu.close()
                        notice.show(qsTr("copied_to_clipboard"))
                    }
                }
            }
        }
    }

    Notice {
        id: notice
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
    }
}
