import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Core
import Quran.TestFixtures
import Quran.Ui

// The settings against the built content server: every control in its place, the
// interface language switched (a right-to-left one mirrors the app), a translation and a
// gloss language downloaded from the file host, read and deleted, and the drawer's ways
// to the secondary screens.
TestCase {
    id: testCase
    name: "Settings"
    width: 1000
    height: 760
    visible: true
    when: windowShown

    function makeApp() {
        const component = Qt.createComponent("qrc:/Quran/Ui/MainApp.qml")
        compare(component.status, Component.Ready, component.errorString())
        const app = createTemporaryObject(component, null)
        verify(app)
        tryCompare(app.stack, "busy", false)
        return app
    }

    function init() {
        tryVerify(() => DataProvider.loaded, 20000)
    }

    function cleanup() {
        L10n.setLanguage("en")
        ReadingFixture.requestLaunch(LaunchOptions, {})
    }

    function openSettings(app) {
        app.requestActivate()
        tryVerify(() => app.active)
        const depth = app.stack.depth
        keySequence("Ctrl+,")
        tryVerify(() => app.stack.depth === depth + 1 && !app.stack.busy)
        const page = app.stack.currentItem
        compare(page.objectName, "settings")
        return page
    }

    // The row of a work or a language in a download sheet.
    function rowOf(list, objectName) {
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            const item = list.itemAtIndex(i)
            if (item && item.row.objectName === objectName)
                return item.row
        }
        return null
    }

    function test_everyControlInItsOrder() {
        const app = makeApp()
        const page = openSettings(app)
        const order = ["languageRow", "arabicRow", "translationRow", "translationsRow", "wordByWordRow",
                       "wordByWordLanguageRow", "themeRow", "tajweedRow", "fontRow", "arabicSizeRow",
                       "translationSizeRow", "recitersRow", "audioDirectoryRow"]
        const column = findChild(page, "settingsList")
        const seen = []
        for (let i = 0; i < column.children.length; ++i) {
            const name = column.children[i].objectName
            if (order.indexOf(name) >= 0)
                seen.push(name)
        }
        compare(seen, order)
        verify(findChild(page, "translationsRow").value.startsWith("English - Saheeh International"))
        compare(findChild(page, "wordByWordLanguageRow").value, "English")
        compare(findChild(page, "audioDirectoryRow").value, "Not Set")
        compare(findChild(page, "resetAudioDirectory").visible, false)

        // A switch writes at once.
        const arabic = UserDataProvider.isArabicOn
        mouseClick(findChild(page, "arabicRow"))
        compare(UserDataProvider.isArabicOn, !arabic)
        mouseClick(findChild(page, "arabicRow"))
        compare(UserDataProvider.isArabicOn, arabic)

        // The first theme of the menu is green, whatever its label key.
        page.settings.chooseTheme(3)
        compare(ThemeProvider.index, 3)
        page.settings.chooseTheme(0)
        compare(ThemeProvider.index, 0)

        // A size reaches the reader a moment after the slider rests, not on every move.
        const size = UserDataProvider.arabicFontSize
        page.settings.arabicSize = size + 1
        page.settings.arabicSize = size + 2
        compare(UserDataProvider.arabicFontSize, size)
        tryCompare(UserDataProvider, "arabicFontSize", size + 2)
        page.settings.arabicSize = size
        page.settings.commitSizes()
        compare(UserDataProvider.arabicFontSize, size)
    }

    function test_aRightToLeftLanguageMirrorsTheApp_data() {
        return [ { tag: "Arabic", code: "ar" }, { tag: "Urdu", code: "ur" }, { tag: "French", code: "fr" } ]
    }
    function test_aRightToLeftLanguageMirrorsTheApp(data) {
        const app = makeApp()
        const page = openSettings(app)
        const languages = page.settings.languages
        let index = -1
        for (let i = 0; i < languages.length; ++i) {
            if (languages[i].code === data.code)
                index = i
        }
        verify(index >= 0)
        page.settings.chooseLanguage(index)
        compare(L10n.language, data.code)
        compare(UserDataProvider.locale, data.code)
        const rtl = data.code !== "fr"
        compare(L10n.rightToLeft, rtl)
        compare(app.LayoutMirroring.enabled, rtl)
        // At once, without a restart: the open screen speaks the language.
        verify(findChild(page, "title").text !== "Settings", findChild(page, "title").text)
        compare(page.settings.languageIndex, index)
        page.settings.chooseLanguage(1)
        compare(L10n.language, "en")
        compare(findChild(page, "title").text, "Settings")
    }

    // A mirrored pager still opens at the sura or page asked for, and keeps it when the
    // window changes width.
    function test_aMirroredReaderOpensWhereItWasAsked_data() {
        return [ { tag: "Arabic", code: "ar" }, { tag: "English", code: "en" } ]
    }
    function test_aMirroredReaderOpensWhereItWasAsked(data) {
        L10n.setLanguage(data.code)
        const app = makeApp()
        app.width = 560
        Routes.openVerseList(66, 4)
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        let view = app.stack.currentItem
        tryVerify(() => view.currentPage && view.currentPage.settled && view.currentPage.listView.count > 0, 20000)
        compare(view.currentPage.sura, 67)
        tryVerify(() => view.currentPage.verses.ayahAt(view.currentPage.firstVisibleRow) === 5, 5000)
        app.width = 1000
        tryVerify(() => view.pager.width > 560)
        wait(200)
        compare(view.currentPage.sura, 67, "the same sura at another width")
        verify(Math.abs(view.currentPage.x - view.pager.contentX) < 1, "and it is the page on screen")
        Routes.back()
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)

        Routes.openPage(561)
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        view = app.stack.currentItem
        tryVerify(() => view.currentPage && view.currentPage.settled && view.currentPage.listView.count > 0, 20000)
        compare(view.currentPage.pageNumber, 562)
        verify(Math.abs(view.currentPage.x - view.pager.contentX) < 1)
    }

    function test_aTranslationIsDownloadedReadAndDeleted() {
        const app = makeApp()
        const page = openSettings(app)
        page.openTranslations()
        const sheet = page.translationsSheet.item
        tryVerify(() => sheet.opened)
        const list = sheet.list
        tryVerify(() => list.count > 10)
        let row = rowOf(list, "translation_tr_diyanet")
        verify(row, "Turkish is on offer")
        compare(row.section, "available")
        mouseClick(findChild(row, "downloadTranslation"))
        tryVerify(() => {
            const found = rowOf(list, "translation_tr_diyanet")
            return found && found.section === "downloaded"
        }, 20000)
        row = rowOf(list, "translation_tr_diyanet")
        verify(row.sizeText.indexOf("MB") > 0, row.sizeText)
        mouseClick(findChild(row, "translationCheck"))
        tryVerify(() => TranslationCatalogue.selectedTranslations.indexOf("tr_diyanet") >= 0)
        sheet.close()
        tryVerify(() => !sheet.visible)
        verify(findChild(page, "translationsRow").value.indexOf("Turkish") >= 0)

        // Read in sura 2: each verse has the Turkish translation under the English.
        Routes.openVerseList(1, 0)
        tryVerify(() => app.stack.depth === 3 && !app.stack.busy)
        const view = app.stack.currentItem
        tryVerify(() => view.currentPage && view.currentPage.verses && view.currentPage.verses.count > 100, 10000)
        tryVerify(() => view.currentPage.listView.itemAtIndex(1) !== null)
        tryVerify(() => view.currentPage.listView.itemAtIndex(1).translations.length === 2)
        Routes.back()
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)

        page.openTranslations()
        tryVerify(() => sheet.opened)
        row = rowOf(list, "translation_tr_diyanet")
        mouseClick(findChild(row, "deleteTranslation"))
        tryVerify(() => {
            const found = rowOf(list, "translation_tr_diyanet")
            return found && found.section === "available"
        }, 10000)
        compare(TranslationCatalogue.selectedTranslations.indexOf("tr_diyanet"), -1)
        sheet.close()
    }

    function test_glossesChangeInOpenViewsWithoutLosingThePlace() {
        const app = makeApp()
        // The reader is in sura 2 at 2:255.
        Routes.openVerseList(1, 254)
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const view = app.stack.currentItem
        tryVerify(() => view.currentPage && view.currentPage.verses
                  && view.currentPage.verses.rowForVerse(2, 255) >= 0, 10000)
        const row = view.currentPage.verses.rowForVerse(2, 255)
        tryCompare(view.currentPage, "firstVisibleRow", row, 5000)
        const glossOf = () => findChild(view.currentPage.listView.itemAtIndex(row), "verseWords").glosses[0]
        compare(glossOf(), "Allah")

        const page = openSettings(app)
        page.openWordByWord()
        const sheet = page.wordByWordSheet.item
        tryVerify(() => sheet.opened)
        let urdu = rowOf(sheet.list, "wbw_words_ur.db")
        if (!urdu)
            skip("the Urdu glosses are not built")
        mouseClick(findChild(urdu, "downloadWordByWord"))
        tryVerify(() => {
            const found = rowOf(sheet.list, "wbw_words_ur.db")
            return found && found.section === "downloaded"
        }, 20000)
        mouseClick(findChild(rowOf(sheet.list, "wbw_words_ur.db"), "wbwRadio"))
        compare(UserDataProvider.currentWBWDB, "words_ur.db")
        compare(findChild(page, "wordByWordLanguageRow").value, "Urdu")
        sheet.close()
        tryVerify(() => !sheet.visible)
        Routes.back()
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        tryVerify(() => glossOf() !== "Allah", 5000)
        verify(/[\u0600-\u06FF]/.test(glossOf()), "an Urdu gloss: " + glossOf())
        compare(view.currentPage.firstVisibleRow, row, "still at 2:255")

        // The current glosses deleted: English comes back first.
        ContentDownloads.deleteWBW("ur")
        compare(UserDataProvider.currentWBWDB, "words_en.db")
        tryCompare(findChild(view.currentPage.listView.itemAtIndex(row), "verseWords").glosses, "0", "Allah", 5000)
    }

    function test_theDrawerLeadsToEverySecondaryScreen() {
        const app = makeApp()
        const home = app.stack.get(0)
        home.navigation.selectArea(0, true)
        const listPage = findChild(home, "drawerButton").parent
        mouseClick(findChild(home, "drawerButton"))
        const loader = findChild(home, "drawerLoader")
        tryVerify(() => loader.item && loader.item.opened)
        const drawer = loader.item
        compare(drawer.width, Math.min(app.width * 0.75, 440))
        const keys = drawer.drawerState.entries.map(entry => entry.key)
        verify(keys.indexOf("jump") === 0)
        verify(keys.indexOf("topics") > 0 && keys.indexOf("dictionary") > 0 && keys.indexOf("settings") > 0)
        compare(keys.indexOf("share"), -1, "no share sheet on the desktop")
        compare(keys.indexOf("donation") >= 0, Qt.platform.os === "osx")
        verify(findChild(drawer.contentItem, "drawerVersion").text.startsWith("v "))

        const screens = [["topics", "QuranIndexPage"], ["dictionary", "DictionaryPage"], ["settings", "settings"]]
        for (const [key, screen] of screens) {
            mouseClick(findChild(drawer.contentItem, "drawerEntry_" + key))
            tryVerify(() => app.stack.depth === 2 && !app.stack.busy && app.stack.currentItem.objectName === screen)
            Routes.back()
            tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
            verify(drawer.opened, "the drawer is there again")
        }
        // The go-to entry opens the dialog; its answer opens the verse list and closes the drawer.
        mouseClick(findChild(drawer.contentItem, "drawerEntry_jump"))
        drawer.drawerState.jumpChosen(35, 0)
        drawer.close()
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        compare(app.stack.currentItem.objectName, "verseList")
    }
}
