#include "repository/content/VerseRepository.h"

#include "model/SuraList.h"

#include <QStringList>

#include <algorithm>

namespace {
// Rows are read by column name, so a file with extra or reordered columns still maps.
class VerseRowReader
{
public:
    explicit VerseRowReader(const SqliteStatement &statement)
        : m_sura(statement.columnIndex(QStringLiteral("sura")))
        , m_ayah(statement.columnIndex(QStringLiteral("ayah")))
        , m_text(statement.columnIndex(QStringLiteral("text")))
    { }

    [[nodiscard]] Verse read(const SqliteStatement &statement) const
    {
        Verse verse;
        if (m_sura >= 0)
            verse.sura = statement.columnInt(m_sura);
        if (m_ayah >= 0)
            verse.ayah = statement.columnInt(m_ayah);
        if (m_text >= 0 && !statement.isNull(m_text))
            verse.text = statement.columnText(m_text);
        return verse;
    }

private:
    int m_sura;
    int m_ayah;
    int m_text;
};
} // namespace

QList<Verse> VerseRepository::readVerses(const QString &whereClause, const QString &boundText)
{
    return query([&](SqliteDatabase &db) {
        SqliteStatement statement
            = db.prepare(QStringLiteral("SELECT sura, ayah, text FROM verses WHERE ") + whereClause);
        if (!boundText.isNull())
            statement.bind(1, boundText);
        const VerseRowReader reader(statement);
        QList<Verse> verses;
        while (statement.step())
            verses.append(reader.read(statement));
        return verses;
    });
}

QList<Verse> VerseRepository::getVerses(int sura)
{
    // The row number is the verse id, so a sura is one range of rows: a range is a single
    // seek in a full-text table, where "sura = n" alone would read every row.
    const Sura *entry = SuraList::bySura(sura);
    if (!entry)
        return readVerses(QStringLiteral("sura = %1").arg(sura));
    const int first = SuraList::versesBefore[size_t(sura - 1)] + 1;
    return readVerses(QStringLiteral("rowid >= %1 AND rowid <= %2 AND sura = %3")
                          .arg(first)
                          .arg(first + entry->ayahCount - 1)
                          .arg(sura));
}

QList<Verse> VerseRepository::getVersesByIds(const QList<int> &ids)
{
    if (ids.isEmpty())
        return {};
    // A full-text table answers "rowid IN (...)" with one lookup per id, which for a few
    // thousand ids costs more than reading them. The distinct ids are read as runs of
    // consecutive numbers instead, one range each: all 6236 ids are a single range, and
    // scattered ids cost what the IN list would.
    QList<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());

    return query([&](SqliteDatabase &db) {
        SqliteStatement statement
            = db.prepare(QStringLiteral("SELECT sura, ayah, text FROM verses WHERE rowid >= ? AND rowid <= ?"));
        const VerseRowReader reader(statement);
        QList<Verse> verses;
        verses.reserve(sorted.size());
        for (qsizetype i = 0; i < sorted.size();) {
            qsizetype j = i;
            while (j + 1 < sorted.size() && sorted[j + 1] == sorted[j] + 1)
                ++j;
            statement.bind(1, sorted[i]).bind(2, sorted[j]);
            while (statement.step())
                verses.append(reader.read(statement));
            statement.reset();
            i = j + 1;
        }
        return verses;
    });
}

QList<Verse> VerseRepository::getVersesBySurahAyahIdStartEnd(int startId, int endId)
{
    return readVerses(QStringLiteral("rowid >= %1 AND rowid <= %2").arg(startId).arg(endId));
}

QList<Verse> VerseRepository::getVersesFromSuraAyahs(const QList<SuraAyah> &addresses)
{
    if (addresses.isEmpty())
        return {};
    QStringList pairs;
    pairs.reserve(addresses.size());
    for (const SuraAyah &address : addresses)
        pairs.append(QStringLiteral("(%1,%2)").arg(address.sura).arg(address.ayah));
    return readVerses(QStringLiteral("(sura, ayah) IN (VALUES %1)").arg(pairs.join(QLatin1Char(','))));
}

QList<Verse> VerseRepository::searchTranslation(const QString &expression)
{
    return readVerses(QStringLiteral("text MATCH ?"), expression);
}

QList<int> VerseRepository::searchVerseIds(const QString &expression, int limit)
{
    return readIds(QStringLiteral("text MATCH ?"), expression, limit);
}

QList<int> VerseRepository::readIds(const QString &whereClause, const QString &boundText, int limit)
{
    return query([&](SqliteDatabase &db) {
        QString sql = QStringLiteral("SELECT rowid FROM verses WHERE ") + whereClause;
        if (limit > 0)
            sql += QStringLiteral(" LIMIT %1").arg(limit);
        SqliteStatement statement = db.prepare(sql);
        statement.bind(1, boundText);
        QList<int> ids;
        while (statement.step())
            ids.append(statement.columnInt(0));
        return ids;
    });
}
