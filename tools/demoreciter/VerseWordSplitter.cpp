/*
 * Splits a verse at its spaces into letter counts, one per word, and makes the number of words
 * agree with the word database. A few listed verses are corrected by merging two tokens or cutting
 * one in two. Both the correction and the final count are checked, because one word too many or
 * too few would shift the numbers of the words after it.
 */
#include "VerseWordSplitter.h"

#include "GenerationError.h"

#include <QList>

#include <algorithm>

// Each entry holds sura, ayah, the token counted from 1, and the letters of the first part. Zero
// letters means merge with the next token: {8, 6, 4, 0} joins tokens 4 and 5 of 8:6.
const std::vector<VerseWordSplitter::Difference> &VerseWordSplitter::differences()
{
    // Found by comparing the built quran.db with words_en.db's numbering (quran_tables.json
    // wordStart); every other verse splits at its spaces.
    static const std::vector<Difference> list {
        {2, 181, 3, 0}, // بَعۡدَ مَا
        {8, 6, 4, 0}, // بَعۡدَ مَا
        {13, 37, 8, 0}, // بَعۡدَ مَا
        {15, 7, 1, 2}, // لَّوۡ | مَا
        {27, 20, 4, 2}, // مَا | لِيَ
        {36, 22, 1, 3}, // وَمَا | لِيَ
        {37, 130, 3, 0}, // إِلۡ يَاسِينَ
        {37, 164, 1, 3}, // وَمَا | مِنَّآ
        {41, 47, 25, 2}, // مَا | مِنَّا
    };
    return list;
}

int VerseWordSplitter::letterCount(QStringView word)
{
    // Combining vowel marks are not letters to Qt, so they add nothing to a word's tone length.
    return int(std::count_if(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }));
}

std::vector<int> VerseWordSplitter::split(int sura, int ayah, const QString &text, int wordCount)
{
    const QString verse = QStringLiteral("%1:%2").arg(sura).arg(ayah);
    std::vector<int> letters;
    const QList<QStringView> tokens = QStringView(text).split(u' ', Qt::SkipEmptyParts);
    for (QStringView token : tokens)
        letters.push_back(letterCount(token));

    const auto &list = differences();
    const auto listed
        = std::find_if(list.begin(), list.end(), [&](const Difference &d) { return d.sura == sura && d.ayah == ayah; });
    if (listed != list.end()) {
        // A listed verse that already fits has a stale entry, and applying it would break a
        // correct split.
        if (int(letters.size()) == wordCount) {
            throw GenerationError(QStringLiteral("verse %1: the text now has the word database's %2 words; drop it "
                                                 "from VerseWordSplitter's list of differences")
                                      .arg(verse)
                                      .arg(wordCount));
        }
        const size_t at = size_t(listed->token - 1);
        const bool merge = listed->firstLetters == 0;
        // A merge needs a token after this one, and a cut must leave at least one letter for the
        // second part.
        if (at + (merge ? 1 : 0) >= letters.size() || (!merge && letters[at] <= listed->firstLetters)) {
            throw GenerationError(QStringLiteral("verse %1: the listed difference at token %2 does not fit the text")
                                      .arg(verse)
                                      .arg(at + 1));
        }
        if (merge) {
            letters[at] += letters[at + 1];
            letters.erase(letters.begin() + std::ptrdiff_t(at) + 1);
        } else {
            // For 15:7 the first token has 4 letters, so a cut after 2 leaves counts of 2 and 2.
            const int rest = letters[at] - listed->firstLetters;
            letters[at] = listed->firstLetters;
            letters.insert(letters.begin() + std::ptrdiff_t(at) + 1, rest);
        }
    }
    if (int(letters.size()) != wordCount) {
        throw GenerationError(QStringLiteral("verse %1: the Arabic text has %2 words but the word database %3; the "
                                             "timings would number the words wrongly")
                                  .arg(verse)
                                  .arg(letters.size())
                                  .arg(wordCount));
    }
    // A token without letters still counts as one letter. This comes last because the corrections
    // above need the true counts.
    for (int &count : letters)
        count = std::max(count, 1);
    return letters;
}
