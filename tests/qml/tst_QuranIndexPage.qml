import QtQuick
import QtQuick.Controls
import QtTest
import Quran.Core
import Quran.Ui

// "Explore by Topics" over the built topic index: the filter narrows the subjects and
// marks what was typed, and the keyboard opens a subject's verses from the field.
TestCase {
    id: testCase
    name: "QuranIndexPage"
    width: 900
    height: 700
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

    function openTopics(app) {
        verify(Routes.openNamed("QuranIndexPage"))
        tryCompare(app.stack, "depth", 2)
        tryCompare(app.stack, "busy", false)
        const page = app.stack.currentItem
        compare(page.objectName, "QuranIndexPage")
        return page
    }

    function init() {
        tryVerify(() => DataProvider.loaded, 20000)
        if (DataProvider.missingContent.indexOf("quranindex.db") >= 0)
            skip("the topic index is not installed")
    }

    function test_typingNarrowsAndMarksTheSubjects() {
        const app = makeApp()
        app.requestActivate()
        tryVerify(() => app.active)
        const page = openTopics(app)
        const topics = page.topics
        tryVerify(() => !topics.loading && topics.count > 1000, 10000, "every subject before anything is typed")
        tryVerify(() => page.field.activeFocus, 5000, "the filter has the keyboard")
        compare(findChild(page, "title").text, "Explore by Topics")

        for (const ch of "pray")
            keyClick(ch)
        tryVerify(() => !topics.loading && topics.filter === "pray" && topics.count < 100, 10000)
        verify(topics.count > 0)
        const list = page.list
        // The list lays the new rows out on its next polish; until then its first item is
        // the row the previous answer had there.
        waitForRendering(list)
        tryVerify(() => list.itemAtIndex(0) !== null && /pray/i.test(list.itemAtIndex(0).name), 5000,
                  list.itemAtIndex(0) ? list.itemAtIndex(0).name : "no row")
        const first = list.itemAtIndex(0)
        const name = findChild(first, "topicName")
        verify(name.text.indexOf("<span style=\"background-color: " + ThemeProvider.colors.cellOnHighlight) >= 0,
               name.text)
        verify(Number(findChild(first, "topicVerseCount").text) > 0)
        compare(findChild(page, "topicProblem").visible, false)

        keyClick("x")
        keyClick("q")
        tryVerify(() => !topics.loading && topics.count === 0, 10000)
        const problem = findChild(page, "topicProblem")
        verify(problem.visible)
        verify(problem.text.indexOf("prayxq") >= 0, problem.text)
    }

    function test_theKeyboardOpensASubjectsVerses() {
        const app = makeApp()
        app.requestActivate()
        tryVerify(() => app.active)
        const page = openTopics(app)
        const topics = page.topics
        tryVerify(() => page.field.activeFocus, 5000)
        for (const ch of "fasting")
            keyClick(ch)
        tryVerify(() => !topics.loading && topics.filter === "fasting" && topics.count > 0, 10000)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Up)
        compare(page.list.currentIndex, 0)
        const row = page.list.itemAtIndex(0)
        const expected = topics.data(topics.index(0, 0), QuranIndexModel.VerseCountRole)
        verify(expected > 0)
        keyClick(Qt.Key_Return)

        tryCompare(app.stack, "depth", 3)
        const token = app.stack.currentItem
        compare(token.objectName, "SurahViewTokenResultPage")
        compare(token.text, row.name)
        compare(token.kind, "ALL")
        tryVerify(() => !token.tokenState.loading, 10000)
        compare(token.tokenState.error, "")
        compare(token.tokenState.count, expected, "every verse of the subject")
        tryVerify(() => token.results.list.count > 0, 10000)

        // Back on the list, Tab leads from the field into it: one stop, rows by the arrows.
        Routes.back()
        tryCompare(app.stack, "depth", 2)
        tryCompare(app.stack, "busy", false)
        page.field.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        tryVerify(() => page.list.activeFocus)
        page.list.currentIndex = -1
        keyClick(Qt.Key_Down)
        compare(page.list.currentIndex, 0)
        keyClick(Qt.Key_Enter)
        tryCompare(app.stack, "depth", 3)
        compare(app.stack.currentItem.text, row.name)
    }
}
