#include "repository/content/TranslationRepository.h"

TranslationRepository::TranslationRepository(const StoreEnvironment &environment, const Translations &translations)
    : VerseRepository(environment)
    , m_translations(translations)
{ }

// Only the text column (2) is matched and cut: a number must not match sura or ayah.
QStringList TranslationRepository::getSnippet(const QString &query)
{
    return BaseRepository::query([&](SqliteDatabase &db) {
        SqliteStatement statement = db.prepare(
            QStringLiteral("SELECT snippet(verses, '', '', '...', 2, 12) FROM verses WHERE text MATCH ? LIMIT %1")
                .arg(kSnippetLimit));
        statement.bind(1, query);
        QStringList snippets;
        while (statement.step())
            snippets.append(statement.columnText(0));
        return snippets;
    });
}
