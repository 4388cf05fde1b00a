#pragma once

#include "model/Word.h"
#include "repository/content/BaseQuranDataRepository.h"

#include <QList>

#include <memory>

class QuranTables;

// The word-by-word glosses of one language: table "quran"(tr) whose row number is the
// word id. Which words belong to which verse comes from the word start table, never
// from the database, so a sura is one range read. Throws DatabaseError like every store.
class WordRepository : public BaseQuranDataRepository
{
public:
    static constexpr const char *kDefault = "words_en.db";

    // The tables give the word start table; they are shared because a read may still run
    // on the database thread after the content state has moved on.
    WordRepository(const StoreEnvironment &environment, std::shared_ptr<const QuranTables> tables,
                   const QString &databaseName = QString::fromLatin1(kDefault));

    [[nodiscard]] QString databaseName() const override { return m_databaseName; }
    [[nodiscard]] QString table() const override { return QStringLiteral("quran"); }
    [[nodiscard]] int version() const override { return 1; }

    // Every word of the sura, in text order.
    [[nodiscard]] QList<Word> getWordsBySura(int sura);
    // The words with these ids that exist, ascending.
    [[nodiscard]] QList<Word> getWordsByIds(const QList<int> &ids);
    // Every word of the given verses (verse ids 1..6236; others are skipped).
    [[nodiscard]] QList<Word> getWordsBySuraAyahIds(const QList<int> &verseIds);

private:
    std::shared_ptr<const QuranTables> m_tables;
    QString m_databaseName;
};
