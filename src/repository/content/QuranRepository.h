#pragma once

#include "repository/content/VerseRepository.h"

#include <QStringList>

// The Arabic text of one script: "quran.db" (Uthmani) or "quran_indo.db" (IndoPak).
class QuranRepository : public VerseRepository
{
public:
    static constexpr const char *kUthmani = "quran.db";
    static constexpr const char *kIndoPak = "quran_indo.db";

    explicit QuranRepository(const StoreEnvironment &environment,
                             const QString &databaseName = QString::fromLatin1(kUthmani));

    [[nodiscard]] QString databaseName() const override { return m_databaseName; }
    [[nodiscard]] int version() const override { return 1; }

    [[nodiscard]] QList<Verse> getVersesByIds(const QList<int> &ids) override;
    // Verses whose text contains query as a substring (LIKE, so ASCII case is ignored).
    [[nodiscard]] QList<Verse> searchTranslationUsingLike(const QString &query);
    // The typed-search column of "quran_ar.db" ("folded", see ArabicNormalizer::fold):
    // the verses matching a full-text expression, ascending, at most limit when limit > 0.
    [[nodiscard]] QList<Verse> searchFolded(const QString &expression, int limit = 0);
    [[nodiscard]] QList<int> searchFoldedIds(const QString &expression);
    // The folded words of the text (table "words") that are LIKE pattern, at most limit.
    [[nodiscard]] QStringList searchFoldedWords(const QString &pattern, int limit);
    // Word index (from 1) of sura:ayah, the text split at single spaces. Throws
    // DatabaseError when the verse is not there or has no such word.
    [[nodiscard]] QString getSingleArabicWord(int sura, int ayah, int index);

private:
    QString m_databaseName;
};
