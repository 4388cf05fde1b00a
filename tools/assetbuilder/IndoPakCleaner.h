#pragma once

#include <QString>
#include <QStringView>

// Makes the IndoPak verse text drawable with a shippable font. The published text
// relies on one private font: verse-number ornaments, some marks and a few letter
// ligatures are Private Use Area characters, and em dashes give the pause marks,
// which stand as words of their own, something to sit on. The shipped text keeps
// every Unicode letter and mark and drops what only that font can draw:
//  - "١" followed by U+F61F is that font's alef: it becomes ا;
//  - Private Use Area characters (U+E000–U+F8FF) are removed, and so is U+06DF, which
//    in this text only carries the verse-number ornament;
//  - em dashes (U+2014) are removed and a word made only of marks (a pause mark) is
//    joined to the word before it, the way Unicode Quran texts encode pause marks, so
//    that the text splits at spaces into the same words as the word-by-word data;
//  - Arabic presentation forms become their plain letters;
//  - spaces are collapsed and trimmed.
class IndoPakCleaner
{
public:
    struct Result {
        QString text;
        // True when a removed private character is one that also stands for letters
        // (a ligature such as the end of الأنثى), so the word shows incomplete.
        bool lostLetters = false;
    };

    [[nodiscard]] static Result clean(QStringView text);
    [[nodiscard]] static bool isPrivateUse(char16_t c) { return c >= 0xE000 && c <= 0xF8FF; }
};
