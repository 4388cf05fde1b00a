/*
 * Writes a reciter's timelines into a new SQLite file: for each sura a begin row, its verse rows
 * and an end row. Rows go through one prepared insert, and the index follows once they are all in.
 */
#include "TimingDatabase.h"

#include "GenerationError.h"
#include "SqliteFile.h"

#include <QFile>
#include <QStringList>

void TimingDatabase::write(const QString &path, const std::vector<SuraTimeline> &suras, bool wordByWord)
{
    if (QFile::exists(path) && !QFile::remove(path))
        throw GenerationError(QStringLiteral("%1: cannot replace").arg(path));
    SqliteFile db(path, SqliteFile::Mode::Create);
    // Without a journal nothing can be rolled back; a file left by a failed run is simply removed
    // by the next one.
    db.exec("PRAGMA journal_mode = OFF");
    db.exec("BEGIN");
    db.exec("CREATE TABLE timings (sura INTEGER, ayah INTEGER, time INTEGER, words TEXT)");
    {
        SqliteFile::Query insert(db, "INSERT INTO timings (sura, ayah, time, words) VALUES (?, ?, ?, ?)");
        const auto row = [&insert](int sura, int ayah, int time, const std::optional<QString> &words) {
            insert.bind(1, sura).bind(2, ayah).bind(3, time).bind(4, words);
            insert.step();
            // A statement that has been stepped must be reset before its parameters can be bound
            // again.
            insert.reset();
        };
        for (const SuraTimeline &sura : suras) {
            row(sura.sura(), kBeginAyah, sura.begin(), std::nullopt);
            for (const SuraTimeline::VerseTiming &verse : sura.verses())
                row(sura.sura(), verse.ayah, verse.start,
                    wordByWord ? std::optional<QString>(wordsText(verse.words)) : std::nullopt);
            row(sura.sura(), kEndAyah, sura.end(), std::nullopt);
        }
    }
    db.exec("CREATE INDEX timings_sura_ayah ON timings (sura, ayah)");
    db.exec("COMMIT");
    // SQLite refuses VACUUM inside a transaction, so it has to follow the COMMIT.
    db.exec("VACUUM");
}

// Spans 500 to 690 and 760 to 900 give "1:500:690,2:760:900".
QString TimingDatabase::wordsText(const std::vector<SuraTimeline::WordSpan> &words)
{
    QStringList parts;
    parts.reserve(qsizetype(words.size()));
    for (size_t i = 0; i < words.size(); ++i)
        parts.append(QStringLiteral("%1:%2:%3").arg(i + 1).arg(words[i].start).arg(words[i].end));
    return parts.join(u',');
}
