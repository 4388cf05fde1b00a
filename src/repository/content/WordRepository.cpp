/*
 * Reads word-by-word rows and gives each its sura, ayah and position, which the rows themselves do
 * not supply. The shared word start table, holding the first word id of each verse, drives both
 * directions: it turns suras and verses into word id ranges for the SQL, and readWords uses it
 * through WordPlacer to turn each returned rowid back into an address.
 */
#include "repository/content/WordRepository.h"

#include "model/SuraAyah.h"
#include "model/SuraList.h"
#include "repository/db/DatabaseError.h"
#include "util/quran/QuranTables.h"

namespace {
// Returns a reference into tables, so the caller must keep them alive while using it. Checking
// here, before any indexing, turns an empty table into a DatabaseError.
const std::vector<int> &requireWordStart(const QuranTables &tables)
{
    if (tables.wordStart().empty())
        throw DatabaseError(QStringLiteral("The word start table is not installed"));
    return tables.wordStart();
}
// Places ascending word ids: the verse only ever moves forward, usually to the next one,
// so the binary search of Word::fromId is needed only for a jump.
class WordPlacer
{
public:
    explicit WordPlacer(const std::vector<int> &starts)
        : m_starts(starts)
    { }

    Word place(int id, const QString &tr)
    {
        // Ids outside the word range belong to no verse, so they go to Word::fromId before the
        // cached range is consulted.
        if (id < 1 || id > Word::kWordCount)
            return Word::fromId(id, tr, m_starts);
        // m_verse 0 means nothing is placed yet. With starts 1, 5, 9, id 4 sits in verse 1 as word
        // 4; id 5 reaches m_end and is below endOf(2) = 9, so verse 2 follows without a search and
        // the word is 5 - 5 + 1 = 1.
        if (m_verse == 0 || id < m_first || id >= m_end) {
            if (m_verse != 0 && id >= m_end && id < endOf(m_verse + 1))
                moveTo(m_verse + 1);
            else
                moveTo(Word::binarySearch(id, 1, int(m_starts.size()), m_starts));
        }
        return Word(id, m_address.sura, m_address.ayah, id - m_first + 1, tr);
    }

private:
    int endOf(int verseId) const
    {
        // Verse ids count from 1 and the vector from 0, so element verseId is the start of the
        // next verse. The last verse has no next one and ends just past the last word.
        return verseId < int(m_starts.size()) ? m_starts[size_t(verseId)] : Word::kWordCount + 1;
    }

    void moveTo(int verseId)
    {
        m_verse = verseId;
        m_first = m_starts[size_t(verseId - 1)];
        m_end = endOf(verseId);
        m_address = SuraAyah::fromId(verseId);
    }

    // Held by reference: the vector must outlive the placer.
    const std::vector<int> &m_starts;
    int m_verse = 0;
    int m_first = 0;
    int m_end = 0;
    SuraAyah m_address;
};

QList<Word> readWords(SqliteStatement &statement, const std::vector<int> &starts, qsizetype expected)
{
    QList<Word> words;
    words.reserve(expected);
    WordPlacer placer(starts);
    // The row's own number places the word, so a row missing from the file cannot shift the rest.
    while (statement.step())
        words.append(placer.place(int(statement.columnInt64(0)), statement.columnText(1)));
    return words;
}
} // namespace

// A null tables pointer is replaced by a default-constructed QuranTables, so the methods can
// dereference m_tables without a check.
WordRepository::WordRepository(const StoreEnvironment &environment, std::shared_ptr<const QuranTables> tables,
                               const QString &databaseName)
    : BaseQuranDataRepository(environment)
    , m_tables(tables ? std::move(tables) : std::make_shared<const QuranTables>())
    , m_databaseName(databaseName)
{ }

QList<Word> WordRepository::getWordsBySura(int sura)
{
    if (!SuraList::bySura(sura))
        return {};
    const std::vector<int> &starts = requireWordStart(*m_tables);
    // The number of verses before a sura is also the zero-based index of its first verse: sura 2
    // has 7 before it, so starts[7] is the first word of verse 8.
    const int first = starts[size_t(SuraList::versesBefore[size_t(sura - 1)])];
    // The last sura has no successor whose start could bound it, so it runs to the final word id.
    const int last
        = sura == SuraList::kSuraCount ? Word::kWordCount : starts[size_t(SuraList::versesBefore[size_t(sura)])] - 1;

    return query([&](SqliteDatabase &db) {
        SqliteStatement statement = db.prepare(
            QStringLiteral("SELECT rowid, tr FROM quran WHERE rowid >= %1 AND rowid <= %2").arg(first).arg(last));
        return readWords(statement, starts, last - first + 1);
    });
}

QList<Word> WordRepository::getWordsByIds(const QList<int> &ids)
{
    if (ids.isEmpty())
        return {};
    const std::vector<int> &starts = requireWordStart(*m_tables);

    return query([&](SqliteDatabase &db) {
        // IN yields a row once however often its id is listed, so repeated ids give one word and
        // ids.size() is only a capacity hint.
        SqliteStatement statement = db.prepare(
            QStringLiteral("SELECT rowid, tr FROM quran WHERE rowid IN (%1)").arg(SqliteDatabase::integerList(ids)));
        return readWords(statement, starts, ids.size());
    });
}

QList<Word> WordRepository::getWordsBySuraAyahIds(const QList<int> &verseIds)
{
    const std::vector<int> &starts = requireWordStart(*m_tables);
    QList<int> ids;
    for (const int verseId : verseIds) {
        // Unknown verse ids are skipped, as they would index outside the table.
        if (verseId < 1 || verseId > SuraList::kVerseCount)
            continue;
        const int first = starts[size_t(verseId - 1)];
        const int end = verseId < SuraList::kVerseCount ? starts[size_t(verseId)] : Word::kWordCount + 1;
        for (int id = first; id < end; ++id)
            ids.append(id);
    }
    return getWordsByIds(ids);
}
