/*
 * Reads page tables and the wordStart list from JSON and keeps just the parts that pass their
 * checks. Loading from a path hands the file's bytes to the JSON reader, which checks each page
 * set and the word list separately, so a bad part is left empty while the others are kept. Failure
 * is not signalled by the return value: the caller gets a tables object either way, and the
 * reasons go into a string that the file loader logs.
 */
#include "util/quran/QuranTables.h"

#include "model/SuraList.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcReference, "quran.reference")

namespace {

// Whole numbers only: a fraction or a string in a table is a build fault, not data.
bool readInts(const QJsonValue &value, std::vector<int> &out)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    // On a failure further down, out keeps the items read so far, so callers must drop it when the
    // result is false.
    out.clear();
    out.reserve(array.size());
    for (const QJsonValue &item : array) {
        if (!item.isDouble())
            return false;
        const double d = item.toDouble();
        // The range is checked before the cast, because converting a double outside int's range is
        // undefined. 12.0 is stored as 12, while 12.5 or 2147483648.0 makes the whole read fail.
        if (d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
            return false;
        out.push_back(static_cast<int>(d));
    }
    return true;
}

bool isVerse(int sura, int ayah)
{
    const Sura *s = SuraList::bySura(sura);
    return s && ayah >= 1 && ayah <= s->ayahCount;
}

// Every page computation indexes these tables without further checks, so a set is
// only accepted when each index it can produce is inside the tables.
std::optional<PageTableSet> readPageSet(const QJsonValue &value, QString *problem)
{
    // A value that is not an object turns into an empty one here, so it is refused by the
    // pageCount check below.
    const QJsonObject object = value.toObject();
    PageTableSet set;
    const QJsonValue count = object.value(QLatin1String("pageCount"));
    if (!count.isDouble() || count.toDouble() != std::floor(count.toDouble()) || count.toDouble() < 1
        || count.toDouble() > 10000) {
        *problem = QStringLiteral("no valid pageCount");
        return std::nullopt;
    }
    set.pageCount = count.toInt();
    if (!readInts(object.value(QLatin1String("pageSuraStart")), set.pageSuraStart)
        || !readInts(object.value(QLatin1String("pageAyahStart")), set.pageAyahStart)
        || !readInts(object.value(QLatin1String("suraPageStart")), set.suraPageStart)) {
        *problem = QStringLiteral("a table is missing or holds something other than whole numbers");
        return std::nullopt;
    }
    // The two page tables are parallel and may run past pageCount, but not fall short of it: for a
    // pageCount of 604, tables of 605 entries pass and tables of 603 do not.
    if (set.pageSuraStart.size() != set.pageAyahStart.size()
        || set.pageSuraStart.size() < static_cast<size_t>(set.pageCount)) {
        *problem = QStringLiteral("page tables of %1 and %2 entries for %3 pages")
                       .arg(set.pageSuraStart.size())
                       .arg(set.pageAyahStart.size())
                       .arg(set.pageCount);
        return std::nullopt;
    }
    if (set.suraPageStart.size() != static_cast<size_t>(SuraList::kSuraCount)) {
        *problem = QStringLiteral("suraPageStart has %1 entries").arg(set.suraPageStart.size());
        return std::nullopt;
    }
    for (size_t k = 0; k < set.suraPageStart.size(); ++k) {
        if (set.suraPageStart[k] < 1 || set.suraPageStart[k] > set.pageCount) {
            *problem = QStringLiteral("sura %1 starts on page %2").arg(k + 1).arg(set.suraPageStart[k]);
            return std::nullopt;
        }
    }
    // Entries past pageCount are checked as well. Positions may repeat but not go back: after 2:5,
    // another 2:5 or a 3:1 passes, while 2:4 is refused.
    for (size_t k = 0; k < set.pageSuraStart.size(); ++k) {
        const int sura = set.pageSuraStart[k];
        const int ayah = set.pageAyahStart[k];
        if (!isVerse(sura, ayah)) {
            *problem = QStringLiteral("entry %1 is %2:%3, not a verse").arg(k + 1).arg(sura).arg(ayah);
            return std::nullopt;
        }
        if (k > 0) {
            const int prevSura = set.pageSuraStart[k - 1];
            const int prevAyah = set.pageAyahStart[k - 1];
            if (sura < prevSura || (sura == prevSura && ayah < prevAyah)) {
                *problem = QStringLiteral("entry %1 (%2:%3) goes back").arg(k + 1).arg(sura).arg(ayah);
                return std::nullopt;
            }
        }
    }
    return set;
}

} // namespace

QuranTables QuranTables::fromJson(const QByteArray &json, QString *problems)
{
    QStringList found;
    QuranTables tables;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        found
            << (parseError.error != QJsonParseError::NoError
                    ? QStringLiteral("not JSON (%1 at offset %2)").arg(parseError.errorString()).arg(parseError.offset)
                    : QStringLiteral("not a JSON object"));
    } else {
        const QJsonObject root = document.object();
        const auto readSet = [&](const QString &key, bool optional) -> std::optional<PageTableSet> {
            // A missing optional set is passed over in silence, but one that is present and broken
            // is reported like a required one.
            if (!root.contains(key)) {
                if (!optional)
                    found << QStringLiteral("no %1 tables").arg(key);
                return std::nullopt;
            }
            QString problem;
            auto set = readPageSet(root.value(key), &problem);
            if (!set)
                found << QStringLiteral("%1: %2").arg(key, problem);
            return set;
        };
        tables.m_madani = readSet(QStringLiteral("madani"), false);
        tables.m_naskh = readSet(QStringLiteral("naskh"), true);

        std::vector<int> words;
        // A missing key reads as an undefined value, which readInts refuses, so it ends in the
        // same message as a wrong length.
        if (!readInts(root.value(QLatin1String("wordStart")), words)
            || words.size() != static_cast<size_t>(SuraList::kVerseCount)) {
            found << QStringLiteral("wordStart is missing or does not have one entry per verse");
        } else if (words.front() < 0 || !std::is_sorted(words.begin(), words.end())) {
            // Since the list must ascend, testing the first entry alone is enough to rule out
            // negative ones. Equal neighbours pass.
            found << QStringLiteral("wordStart is not ascending");
        } else {
            tables.m_wordStart = std::move(words);
        }
    }
    // The string is written even when nothing was found, so an empty result tells the caller that
    // each part was accepted or was optional and absent.
    if (problems)
        *problems = found.join(QStringLiteral("; "));
    return tables;
}

QuranTables QuranTables::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcReference) << "Page tables not installed: cannot read" << path << "-" << file.errorString();
        return {};
    }
    QString problems;
    QuranTables tables = fromJson(file.readAll(), &problems);
    if (!tables.isInstalled())
        qCWarning(lcReference) << "Page tables not installed:" << path << "-" << problems;
    else if (!problems.isEmpty())
        qCWarning(lcReference) << "Parts of" << path << "were left out:" << problems;
    if (tables.isInstalled() && !tables.hasNaskh())
        qCInfo(lcReference) << "No IndoPak page tables: only the Uthmani script is available";
    return tables;
}
