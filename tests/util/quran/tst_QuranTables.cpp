/*
 * Checks which page table JSON QuranTables accepts and how page lookups behave when it accepts
 * none. A small valid set is damaged in one place per case. Damage to the required Uthmani section
 * rejects everything, while a damaged IndoPak or word start section is dropped alone. Tables that
 * failed to load are then put behind a QuranData to show that scripts fall back and lookups give
 * fixed answers. The last test reads the built file.
 */
#include "ReferenceTables.h"
#include "util/quran/QuranInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TablesTest = ::testing::Test;

// Takes the object by value, so the caller's good set stays intact and each case differs from it
// in one key. An existing key is overwritten.
QJsonObject with(QJsonObject object, const QString &key, const QJsonValue &value)
{
    object.insert(key, value);
    return object;
}

} // namespace

TEST_F(TablesTest, DamagedUthmaniTablesLeaveNothingInstalled)
{
    const QJsonObject good = toJson(threePageSet());
    // Builds n sura starts that all point to page 1. Each entry is a possible page, so with n =
    // 113 only the length is wrong.
    const auto shortList = [](int n) {
        QJsonArray a;
        for (int k = 0; k < n; ++k)
            a.append(1);
        return a;
    };
    struct Case {
        const char *name;
        QByteArray json;
    };
    // One damaged spot per row, so a row that gets through names the missing check. Ayah 287 is no
    // verse of any sura, as the longest has 286. The suras 1, 50, 2 exist but run backwards, and a
    // page count of 4 asks for one entry more than the three-page lists hold.
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"truncated JSON", tablesJson(good).left(40)},
        {"array at the top", QByteArrayLiteral("[1, 2, 3]")},
        {"no madani key", QByteArrayLiteral(R"({"wordStart": []})")},
        {"madani not an object", QByteArrayLiteral(R"({"madani": 5})")},
        {"no page count", tablesJson(with(good, QStringLiteral("pageCount"), QJsonValue()))},
        {"page count zero", tablesJson(with(good, QStringLiteral("pageCount"), 0))},
        {"fractional entry", tablesJson(with(good, QStringLiteral("pageAyahStart"), QJsonArray {1, 1.5, 1}))},
        {"text entry",
         tablesJson(with(good, QStringLiteral("pageSuraStart"), QJsonArray {1, QStringLiteral("2"), 50}))},
        {"fewer entries than pages", tablesJson(with(good, QStringLiteral("pageCount"), 4))},
        {"sura and ayah lists differ",
         tablesJson(with(good, QStringLiteral("pageAyahStart"), QJsonArray {1, 1, 1, 1}))},
        {"113 sura starts", tablesJson(with(good, QStringLiteral("suraPageStart"), shortList(113)))},
        {"sura starts past the last page", tablesJson(with(good, QStringLiteral("pageCount"), 2))},
        {"entry that is not a verse", tablesJson(with(good, QStringLiteral("pageAyahStart"), QJsonArray {1, 287, 1}))},
        {"entry in sura 0", tablesJson(with(good, QStringLiteral("pageSuraStart"), QJsonArray {0, 2, 50}))},
        {"entries going back", tablesJson(with(good, QStringLiteral("pageSuraStart"), QJsonArray {1, 50, 2}))},
    };
    for (const Case &c : cases) {
        // Fresh for each row, so a message left by one row cannot satisfy the check of the next.
        QString problems;
        const QuranTables tables = QuranTables::fromJson(c.json, &problems);
        EXPECT_FALSE(tables.isInstalled()) << c.name;
        EXPECT_FALSE(problems.isEmpty()) << c.name;
    }
}

TEST_F(TablesTest, DamagedOptionalSectionsAreDroppedOnTheirOwn)
{
    const QJsonObject good = toJson(threePageSet());
    QJsonArray shortWords = ascendingWordStarts();
    // Leaves one entry fewer than there are verses, with the order still right.
    shortWords.removeLast();
    QJsonArray unsortedWords = ascendingWordStarts();
    // Puts 0 after higher entries, so the length stays right and only the order is broken.
    unsortedWords.replace(10, 0);

    struct Case {
        const char *name;
        QByteArray json;
        // Whether each optional section should survive. The Uthmani tables have to in all rows.
        bool naskh;
        bool words;
    };
    // The damaged naskh row has an empty sura list in an otherwise good set. The last row shows
    // that the sections are judged apart: the IndoPak tables stay while the unsorted word starts
    // go.
    const Case cases[] = {
        {"both present", tablesJson(good, toJson(coverPageSet())), true, true},
        {"no naskh", tablesJson(good), false, true},
        {"damaged naskh", tablesJson(good, with(good, QStringLiteral("suraPageStart"), QJsonArray {})), false, true},
        {"one word start short", tablesJson(good, std::nullopt, shortWords), false, false},
        {"word starts out of order", tablesJson(good, toJson(coverPageSet()), unsortedWords), true, false},
    };
    for (const Case &c : cases) {
        const QuranTables tables = QuranTables::fromJson(c.json);
        EXPECT_TRUE(tables.isInstalled()) << c.name;
        EXPECT_EQ(tables.hasNaskh(), c.naskh) << c.name;
        // A rejected word list ends up empty, not cut short: the size is the full verse count or
        // 0.
        EXPECT_EQ(tables.wordStart().size(), c.words ? size_t(SuraList::kVerseCount) : 0u) << c.name;
    }
}

TEST_F(TablesTest, MissingFileMeansNotInstalledAndPageLookupsFailSoftly)
{
    QTemporaryDir emptyAssets;

    QuranData layout(std::make_shared<const QuranTables>(
        QuranTables::fromFile(QDir(emptyAssets.path()).filePath(QLatin1String(QuranTables::kFileName)))));
    EXPECT_FALSE(layout.tables().isInstalled());
    EXPECT_FALSE(layout.isIndoPakAvailable());
    // The return value is the script really in force, so a caller has to go by it and not by the
    // script it asked for.
    EXPECT_EQ(layout.installScript(QuranScript::indopak), QuranScript::uthmani);
    EXPECT_EQ(layout.pageCount(), 0);

    EXPECT_EQ(QuranInfo::getPageFromSuraAndAyah(layout, 2, 255), -1);
    EXPECT_EQ(QuranInfo::getPage(layout, SuraAyah(2, 255)), -1);
    // Verse to page gives -1 without tables, but page to verse still gives real verses: 1:1 as the
    // start, and bounds from 1:1 to 114:6, the whole text. These results alone do not tell a
    // caller that the tables are absent.
    EXPECT_EQ(QuranInfo::getSuraAyahStartOfPage(layout, 3), SuraAyah(1, 1));
    EXPECT_EQ(QuranInfo::getPageBounds(layout, 3), (PageBounds {1, 1, 114, 6}));
}

TEST_F(TablesTest, UnreadableFileMeansNotInstalled)
{
    QTemporaryDir assets;
    QFile file(QDir(assets.path()).filePath(QLatin1String(QuranTables::kFileName)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The JSON breaks off inside a list, so it cannot be parsed even though the page count before
    // it looks right.
    file.write(QByteArrayLiteral("{\"madani\": {\"pageCount\": 604, \"pageSuraStart\": [1, 2"));
    // Closing flushes the buffered bytes, so that fromFile finds them when it opens the file by
    // name.
    file.close();

    const QuranData layout(std::make_shared<const QuranTables>(QuranTables::fromFile(file.fileName())));
    EXPECT_FALSE(layout.tables().isInstalled());
    EXPECT_EQ(QuranInfo::getPageFromSuraAndAyah(layout, 1, 1), -1);
}

TEST_F(TablesTest, IndoPakFallsBackToUthmaniWhenItsTablesAreAbsent)
{
    QuranData layout(std::make_shared<const QuranTables>(QuranTables::fromJson(tablesJson(toJson(threePageSet())))));

    EXPECT_FALSE(layout.isIndoPakAvailable());
    EXPECT_EQ(layout.installScript(QuranScript::indopak), QuranScript::uthmani);
    EXPECT_EQ(layout.currentScript(), QuranScript::uthmani);
    // The 3 pages are those of the Uthmani set, so the fallback installed real tables; with none
    // at all the count would be 0.
    EXPECT_EQ(layout.pageCount(), 3);
}

TEST_F(TablesTest, BuiltFileHoldsBothLayoutsAndTheWordStarts)
{
    const auto tables = builtTables();
    ASSERT_TRUE(tables->isInstalled()) << "build the assets target first";
    EXPECT_EQ(tables->madani()->pageCount, 604);
    EXPECT_EQ(tables->madani()->pageSuraStart.size(), 604u);
    EXPECT_EQ(tables->wordStart().size(), size_t(SuraList::kVerseCount));
    // Comes after the Uthmani and word start checks, so those still run without a content pack.
    if (!tables->hasNaskh())
        GTEST_SKIP() << "IndoPak page tables were not built (no content pack)";
    EXPECT_EQ(tables->naskh()->pageCount, 611);
    // This list has one entry more than its 611 pages, while the Uthmani list has exactly 604 for
    // 604. The list size must not be used as the page count.
    EXPECT_EQ(tables->naskh()->pageSuraStart.size(), 612u);
}
