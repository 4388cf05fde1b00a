#pragma once

#include "repository/db/SqliteDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QString>

// The timings of a made-up word-by-word reciter for engine tests: in every sura the
// recitation starts at 0, verse k at 500 + (k − 1) × 2000 with two words (at +0 and
// +500, 400 ms each), and the end marker closes the last verse 2000 ms after it starts.
namespace MadeUpTimings {

inline constexpr qint64 kVerse = 2000;

inline qint64 verseStart(int ayah)
{
    return 500 + (ayah - 1) * kVerse;
}

// Writes the timings table for the suras given (sura → number of verses).
inline void write(const QString &path, const QMap<int, int> &suraVerses)
{
    using namespace Qt::StringLiterals;
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto db = SqliteDatabase::open(path, QString());
    db->execute(u"CREATE TABLE timings (sura INTEGER, ayah INTEGER, time INTEGER, words TEXT)"_s);
    for (auto it = suraVerses.cbegin(); it != suraVerses.cend(); ++it) {
        QString sql = u"INSERT INTO timings VALUES (%1, 0, 0, NULL)"_s.arg(it.key());
        for (int a = 1; a <= it.value(); ++a) {
            const qint64 s = verseStart(a);
            sql += u", (%1, %2, %3, '1:%3:%4,2:%5:%6')"_s.arg(it.key()).arg(a).arg(s).arg(s + 400).arg(s + 500).arg(
                s + 900);
        }
        sql += u", (%1, 999, %2, NULL)"_s.arg(it.key()).arg(verseStart(it.value()) + kVerse);
        db->execute(sql);
    }
}

} // namespace MadeUpTimings
