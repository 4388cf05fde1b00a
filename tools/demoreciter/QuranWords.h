#pragma once

#include "VerseWords.h"

#include <QString>
#include <QStringList>

#include <vector>

// The words of every verse, read from the assets the asset builder wrote: the verse text
// of quran.db split into the words of words_en.db, whose numbering quran_tables.json
// (wordStart) places in the verses. The timings number words as the app does, so the two
// must agree verse by verse; any disagreement fails the build.
class QuranWords
{
public:
    static constexpr int kSuraCount = 114;

    [[nodiscard]] static QuranWords load(const QString &assetsDir);
    // The files load() reads.
    [[nodiscard]] static QStringList files(const QString &assetsDir);

    // Verses of sura 1..114, in order.
    [[nodiscard]] const std::vector<VerseWords> &sura(int number) const { return m_suras.at(size_t(number - 1)); }
    [[nodiscard]] int wordCount() const { return m_wordCount; }

private:
    std::vector<std::vector<VerseWords>> m_suras;
    int m_wordCount = 0;
};
