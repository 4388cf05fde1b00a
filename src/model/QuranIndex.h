#pragma once

#include "model/SuraAyah.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// One subject of the topic index ("quranindex.db"): its English name, the verses it
// gathers as the store writes them ("2:255, 3:18") and its tags. The fields keep the
// store's column names. An absent row number is 0 (rows count from 1) and absent texts
// are null, so a row read without a column keeps it apart from an empty one.
class QuranIndex
{
public:
    // Reads the keys "rowid", "en", "Verses" and "tags"; a missing or null key leaves the
    // field absent, other keys are ignored.
    [[nodiscard]] static QuranIndex fromJson(const QVariantMap &row);
    // The same four keys, absent fields as null values.
    [[nodiscard]] QVariantMap toJson() const;

    // The verses of Verses in the order written. An address counts only when it is two
    // decimal numbers around one colon naming a verse of the text; anything else (a lone
    // sura, an ayah past the sura's end, letters) is left out rather than guessed at.
    [[nodiscard]] QList<SuraAyah> getSuraAyahs() const;

    friend bool operator==(const QuranIndex &, const QuranIndex &) = default;

    int rowid = 0;
    QString en;
    QString Verses;
    QString tags;
};

// Filtering keystroke by keystroke hands the whole index (1,131 rows) around as a list.
Q_DECLARE_TYPEINFO(QuranIndex, Q_RELOCATABLE_TYPE);
