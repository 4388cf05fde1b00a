#pragma once

#include "model/QuranIndex.h"
#include "repository/content/BaseQuranDataRepository.h"

#include <QList>
#include <QString>

// The topic index, "quranindex.db": table "quranindex"(en, Verses, tags), one row per
// subject. Throws DatabaseError like every store.
class QuranIndexRepository : public BaseQuranDataRepository
{
public:
    static constexpr const char *kDatabaseName = "quranindex.db";

    using BaseQuranDataRepository::BaseQuranDataRepository;

    [[nodiscard]] QString databaseName() const override { return QString::fromLatin1(kDatabaseName); }
    [[nodiscard]] QString table() const override { return QStringLiteral("quranindex"); }
    [[nodiscard]] int version() const override { return 1; }

    // The subjects whose name contains filter (ASCII letters in either case), ordered by
    // name and then by row; every subject when the filter is blank. The filter is taken
    // literally, spaces around it aside: "%", "_" and "\" match only themselves.
    [[nodiscard]] QList<QuranIndex> getAll(const QString &filter = {});

    // The LIKE pattern (with ESCAPE '\') of "contains text".
    [[nodiscard]] static QString containsPattern(const QString &text);
};
