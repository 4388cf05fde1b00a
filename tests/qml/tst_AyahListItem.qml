import QtQuick
import QtTest
import Quran.Core
import Quran.Ui
import Quran.TestFixtures

TestCase {
    id: testCase
    name: "AyahListItem"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: cardComponent
        AyahListItem {
            width: 700
            sura: 2
            ayah: 3
            words: ["ذَٰلِكَ", "ٱلۡكِتَٰبُ", "لَا", "رَيۡبَۛ"]
            glosses: ["That", "the Book", "no", "doubt"]
            hasWords: true
            translations: [{ "title": "Saheeh International", "text": "That is the Book about which there is no doubt",
                             "isTafsir": false, "richText": false, "rightToLeft": false, "kitab": false }]
        }
    }

    SignalSpy {
        id: tapSpy
        signalName: "wordTapped"
    }

    function init() {
        ThemeProvider.setAppTheme(3)
    }

    function cleanup() {
        ReadingFixture.setRecitedVerse(AudioProvider, 0, 0)
        ReadingFixture.setRecitedWord(AudioProvider, 0, 0, 0)
        UserDataProvider.setIsArabicOn(true)
        UserDataProvider.setIsTranslationOn(true)
        UserDataProvider.setIsWBWOn(true)
        ThemeProvider.setAppTheme(0)
        tapSpy.clear()
    }

    function makeCard(properties) {
        const card = createTemporaryObject(cardComponent, testCase, properties)
        verify(card)
        waitForItemPolished(card.wordsItem)
        return card
    }

    function test_background_data() {
        return [
            { tag: "odd verse", ayah: 3, recited: [0, 0], role: "ayahOdd" },
            { tag: "even verse", ayah: 4, recited: [0, 0], role: "ayahEven" },
            { tag: "verse being recited", ayah: 4, recited: [2, 4], role: "cellOnHighlight" },
            { tag: "verse after the recited one", ayah: 5, recited: [2, 4], role: "ayahOdd" },
            { tag: "same ayah in another sura", ayah: 4, recited: [3, 4], role: "ayahEven" }
        ]
    }

    function test_background(data) {
        const card = makeCard({ ayah: data.ayah })
        ReadingFixture.setRecitedVerse(AudioProvider, data.recited[0], data.recited[1])
        compare(card.color, ThemeProvider.colors[data.role])
    }

    function test_recitationMovesTheHighlightWithoutRebuilding() {
        const card = makeCard({ ayah: 4 })
        const words = card.wordsItem
        ReadingFixture.setRecitedVerse(AudioProvider, 2, 4)
        compare(card.color, ThemeProvider.colors.cellOnHighlight)
        ReadingFixture.setRecitedVerse(AudioProvider, 2, 5)
        compare(card.color, ThemeProvider.colors.ayahEven)
        verify(card.wordsItem === words)
    }

    function test_wordHighlight_data() {
        return [
            { tag: "word of this verse", word: [2, 3, 2], lit: 2 },
            { tag: "same position in the next verse", word: [2, 4, 2], lit: 0 },
            { tag: "same position in another sura", word: [5, 3, 2], lit: 0 },
            { tag: "nothing recited", word: [0, 0, 0], lit: 0 }
        ]
    }

    function test_wordHighlight(data) {
        const card = makeCard({})
        ReadingFixture.setRecitedWord(AudioProvider, data.word[0], data.word[1], data.word[2])
        compare(card.wordsItem.highlightedWord, data.lit)
        const colour = card.wordsItem.highlightColor
        compare(colour.a.toFixed(2), "0.35")
        compare(Qt.rgba(colour.r, colour.g, colour.b, 1), ThemeProvider.colors.set2)
    }

    function test_glossesAndTapsNeedWordRows_data() {
        return [
            { tag: "with word rows", hasWords: true, gloss: true, taps: 1 },
            { tag: "word database missing", hasWords: false, gloss: false, taps: 0 }
        ]
    }

    function test_glossesAndTapsNeedWordRows(data) {
        const card = makeCard({ hasWords: data.hasWords, glosses: data.hasWords ? ["That", "the Book", "no", "doubt"] : [] })
        tapSpy.target = card
        compare(card.wordsItem.showGloss, data.gloss)
        const cell = card.wordsItem.cellRect(2)
        mouseClick(card.wordsItem, cell.x + cell.width / 2, cell.y + cell.height / 2)
        compare(tapSpy.count, data.taps)
        if (data.taps > 0)
            compare(tapSpy.signalArguments[0][0], 2)
    }

    function test_glossesMakeTallerCells() {
        const card = makeCard({})
        const withGlosses = card.wordsItem.cellRect(1).height
        UserDataProvider.setIsWBWOn(false)
        waitForItemPolished(card.wordsItem)
        verify(card.wordsItem.cellRect(1).height < withGlosses)
    }

    function test_arabicOffLeavesTopBarAndTranslations() {
        const card = makeCard({})
        const withArabic = card.height
        UserDataProvider.setIsArabicOn(false)
        compare(card.wordsItem.visible, false)
        tryVerify(() => card.height < withArabic)
        verify(findChild(card, "optionsButton").visible)
        const body = findTextEdit(card)
        verify(body && body.visible)
        compare(body.text, "That is the Book about which there is no doubt")
    }

    function test_translationDirection_data() {
        return [
            { tag: "latin", rightToLeft: false, kitab: false, align: TextEdit.AlignLeft },
            { tag: "arabic", rightToLeft: true, kitab: true, align: TextEdit.AlignRight }
        ]
    }

    function test_translationDirection(data) {
        const card = makeCard({ translations: [{ "title": "T", "text": data.kitab ? "ذلك الكتاب" : "That is",
                                                  "isTafsir": false, "richText": false,
                                                  "rightToLeft": data.rightToLeft, "kitab": data.kitab }] })
        const body = findTextEdit(card)
        compare(body.horizontalAlignment, data.align)
        compare(body.font.family === Fonts.family("Kitab"), data.kitab)
    }

    function findTextEdit(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child instanceof TextEdit)
                return child
            const found = findTextEdit(child)
            if (found)
                return found
        }
        return null
    }
}
