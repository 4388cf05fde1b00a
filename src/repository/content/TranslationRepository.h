#pragma once

#include "model/Translations.h"
#include "repository/content/VerseRepository.h"

#include <QStringList>

// One translation or tafsir: the catalogue entry's fileName + ".db". Only the default
// translation ships with the application; others exist once downloaded, and a store for
// one that is neither yields no database and leaves no file.
class TranslationRepository : public VerseRepository
{
public:
    static constexpr int kSnippetLimit = 5;

    TranslationRepository(const StoreEnvironment &environment, const Translations &translations);

    [[nodiscard]] QString databaseName() const override { return m_translations.databaseName(); }
    [[nodiscard]] int version() const override { return 1; }
    [[nodiscard]] const Translations &translations() const { return m_translations; }

    // Up to five full-text snippets of about twelve tokens, "..." where text was cut.
    [[nodiscard]] QStringList getSnippet(const QString &query);

private:
    Translations m_translations;
};
