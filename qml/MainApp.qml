pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quran.Core
import "components"
import "pages/home"

ApplicationWindow {
    id: window

    // The window fits the screen it opens on, up to its usual size.
    width: Math.min(1400, Screen.desktopAvailableWidth > 0 ? Screen.desktopAvailableWidth : 1100)
    height: Math.min(900, Screen.desktopAvailableHeight > 0 ? Screen.desktopAvailableHeight : 760)
    minimumWidth: 360
    minimumHeight: 480
    visible: true
    title: qsTr("app_name")

    // Text grows by half on wide windows.
    readonly property real textScale: TextScaling.factor(width)
    readonly property AppColors colors: ThemeProvider.colors
    readonly property alias stack: stack

    LayoutMirroring.enabled: L10n.rightToLeft
    LayoutMirroring.childrenInherit: true

    Material.theme: colors.isDark ? Material.Dark : Material.Light
    Material.primary: colors.appPrimary
    Material.accent: colors.progressColor
    Material.background: colors.pageBackground
    Material.foreground: colors.generalText

    font.pixelSize: 14 * textScale
    color: colors.pageBackground

    Behavior on color {
        ColorAnimation {
            duration: 200
        }
    }

    ContentBanner {
        id: contentBanner
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        message: DataProvider.contentNotice
    }

    StackView {
        id: stack
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: contentBanner.bottom
        anchors.bottom: parent.bottom
        focus: true
        initialItem: Home {
            focus: true
            textScale: window.textScale
        }
    }

    // A build the data server no longer supports: everything gives way to the update page.
    Loader {
        id: forceUpdate
        objectName: "forceUpdateLoader"
        anchors.fill: parent
        z: 100
        active: DataProvider.forceUpdate
        source: "pages/home/ForceUpdatePage.qml"
        // A loader is a focus scope: the page inside takes the keyboard with it.
        onLoaded: forceActiveFocus()
    }

    // Once per run, the settings that could not be saved, over whichever screen is on show.
    function showSettingsNotice() {
        if (SettingsSaveNotice.notice.length === 0)
            return
        settingsNotice.show(SettingsSaveNotice.notice)
        SettingsSaveNotice.noticeShown()
    }

    Notice {
        id: settingsNotice
        objectName: "settingsNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        // Clear of home's bottom bar.
        anchors.bottomMargin: 88
        duration: 8000
    }
    Connections {
        target: SettingsSaveNotice
        function onNoticeChanged() {
            window.showSettingsNotice()
        }
    }

    // "--sura N" (with "--ayah", "--search", "--tajweed") opens a verse list straight
    // away, "--page N" the page view; a later start on the same profile asks again.
    function openLaunchRequest(): void {
        if (LaunchOptions.tajweed)
            UserDataProvider.setIsTajweedOn(true)
        if (LaunchOptions.opensSura)
            Routes.openVerseList(LaunchOptions.sura - 1, LaunchOptions.ayah - 1, LaunchOptions.searchText)
        else if (LaunchOptions.page > 0)
            Routes.openPage(LaunchOptions.page - 1)
    }

    // Closing the app while a verse list is on show is leaving it too.
    onClosing: (stack.currentItem as ReadingView)?.leave()

    Component.onCompleted: {
        // A hover tooltip (one shared by the window) does not take the Escape meant for a
        // dialog or for going back.
        stack.ToolTip.toolTip.closePolicy = Popup.CloseOnPressOutsideParent | Popup.CloseOnReleaseOutsideParent
        showSettingsNotice()
        if (BookmarkProvider.recoveryNotice.length > 0)
            libraryNotice.show(BookmarkProvider.recoveryNotice)
        openLaunchRequest()
    }

    Connections {
        target: LaunchOptions
        function onOpenRequested() {
            window.openLaunchRequest()
        }
    }

    // Secondary screens open on top of the current one; a screen that asks to close
    // (closeRequested) or the Back key leaves it.
    Connections {
        target: Routes
        function onRouteRequested(screen, properties, name) {
            const page = stack.push(screen, properties)
            if (!page) {
                console.warn("Cannot open", screen)
                return
            }
            page.objectName = name
            if (page.closeRequested)
                page.closeRequested.connect(() => {
                    if (stack.currentItem === page)
                        stack.pop()
                })
        }
        function onBackRequested() {
            if (stack.depth > 1)
                stack.pop()
        }
    }

    Shortcut {
        // Qt 6.4's qmllint does not resolve StandardKey, QKeySequence's enumeration.
        sequences: [StandardKey.Back] // qmllint disable unqualified
        enabled: stack.depth > 1 && !DataProvider.forceUpdate
        onActivated: stack.pop()
    }
    // An open dialog takes Escape first (a modal one blocks this), so Escape closes the
    // dialog and otherwise goes back.
    Shortcut {
        sequence: "Esc"
        enabled: stack.depth > 1 && !DataProvider.forceUpdate
        onActivated: stack.pop()
    }

    function openSearch() {
        if (DataProvider.forceUpdate)
            return
        searchPopUp.active = true
        const popup = searchPopUp.item as SearchPopUp
        popup.open()
    }
    Shortcut {
        sequence: "Ctrl+F"
        onActivated: window.openSearch()
    }
    Connections {
        target: Routes
        function onSearchRequested() {
            window.openSearch()
        }
    }
    // The search dialog, made the first time it is asked for.
    Loader {
        id: searchPopUp
        objectName: "searchPopUpLoader"
        active: false
        source: "pages/search/SearchPopUp.qml"
    }

    // The word sheet, made the first time a word is tapped.
    Connections {
        target: Routes
        function onWordStudyRequested(sura: int, ayah: int, word: int, words: list<string>) {
            if (DataProvider.forceUpdate)
                return
            corpusModal.active = true
            const modal = corpusModal.item as CorpusModal
            modal.openFor(sura, ayah, word, words)
        }
    }
    Loader {
        id: corpusModal
        objectName: "corpusModalLoader"
        active: false
        source: "pages/wordstudy/CorpusModal.qml"
    }
    // The sheet that keeps a verse in folders, and the one that makes a folder for it,
    // over whatever is on show; made the first time they are asked for.
    Connections {
        target: Routes
        function onBookmarksRequested(sura: int, ayah: int, mode: int) {
            if (DataProvider.forceUpdate)
                return
            bookmarksDialog.active = true
            const sheet = bookmarksDialog.item as BookmarksDialog
            sheet.openFor(sura, ayah, mode)
        }
    }
    Loader {
        id: bookmarksDialog
        objectName: "bookmarksDialogLoader"
        active: false
        source: "pages/library/BookmarksDialog.qml"
        onLoaded: (item as BookmarksDialog).createRequested.connect(window.openNewFolder)
    }
    function openNewFolder(sura: int, ayah: int, mode: int) {
        newFolderDialog.active = true
        const sheet = newFolderDialog.item as NewCollectionPinDialog
        sheet.openFor(sura, ayah, mode)
    }
    Loader {
        id: newFolderDialog
        objectName: "newFolderDialogLoader"
        active: false
        source: "pages/library/NewCollectionPinDialog.qml"
    }

    // A pin that now holds another verse: stored already, with an undo for a moment. A
    // change the library could not store is said over any screen.
    SnackBar {
        id: pinUndo
        property int token: 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 88
        actionText: qsTr("action_undo")
        textScale: window.textScale
        onActionTriggered: BookmarkProvider.undoPinReplace(token)
    }
    Notice {
        id: libraryNotice
        objectName: "libraryNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 88
        duration: 8000
    }
    Connections {
        target: BookmarkProvider
        function onPinReplaced(token: int, text: string) {
            pinUndo.token = token
            pinUndo.show(text)
        }
        function onNotice(text: string) {
            libraryNotice.show(text)
        }
        // A library file found damaged at start is said at once, whatever is on show; the
        // library area keeps saying it until the reader dismisses it.
        function onRecoveryNoticeChanged() {
            if (BookmarkProvider.recoveryNotice.length > 0)
                libraryNotice.show(BookmarkProvider.recoveryNotice)
        }
    }
    // The memorisation progress lives in the library's file: a change it did not keep is
    // said the same way.
    Connections {
        target: MemorisationProgress
        function onNotice(text: string) {
            libraryNotice.show(text)
        }
    }

    Shortcut {
        sequence: "Ctrl+,"
        enabled: !DataProvider.forceUpdate
        onActivated: Routes.pushSettingsPage()
    }
    Shortcut {
        sequence: "Ctrl+Shift+D"
        enabled: !DataProvider.forceUpdate
        onActivated: Routes.openNamed("DictionaryPage")
    }
    Shortcut {
        sequence: "Ctrl+Shift+T"
        enabled: !DataProvider.forceUpdate
        onActivated: Routes.openNamed("QuranIndexPage")
    }

    Shortcut {
        sequences: ["F1", "Ctrl+/"]
        onActivated: {
            shortcutSheet.active = true
            const sheet = shortcutSheet.item as ShortcutSheet
            sheet.open()
        }
    }
    // The shortcut sheet, made the first time it is asked for (from its file: this
    // file's components are bound, which Qt 6.4's Loader refuses).
    Loader {
        id: shortcutSheet
        objectName: "shortcutSheetLoader"
        active: false
        source: "components/ShortcutSheet.qml"
    }
}
