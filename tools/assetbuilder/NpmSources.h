#pragma once

#include "VerseRef.h"

#include <QString>

#include <vector>

// One text per verse, indexed by verse id − 1.
using VerseTexts = std::vector<QString>;

struct WordEntry {
    VerseRef verse;
    int position = 0; // 1-based within the verse
    QString gloss;
};

// The English word-by-word package: its words of type "word", in text order, are the
// 77,429 words every word database and the corpus are numbered by.
struct WordData {
    static constexpr int kWordCount = 77429;

    std::vector<WordEntry> words; // word id − 1
    std::vector<int> wordStart; // verse id − 1 → id of the verse's first word
    std::vector<VerseRef> pageFirstVerse; // Madani page − 1 → verse of its first word
};

// Reads the npm data packages under node_modules, checking each against the sura
// table as it goes.
class NpmSources
{
public:
    explicit NpmSources(QString nodeModules);

    [[nodiscard]] QString path(const QString &relative) const;

    // A quran-json file ("quran.json", "quran_en.json", …) and the verse key to read.
    [[nodiscard]] VerseTexts quranJson(const QString &file, const QString &key) const;
    // A translation table of the `quran` package's SQLite file (en, ur, hi, id).
    [[nodiscard]] VerseTexts quranPackageTable(const QString &table) const;
    [[nodiscard]] WordData words() const;
    // The Madani PageList of quran-meta: first verse of pages 1..604.
    [[nodiscard]] std::vector<VerseRef> madaniPageStarts() const;

    static const QString kQuranJsonDir;
    static const QString kQuranPackageDb;
    static const QString kWordPackageData;
    static const QString kQuranMetaLists;

private:
    QString m_root;
};
