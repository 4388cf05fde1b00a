#pragma once

#include "model/SuraList.h"
#include "support/BuiltTables.h"
#include "util/quran/QuranData.h"
#include "util/quran/QuranTables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A reason to skip when the script is the optional IndoPak and its tables were not
// built. The Uthmani tables always ship, so their absence is a failure, not a skip.
inline std::optional<QString> missingBuilt(QuranScript script)
{
    if (script == QuranScript::indopak && builtTables()->isInstalled() && !builtTables()->hasNaskh())
        return QStringLiteral("IndoPak page tables were not built (no content pack)");
    return std::nullopt;
}

// The built tables with the script installed.
inline std::unique_ptr<QuranData> builtLayout(QuranScript script)
{
    return std::make_unique<QuranData>(builtTables(), script);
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

inline std::unique_ptr<QuranData> syntheticLayout(const SyntheticSet &set)
{
    return std::make_unique<QuranData>(
        std::make_shared<const QuranTables>(QuranTables::fromJson(tablesJson(toJson(set)))));
}
