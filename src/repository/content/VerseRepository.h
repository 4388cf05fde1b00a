#pragma once

#include "model/SuraAyah.h"
#include "model/Verse.h"
#include "repository/content/BaseQuranDataRepository.h"

#include <QList>
#include <QString>

// The queries the Arabic text and the translation stores share: both read a full-text
// table "verses"(sura, ayah, text) whose row number is the verse id. Results come in
// the order SQLite returns them, which for these queries is ascending verse id.
// Numbers are written into statements as decimal integers or bound; text from the user is
// always bound, so quotes and SQL words in it only change what is searched for.
// Every operation throws DatabaseError: when the database is not open, and when SQLite
// rejects a statement (for example a full-text query with an unbalanced quote).
class VerseRepository : public BaseQuranDataRepository
{
public:
    using BaseQuranDataRepository::BaseQuranDataRepository;

    [[nodiscard]] QString table() const override { return QStringLiteral("verses"); }

    [[nodiscard]] QList<Verse> getVerses(int sura);
    // One verse per distinct id that exists.
    [[nodiscard]] virtual QList<Verse> getVersesByIds(const QList<int> &ids);
    [[nodiscard]] QList<Verse> getVersesBySurahAyahIdStartEnd(int startId, int endId);
    // An empty list gives an empty list without a query.
    [[nodiscard]] QList<Verse> getVersesFromSuraAyahs(const QList<SuraAyah> &addresses);
    // Full-text match of the text column only (a number must not match the sura and ayah
    // columns); the expression keeps its full-text syntax, so text a reader typed goes
    // through FtsQuery first.
    [[nodiscard]] QList<Verse> searchTranslation(const QString &expression);
    // The verse ids of the same match, ascending; at most limit of them when limit > 0.
    [[nodiscard]] QList<int> searchVerseIds(const QString &expression, int limit = 0);

protected:
    [[nodiscard]] QList<Verse> readVerses(const QString &whereClause, const QString &boundText = QString());
    [[nodiscard]] QList<int> readIds(const QString &whereClause, const QString &boundText, int limit);
};
