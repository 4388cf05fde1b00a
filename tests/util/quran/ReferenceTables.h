#pragma once

#include "model/SuraList.h"
#include "support/BuiltAssets.h"
#include "util/quran/QuranData.h"
#include "util/quran/QuranTables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The tables this build's asset builder generated (bin/assets), read once.
inline std::shared_ptr<const QuranTables> builtTables()
{
    static const auto tables = std::make_shared<const QuranTables>(
        QuranTables::fromFile(builtAssetPath(QLatin1String(QuranTables::kFileName))));
    return tables;
}

// Puts the built tables in place and installs the script; a reason to skip when the
// optional IndoPak tables were not built. The Uthmani tables always ship, so their
// absence is a failure, not a skip.
inline std::optional<QString> installBuilt(QuranScript script)
{
    const auto tables = builtTables();
    if (!tables->isInstalled())
        return std::nullopt;
    if (script == QuranScript::indopak && !tables->hasNaskh())
        return QStringLiteral("IndoPak page tables were not built (no content pack)");
    QuranTables::setShared(tables);
    QuranData::installScript(script);
    return std::nullopt;
}

inline const char *scriptName(QuranScript script)
{
    return script == QuranScript::indopak ? "IndoPak" : "Uthmani";
}

// Small hand-made layouts for the arithmetic, independent of the real mushaf data.
struct SyntheticSet {
    int pageCount;
    std::vector<std::pair<int, int>> pageStarts; // (sura, ayah) per entry
    std::vector<int> suraPageStart; // 114 entries
};

inline QJsonObject toJson(const SyntheticSet &set)
{
    QJsonArray suras, ayahs, starts;
    for (const auto &[sura, ayah] : set.pageStarts) {
        suras.append(sura);
        ayahs.append(ayah);
    }
    for (int page : set.suraPageStart)
        starts.append(page);
    return QJsonObject {{QStringLiteral("pageCount"), set.pageCount},
                        {QStringLiteral("pageSuraStart"), suras},
                        {QStringLiteral("pageAyahStart"), ayahs},
                        {QStringLiteral("suraPageStart"), starts}};
}

// suraPageStart from runs of (page, number of suras starting there).
inline std::vector<int> suraStarts(std::initializer_list<std::pair<int, int>> runs)
{
    std::vector<int> out;
    for (const auto &[page, count] : runs)
        out.insert(out.end(), count, page);
    return out;
}

// Three pages: 1:1, 2:1, 50:1 (the last page holds suras 50 to 114).
inline SyntheticSet threePageSet()
{
    return {3, {{1, 1}, {2, 1}, {50, 1}}, suraStarts({{1, 1}, {2, 48}, {3, 65}})};
}

// A cover page repeating 1:1, a page that ends inside sura 2, and a sentinel entry past
// the last page.
inline SyntheticSet coverPageSet()
{
    return {3, {{1, 1}, {1, 1}, {2, 5}, {114, 6}}, suraStarts({{2, 2}, {3, 112}})};
}

inline QJsonArray ascendingWordStarts()
{
    QJsonArray words;
    for (int id = 1; id <= SuraList::kVerseCount; ++id)
        words.append((id - 1) * 12 + 1);
    return words;
}

inline QByteArray tablesJson(const QJsonObject &madani, const std::optional<QJsonObject> &naskh = std::nullopt,
                             const QJsonArray &wordStart = ascendingWordStarts())
{
    QJsonObject root {{QStringLiteral("madani"), madani}, {QStringLiteral("wordStart"), wordStart}};
    if (naskh)
        root.insert(QStringLiteral("naskh"), *naskh);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

inline void installSynthetic(const SyntheticSet &set)
{
    QuranTables::setShared(std::make_shared<const QuranTables>(QuranTables::fromJson(tablesJson(toJson(set)))));
    QuranData::installScript(QuranScript::uthmani);
}
