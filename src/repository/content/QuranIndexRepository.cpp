/*
 * Reads the topic index, whole or narrowed to subjects whose name contains a typed filter. The
 * trimmed filter picks one of two statements, and containsPattern turns it into the bound LIKE
 * argument, whose backslashes agree with the ESCAPE clause there.
 */
#include "repository/content/QuranIndexRepository.h"

QString QuranIndexRepository::containsPattern(const QString &text)
{
    QString pattern;
    pattern.reserve(text.size() + 2);
    pattern += u'%';
    for (QChar c : text) {
        if (c == u'%' || c == u'_' || c == u'\\')
            pattern += u'\\';
        pattern += c;
    }
    pattern += u'%';
    return pattern;
}

QList<QuranIndex> QuranIndexRepository::getAll(const QString &filter)
{
    const QString text = filter.trimmed();
    return query([&](SqliteDatabase &db) {
        // The index is a thousand short rows: a scan with LIKE answers a keystroke in well
        // under a millisecond, so the names carry no index of their own.
        SqliteStatement statement = text.isEmpty()
            ? db.prepare(QStringLiteral("SELECT rowid, en, Verses, tags FROM quranindex ORDER BY en, rowid"))
            : db.prepare(QStringLiteral("SELECT rowid, en, Verses, tags FROM quranindex"
                                        " WHERE en LIKE ? ESCAPE '\\' ORDER BY en, rowid"));
        // The unfiltered statement has no parameter, so binding is limited to the filtered one.
        if (!text.isEmpty())
            statement.bind(1, containsPattern(text));
        QList<QuranIndex> rows;
        while (statement.step()) {
            QuranIndex row;
            row.rowid = statement.columnInt(0);
            // A NULL column leaves the row's field as QuranIndex initialises it.
            if (!statement.isNull(1))
                row.en = statement.columnText(1);
            if (!statement.isNull(2))
                row.Verses = statement.columnText(2);
            if (!statement.isNull(3))
                row.tags = statement.columnText(3);
            rows.append(row);
        }
        return rows;
    });
}
