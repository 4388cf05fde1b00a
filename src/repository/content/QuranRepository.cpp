/*
 * Answers searches over one Arabic text database. The verse searches hand a WHERE fragment to the
 * inherited readVerses and readIds, which prepare, bind and step it; the word lookups run
 * statements of their own, one on the table of folded words and one that cuts a verse apart.
 */
#include "repository/content/QuranRepository.h"

#include "platform/system/LogCategories.h"
#include "repository/db/DatabaseError.h"

#include <algorithm>

QuranRepository::QuranRepository(const StoreEnvironment &environment, const QString &databaseName)
    : VerseRepository(environment)
    , m_databaseName(databaseName)
{ }

QList<Verse> QuranRepository::getVersesByIds(const QList<int> &ids)
{
    qCDebug(lcDb).noquote() << m_databaseName << "verses by" << ids.size() << "ids";
    return VerseRepository::getVersesByIds(ids);
}

QList<Verse> QuranRepository::searchTranslationUsingLike(const QString &query)
{
    qCDebug(lcDb).noquote() << "searchTranslationUsingLike" << query;
    return readVerses(QStringLiteral("text LIKE '%' || ? || '%'"), query);
}

QList<Verse> QuranRepository::searchFolded(const QString &expression, int limit)
{
    QString where = QStringLiteral("folded MATCH ?");
    // readVerses puts this fragment at the end of its SELECT, so a LIMIT can follow the condition:
    // 20 gives "folded MATCH ? LIMIT 20".
    if (limit > 0)
        where += QStringLiteral(" LIMIT %1").arg(limit);
    return readVerses(where, expression);
}

QList<int> QuranRepository::searchFoldedIds(const QString &expression)
{
    return readIds(QStringLiteral("folded MATCH ?"), expression, 0);
}

QStringList QuranRepository::searchFoldedWords(const QString &pattern, int limit)
{
    return query([&](SqliteDatabase &db) {
        // SQLite takes a negative LIMIT as no limit, so 0 and below are raised to 1. The pattern
        // is bound as given: its wildcards work, and a caller wanting a literal % or _ must put a
        // backslash before it.
        SqliteStatement statement = db.prepare(
            QStringLiteral("SELECT word FROM words WHERE word LIKE ? ESCAPE '\\' LIMIT %1").arg(std::max(1, limit)));
        statement.bind(1, pattern);
        QStringList words;
        while (statement.step())
            words.append(statement.columnText(0));
        return words;
    });
}

QString QuranRepository::getSingleArabicWord(int sura, int ayah, int index)
{
    // Column filters take the numbers as plain tokens; only integers are written here.
    const QString text = query([&](SqliteDatabase &db) {
        SqliteStatement statement = db.prepare(QStringLiteral("SELECT text FROM verses WHERE verses MATCH ? LIMIT 1"));
        statement.bind(1, QStringLiteral("sura:%1 ayah:%2").arg(sura).arg(ayah));
        if (!statement.step())
            throw DatabaseError(QStringLiteral("No verse %1:%2 in %3").arg(sura).arg(ayah).arg(m_databaseName));
        return statement.columnText(0);
    });
    // Empty parts are kept, so the count of words follows the spaces exactly, and index 1 is
    // element 0 of the list.
    const QStringList words = text.split(QLatin1Char(' '));
    if (index < 1 || index > words.size())
        throw DatabaseError(QStringLiteral("Verse %1:%2 has no word %3").arg(sura).arg(ayah).arg(index));
    return words.at(index - 1);
}
