import QtQuick
import QtTest
import Quran.Core

TestCase {
    id: testCase
    name: "VerseWordsItem"
    width: 800
    height: 600
    visible: true
    when: windowShown

    readonly property var fatiha: ["ٱلۡحَمۡدُ", "لِلَّهِ", "رَبِّ", "ٱلۡعَٰلَمِينَ"]

    Component {
        id: wordsComponent
        VerseWordsItem {
            width: 600
            height: implicitHeight
            shapes: WordShapes
            words: testCase.fatiha
            glosses: ["All praises and thanks", "(be) to Allah", "the Lord", "of the universe"]
            showGloss: true
            fontFamily: Fonts.family("HAFS")
            fontSize: 28
            glossFontSize: 12
        }
    }

    function make(properties) {
        const item = createTemporaryObject(wordsComponent, testCase, properties)
        verify(item)
        waitForItemPolished(item)
        return item
    }

    function test_wordsRunRightToLeftTenPixelsApart() {
        const item = make({})
        compare(item.lineCount, 1)
        fuzzyCompare(item.cellRect(1).x + item.cellRect(1).width, item.width, 0.01)
        for (let id = 2; id <= fatiha.length; ++id) {
            const right = item.cellRect(id)
            const left = item.cellRect(id - 1)
            fuzzyCompare(right.x + right.width + 10, left.x, 0.01)
        }
    }

    function test_narrowWidthWrapsAndStartsEachLineAtTheRight() {
        const wide = make({})
        const narrow = make({ width: wide.cellRect(1).width + wide.cellRect(2).width + 20 })
        verify(narrow.lineCount > 1)
        verify(narrow.implicitHeight > wide.implicitHeight)
        const third = narrow.cellRect(3)
        verify(third.y > narrow.cellRect(1).y)
        fuzzyCompare(third.x + third.width, narrow.width, 0.01)
    }

    function test_cellsAreCentredOnTheirLine() {
        const item = make({ words: ["و", "ٱلۡعَٰلَمِينَ"], glosses: ["and", "the universe"] })
        const a = item.cellRect(1)
        const b = item.cellRect(2)
        fuzzyCompare(a.y + a.height / 2, b.y + b.height / 2, 0.01)
    }

    function test_noEmptyCells() {
        const item = make({})
        for (let id = 1; id <= fatiha.length; ++id)
            verify(item.cellRect(id).width > 8, "cell " + id + " has a word in it")
        compare(item.cellRect(fatiha.length + 1).width, 0)
    }

    function test_wordAt_data() {
        return [
            { tag: "first word", id: 1 },
            { tag: "last word", id: 4 }
        ]
    }

    function test_wordAt(data) {
        const item = make({})
        const cell = item.cellRect(data.id)
        compare(item.wordAt(cell.x + cell.width / 2, cell.y + cell.height / 2), data.id)
        compare(item.wordAt(-5, -5), 0)
    }

    function test_longGlossKeepsOneLine() {
        const item = make({ width: 300, words: ["لِلَّهِ"], glosses: ["a gloss far longer than the whole line it would sit on"] })
        compare(item.lineCount, 1)
        verify(item.cellRect(1).width <= item.width + 0.01)
    }

    function test_noGlossesWithoutShowGloss() {
        const withGloss = make({})
        const without = make({ showGloss: false })
        verify(without.cellRect(1).height < withGloss.cellRect(1).height)
    }
}
