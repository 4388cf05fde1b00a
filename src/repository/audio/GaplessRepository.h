#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class SqliteDatabase;

// Where one word is recited in its sura's file, in milliseconds.
struct WordTiming {
    int word = 0;
    int start = 0;
    int end = 0;
    friend bool operator==(const WordTiming &, const WordTiming &) = default;
};

// One sura of a timing database: ayah number → start, 0 where the recitation begins and
// 999 where the last verse ends; and, for word-by-word reciters, each verse's words.
struct SuraTimings {
    QHash<int, qint64> ayahStart;
    QHash<int, QList<WordTiming>> words;
    [[nodiscard]] bool isEmpty() const { return ayahStart.isEmpty(); }
    // A missing key reads as 0.
    [[nodiscard]] qint64 startOf(int ayah) const { return ayahStart.value(ayah, 0); }
};

// A reciter's timing database (table "timings": sura, ayah, time, words). It is opened on
// first use and never created: a missing file is an error, so that it is downloaded
// again, not read as an empty table. Used on the database thread only.
class GaplessRepository
{
public:
    explicit GaplessRepository(QString path);
    ~GaplessRepository();

    [[nodiscard]] QString path() const { return m_path; }
    [[nodiscard]] bool exists() const;

    // Every row of the sura, parsed once; empty when the sura has none. Throws
    // DatabaseError when the file cannot be opened or read.
    [[nodiscard]] SuraTimings getAyahTimingsMap(int sura);
    // The word text of one verse. Throws DatabaseError when there is no such row.
    [[nodiscard]] QString getAyahTimingsForAyah(int sura, int ayah);

    // "1:0:400,2:400:900" → the words; an entry that is not three integers is skipped.
    [[nodiscard]] static QList<WordTiming> parseWords(const QString &text);

private:
    SqliteDatabase &database();

    QString m_path;
    std::unique_ptr<SqliteDatabase> m_db;
};
