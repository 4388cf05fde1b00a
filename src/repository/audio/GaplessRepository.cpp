/*
 * Reads verse and word timings from one SQLite file, opened by the first query and kept open for
 * the later ones. Both lookups go through database(), which throws when the file is absent; one
 * returns a whole sura with its words parsed, the other the raw word text of a verse.
 */
#include "repository/audio/GaplessRepository.h"

#include "platform/system/LogCategories.h"
#include "repository/db/DatabaseError.h"
#include "repository/db/SqliteDatabase.h"

#include <QFileInfo>
#include <QStringList>

GaplessRepository::GaplessRepository(QString path)
    : m_path(std::move(path))
{ }

// Defined here because unique_ptr needs the complete SqliteDatabase to delete it, and the header
// only declares that class.
GaplessRepository::~GaplessRepository() = default;

bool GaplessRepository::exists() const
{
    // A file of zero bytes counts as absent.
    const QFileInfo info(m_path);
    return info.isFile() && info.size() > 0;
}

SqliteDatabase &GaplessRepository::database()
{
    // m_db is set only after a successful open, so a call that threw can be repeated once the file
    // is there.
    if (!m_db) {
        // Opening would create an empty file where the download is to go.
        if (!exists())
            throw DatabaseError(QStringLiteral("No timing database at %1").arg(m_path));
        m_db = SqliteDatabase::open(m_path, QString());
    }
    return *m_db;
}

SuraTimings GaplessRepository::getAyahTimingsMap(int sura)
{
    SqliteStatement statement
        = database().prepare(QStringLiteral("SELECT ayah, time, words FROM timings WHERE sura = ?"));
    statement.bind(1, sura);
    SuraTimings timings;
    while (statement.step()) {
        const int ayah = statement.columnInt(0);
        timings.ayahStart.insert(ayah, statement.columnInt64(1));
        // A verse whose words are NULL or hold no valid entry gets no key in words, though its
        // start is still stored.
        if (!statement.isNull(2)) {
            const QList<WordTiming> words = parseWords(statement.columnText(2));
            if (!words.isEmpty())
                timings.words.insert(ayah, words);
        }
    }
    return timings;
}

QString GaplessRepository::getAyahTimingsForAyah(int sura, int ayah)
{
    qCDebug(lcAudio) << "getAyahTimingsForAyah";
    SqliteStatement statement
        = database().prepare(QStringLiteral("SELECT words FROM timings WHERE sura = ? AND ayah = ? LIMIT 1"));
    statement.bind(1, sura).bind(2, ayah);
    if (!statement.step())
        throw DatabaseError(QStringLiteral("No timing row for %1:%2 in %3").arg(sura).arg(ayah).arg(m_path));
    // A row with NULL words gives a null string; only a missing row throws.
    const QString words = statement.isNull(0) ? QString() : statement.columnText(0);
    qCDebug(lcAudio).noquote() << words;
    return words;
}

QList<WordTiming> GaplessRepository::parseWords(const QString &text)
{
    QList<WordTiming> out;
    // For "1:0:400,2:400," the result is one word: the second entry has two parts, and the empty
    // piece after the last comma is skipped.
    for (const QString &entry : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.trimmed().split(QLatin1Char(':'));
        if (parts.size() != 3)
            continue;
        bool okWord = false;
        bool okStart = false;
        bool okEnd = false;
        // toInt returns 0 on failure, which is also a valid start, so the flags decide.
        const WordTiming word {parts.at(0).toInt(&okWord), parts.at(1).toInt(&okStart), parts.at(2).toInt(&okEnd)};
        if (okWord && okStart && okEnd)
            out.append(word);
    }
    return out;
}
