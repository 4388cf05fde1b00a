#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Splits a verse's Arabic text into the words of the word database. The text's spaces
// give the words, except in a few verses where the Uthmani text and the word-by-word
// data write a compound differently ("بَعۡدَ مَا" is one word there, "مَالِيَ" two); those
// are listed here with the fix, so the word numbers of the timings are the app's.
class VerseWordSplitter
{
public:
    // A verse whose text and word database disagree on one compound.
    struct Difference {
        int sura;
        int ayah;
        int token; // 1-based position of the compound among the text's space-separated tokens
        int firstLetters; // 0: the token and the next are one word; else: split after this many letters
    };

    [[nodiscard]] static const std::vector<Difference> &differences();

    // The letter counts of the verse's words, exactly `wordCount` of them; throws
    // GenerationError when the text cannot be brought to that count, or when a listed
    // difference no longer applies (so the list cannot go stale unnoticed).
    [[nodiscard]] static std::vector<int> split(int sura, int ayah, const QString &text, int wordCount);

    // Letters only: the vowel signs, pause marks and the hizb sign carry no length.
    [[nodiscard]] static int letterCount(QStringView word);
};
