/*
 * Checks that the stored preference number picks the script, and that the script picks the page
 * tables which QuranData hands out. The number goes through PreferenceStore and
 * quranScriptFromStored into the QuranData constructor, as a missing value or as one of several
 * numbers. The last test switches script on a live object and reads the earlier tables through a
 * reference taken before the switch.
 */
#include "ReferenceTables.h"
#include "platform/prefs/PreferenceStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace {

// An empty stored value means the preference was never written. pageEntries is kept apart from
// pageCount because the IndoPak tables have 612 entries for 611 pages.
struct StoredScriptCase {
    const char *name;
    std::optional<qint64> stored;
    QuranScript script;
    int pageCount;
    size_t pageEntries;
    int firstPageOfSura1;
};

class StoredScript : public ::testing::TestWithParam<StoredScriptCase>
{
};

} // namespace

TEST(QuranScriptTest, OnlyTheExactStoredOneSelectsIndoPak)
{
    // The last value has 1 in its low 32 bits, so it would select IndoPak if it were narrowed to
    // an int before the comparison.
    const std::pair<qint64, QuranScript> cases[] = {
        {1, QuranScript::indopak},
        {0, QuranScript::uthmani},
        {2, QuranScript::uthmani},
        {-1, QuranScript::uthmani},
        {(qint64(1) << 32) + 1, QuranScript::uthmani},
    };
    for (const auto &[stored, script] : cases)
        EXPECT_EQ(quranScriptFromStored(stored), script) << stored;
}

// The preference as start-up reads it decides which layout every page computation uses.
TEST_P(StoredScript, InstallsTheMatchingLayout)
{
    const StoredScriptCase &c = GetParam();
    ASSERT_TRUE(builtTables()->isInstalled()) << "build the assets target first";
    if (c.script == QuranScript::indopak && !builtTables()->hasNaskh())
        GTEST_SKIP() << "IndoPak page tables were not built (no content pack)";

    // Declared before the store, so the directory is removed only after the store is destroyed.
    QTemporaryDir profile;
    PreferenceStore prefs(profile.filePath(QStringLiteral("preferences.json")));
    // The missing case writes nothing, which leaves the choice to the value_or(0) below.
    if (c.stored)
        prefs.setInt(QStringLiteral("QURAN_SCRIPT"), *c.stored);
    const QuranData layout(builtTables(),
                           quranScriptFromStored(prefs.getInt(QStringLiteral("QURAN_SCRIPT")).value_or(0)));

    EXPECT_EQ(layout.currentScript(), c.script);
    EXPECT_EQ(layout.pageCount(), c.pageCount);
    EXPECT_EQ(layout.pageSuraStart().size(), c.pageEntries);
    EXPECT_EQ(layout.pageAyahStart().size(), c.pageEntries);
    ASSERT_EQ(layout.suraPageStart().size(), size_t(SuraList::kSuraCount));
    EXPECT_EQ(layout.suraPageStart()[0], c.firstPageOfSura1);
    EXPECT_EQ(QuranData::suraAyahCount().size(), size_t(SuraList::kSuraCount));
    EXPECT_EQ(std::accumulate(QuranData::suraAyahCount().begin(), QuranData::suraAyahCount().end(), 0),
              SuraList::kVerseCount);
}

INSTANTIATE_TEST_SUITE_P(Preference, StoredScript,
                         ::testing::Values(StoredScriptCase {"one", 1, QuranScript::indopak, 611, 612, 2},
                                           StoredScriptCase {"zero", 0, QuranScript::uthmani, 604, 604, 1},
                                           StoredScriptCase {"two", 2, QuranScript::uthmani, 604, 604, 1},
                                           StoredScriptCase {"minus_one", -1, QuranScript::uthmani, 604, 604, 1},
                                           StoredScriptCase {"missing", std::nullopt, QuranScript::uthmani, 604, 604,
                                                             1}),
                         [](const auto &info) { return std::string(info.param.name); });

// A reader elsewhere may still hold the previous layout while the user switches script.
TEST(QuranDataTest, PreviousLayoutStaysReadableAfterASwitch)
{
    QuranData layout(std::make_shared<const QuranTables>(
        QuranTables::fromJson(tablesJson(toJson(threePageSet()), toJson(coverPageSet())))));
    // A reference, not a copy, so the checks after the switch read the very object that was
    // installed first.
    const QuranData::Installed &before = layout.installed();

    EXPECT_EQ(layout.installScript(QuranScript::indopak), QuranScript::indopak);

    EXPECT_EQ(before.script, QuranScript::uthmani);
    EXPECT_EQ(before.pageCount, 3);
    EXPECT_EQ(std::vector<int>(before.pageSuraStart.begin(), before.pageSuraStart.end()),
              (std::vector<int> {1, 2, 50}));
    // A different address shows that the switch did not overwrite the old tables in place.
    EXPECT_NE(&layout.installed(), &before);
    EXPECT_EQ(layout.pageCount(), 3);
    // Both sets have three pages, so it is the four entries, against three before, that show the
    // switch.
    EXPECT_EQ(layout.pageSuraStart().size(), 4u);
}
