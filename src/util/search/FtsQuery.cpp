/*
 * Builds full-text expressions out of free text. Each builder first splits its input into words,
 * then quotes them, and they differ only in how the quoted pieces are joined. Text without a word
 * gives an empty string.
 */
#include "util/search/FtsQuery.h"

#include <QStringList>

namespace {

bool isWordCharacter(QChar c)
{
    // Marks count as part of a word, so a vowelled Arabic word stays whole.
    return c.isLetterOrNumber() || c.isMark();
}

QString quoted(const QString &word, bool prefix)
{
    QString escaped = word;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + (prefix ? QStringLiteral("*\"") : QStringLiteral("\""));
}

} // namespace

QStringList FtsQuery::words(QStringView text)
{
    QStringList out;
    qsizetype start = -1;
    // The loop runs one step past the end so that a word touching the end is closed too.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool word = i < text.size() && isWordCharacter(text[i]);
        if (word && start < 0) {
            start = i;
        } else if (!word && start >= 0) {
            out.append(text.sliced(start, i - start).toString());
            start = -1;
        }
    }
    return out;
}

QString FtsQuery::allWords(QStringView text, bool prefixLast)
{
    const QStringList list = words(text);
    QStringList tokens;
    tokens.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i)
        tokens.append(quoted(list.at(i), prefixLast && i == list.size() - 1));
    return tokens.join(u' ');
}

QString FtsQuery::phrase(QStringView text, bool prefixLast)
{
    const QStringList list = words(text);
    if (list.isEmpty())
        return {};
    return quoted(list.join(u' '), prefixLast);
}

QString FtsQuery::anyOf(const QStringList &list)
{
    QStringList tokens;
    for (const QString &entry : list) {
        // An entry of two words adds two separate alternatives, not a phrase.
        for (const QString &word : words(entry))
            tokens.append(quoted(word, false));
    }
    return tokens.join(QStringLiteral(" OR "));
}
