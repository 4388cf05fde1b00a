pragma ComponentBehavior: Bound
import QtQuick
import Quran.Core

// One translation or tafsir under a verse: its title, then its text. Direction, font and
// the cleaned-up tafsir markup come from the verse model.
Column {
    id: item

    // {title, text, isTafsir, richText, rightToLeft, kitab}
    required property var entry
    property real textSize: 12
    property color textColor: "black"

    spacing: 6

    Text {
        width: item.width
        text: item.entry.title
        // At the start of the line: mirrored in a right-to-left interface.
        horizontalAlignment: Text.AlignLeft
        color: ThemeProvider.colors.secondaryText
        font.pixelSize: VerseCardRules.titleSize(item.textSize)
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    TextEdit {
        id: body
        width: item.width
        readOnly: true
        selectByMouse: true
        activeFocusOnPress: true
        wrapMode: TextEdit.Wrap
        text: item.entry.text
        textFormat: item.entry.richText ? TextEdit.RichText : TextEdit.PlainText
        color: item.textColor
        selectionColor: ThemeProvider.colors.textSelection
        selectedTextColor: item.textColor
        font.pixelSize: item.entry.isTafsir ? VerseCardRules.tafsirSize(item.textSize) : item.textSize
        font.family: item.entry.kitab ? Fonts.family("Kitab") : Qt.application.font.family
        horizontalAlignment: item.entry.rightToLeft ? TextEdit.AlignRight : TextEdit.AlignLeft
        LayoutMirroring.enabled: false
        // Plain translations keep a gap below them; a tafsir's own paragraphs end it.
        bottomPadding: item.entry.isTafsir ? 0 : 24
    }
}
