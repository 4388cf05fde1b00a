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

    // Opaque dark pixels: the letters and glosses, not the faint fill of a hidden cell.
    function ink(image, rect, from, to) {
        let count = 0
        const left = Math.ceil(rect.x + (from || 0) * rect.width)
        const right = Math.floor(rect.x + (to === undefined ? 1 : to) * rect.width)
        for (let x = left; x < right; ++x) {
            for (let y = Math.ceil(rect.y); y < Math.floor(rect.y + rect.height); ++y) {
                const c = image.pixel(x, y)
                if (c.a > 0.5 && c.r + c.g + c.b < 1.2)
                    ++count
            }
        }
        return count
    }

    function test_hiddenWordsKeepTheirCellsAndShowNeitherWordNorGloss() {
        const shown = make({})
        const hidden = make({ revealedWords: 1, hiddenColor: "#20000000" })
        for (let id = 1; id <= fatiha.length; ++id)
            compare(hidden.cellRect(id), shown.cellRect(id), "cell " + id + " stays in place")
        shown.visible = false
        const image = grabImage(hidden)
        verify(ink(image, hidden.cellRect(1)) > 0, "the revealed word")
        for (let id = 2; id <= fatiha.length; ++id)
            compare(ink(image, hidden.cellRect(id)), 0, "hidden word " + id)
    }

    function test_theFirstLetterHintShowsTheStartOfEachWordOnly() {
        const whole = make({ showGloss: false })
        const full = grabImage(whole)
        whole.visible = false
        const hinted = make({ showGloss: false, revealedWords: 0, hint: 1 })
        const image = grabImage(hinted)
        for (let id = 1; id <= fatiha.length; ++id) {
            const cell = hinted.cellRect(id)
            const letter = ink(image, cell)
            verify(letter > 0, "word " + id + " shows a letter")
            verify(letter < 0.8 * ink(full, cell), "word " + id + " shows less than the word")
            // Arabic runs right to left: the left part of the word stays blank.
            compare(ink(image, cell, 0, 0.4), 0, "word " + id + " is hidden past its first letter")
        }
    }
}
