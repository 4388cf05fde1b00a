/*
 * Checks the conversions between verses, pages and running verse ids, and the names and titles
 * built from them. The page tests run first on the built tables of both scripts, through a fixture
 * that installs the script of each case, and then on small hand-made layouts whose results can be
 * worked out by hand. Verse to page and page to verse are also checked against each other over the
 * whole text. The name tests write two small language files, start a Localization on them and
 * switch its language between checks.
 */
#include "ReferenceTables.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "util/quran/QuranInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr QuranScript U = QuranScript::uthmani;
constexpr QuranScript I = QuranScript::indopak;

// Installs the case's script from the built tables, or says why the case is skipped.
template<typename Case> class BuiltScriptTest : public ::testing::TestWithParam<Case>
{
protected:
    // The test body runs only if this neither fails nor skips, so a body can use layout without a
    // null check. The parameter is reached through this-> because the base class depends on the
    // template argument.
    void SetUp() override
    {
        // Checked before the skip, so that absent tables fail the test for either script.
        ASSERT_TRUE(builtTables()->isInstalled()) << "build the assets target first";
        if (auto reason = missingBuilt(this->GetParam().script))
            GTEST_SKIP() << reason->toStdString();
        layout = builtLayout(this->GetParam().script);
    }

    std::unique_ptr<QuranData> layout;
};

// Builds a test name from letters, digits and underscores, since GoogleTest accepts no minus sign
// in one. Verse 2:-1 in the Uthmani script becomes "Uthmani_2_minus1".
std::string caseName(QuranScript script, std::initializer_list<int> numbers)
{
    std::string name = scriptName(script);
    for (int n : numbers)
        name += '_' + (n < 0 ? "minus" + std::to_string(-n) : std::to_string(n));
    return name;
}

// --- verse to page ---

struct VersePageCase {
    QuranScript script;
    int sura;
    // May be 0, which is looked up as the first verse of the sura.
    int ayah;
    // -1 stands for a verse outside the text.
    int page;
};

class VersePage : public BuiltScriptTest<VersePageCase>
{
};

TEST_P(VersePage, FindsThePageHoldingTheVerse)
{
    const VersePageCase &c = GetParam();
    EXPECT_EQ(QuranInfo::getPageFromSuraAndAyah(*layout, c.sura, c.ayah), c.page);
}

// Many cases sit in pairs on both sides of a page break: 2:5 is on Madani page 2 and 2:6 on page
// 3, 109:2 is on Naskh page 609 and 109:3 on page 610. 2:300 is refused because 300 exceeds the
// 286 verses of sura 2, while 1:286 stays within that bound and gets the page of sura 1.
INSTANTIATE_TEST_SUITE_P(
    Tables, VersePage,
    ::testing::Values(
        // Outside the text, in both scripts.
        VersePageCase {U, 2, 300, -1}, VersePageCase {U, 0, 1, -1}, VersePageCase {U, 115, 1, -1},
        VersePageCase {U, 2, -1, -1}, VersePageCase {I, 2, 300, -1}, VersePageCase {I, 0, 1, -1},
        // Ayah 0 is the sura's first verse.
        VersePageCase {U, 2, 0, 2}, VersePageCase {I, 2, 0, 3}, VersePageCase {U, 1, 0, 1}, VersePageCase {I, 1, 0, 2},
        // Only the longest sura bounds the ayah.
        VersePageCase {U, 1, 286, 1}, VersePageCase {I, 1, 286, 2},
        // Madani.
        VersePageCase {U, 1, 1, 1}, VersePageCase {U, 1, 7, 1}, VersePageCase {U, 2, 1, 2}, VersePageCase {U, 2, 5, 2},
        VersePageCase {U, 2, 6, 3}, VersePageCase {U, 2, 255, 42}, VersePageCase {U, 103, 1, 601},
        VersePageCase {U, 111, 5, 603}, VersePageCase {U, 112, 1, 604}, VersePageCase {U, 114, 6, 604},
        // Naskh: the cover page repeats 1:1, so sura 1 lives on page 2.
        VersePageCase {I, 1, 1, 2}, VersePageCase {I, 1, 7, 2}, VersePageCase {I, 2, 1, 3}, VersePageCase {I, 2, 4, 3},
        VersePageCase {I, 2, 5, 4}, VersePageCase {I, 2, 16, 5}, VersePageCase {I, 109, 2, 609},
        VersePageCase {I, 109, 3, 610}, VersePageCase {I, 112, 4, 610}, VersePageCase {I, 113, 1, 611},
        VersePageCase {I, 114, 6, 611}),
    [](const auto &info) {
        // The page is not part of the name, so a script and verse may be listed only once:
        // GoogleTest needs unique names.
        return caseName(info.param.script, {info.param.sura, info.param.ayah});
    });

// --- page bounds ---

struct PageBoundsCase {
    QuranScript script;
    // May lie outside the layout; the result is then that of the nearest page.
    int page;
    // Start sura and ayah, then end sura and ayah, both ends included.
    PageBounds bounds;
    // The same range as running verse ids, where 1:1 is 1 and 2:1 is 8, because sura 1 has 7
    // verses.
    PageIdRange ids;
};

class PageBoundsOf : public BuiltScriptTest<PageBoundsCase>
{
};

// Asks for the same page in four ways, as bounds, as a start verse, as an id range and as a list
// of ids, and requires the answers to agree.
TEST_P(PageBoundsOf, GivesFirstAndLastVerse)
{
    const PageBoundsCase &c = GetParam();
    EXPECT_EQ(QuranInfo::getPageBounds(*layout, c.page), c.bounds);
    EXPECT_EQ(QuranInfo::getSuraAyahStartOfPage(*layout, c.page), SuraAyah(c.bounds.startSura, c.bounds.startAyah));
    EXPECT_EQ(QuranInfo::getStartAndEndSuraAyahIdsPageBounds(*layout, c.page), c.ids);
    const QList<int> ids = QuranInfo::getSuraAyahIdsPageBounds(*layout, c.page);
    // Both ends count, so Madani page 2 with ids 8 to 12 gives 12 - 8 + 1 = 5 entries. A wrong
    // size stops the test before front() and back() are used.
    ASSERT_EQ(ids.size(), c.ids.last - c.ids.first + 1);
    EXPECT_EQ(ids.front(), c.ids.first);
    EXPECT_EQ(ids.back(), c.ids.last);
}

// Page 106 shows how the ids run on across suras: the first three have 7 + 286 + 200 = 493 verses,
// so 4:176 is 669, and as it ends its sura, 5:1 is 670 and 5:2 is 671.
INSTANTIATE_TEST_SUITE_P(Tables, PageBoundsOf,
                         ::testing::Values(
                             // Madani; pages outside 1..604 are clamped.
                             PageBoundsCase {U, 1, {1, 1, 1, 7}, {1, 7}}, PageBoundsCase {U, 0, {1, 1, 1, 7}, {1, 7}},
                             PageBoundsCase {U, -3, {1, 1, 1, 7}, {1, 7}}, PageBoundsCase {U, 2, {2, 1, 2, 5}, {8, 12}},
                             PageBoundsCase {U, 3, {2, 6, 2, 16}, {13, 23}},
                             PageBoundsCase {U, 42, {2, 253, 2, 256}, {260, 263}},
                             // The next page starts inside the following sura.
                             PageBoundsCase {U, 106, {4, 176, 5, 2}, {669, 671}},
                             PageBoundsCase {I, 107, {4, 176, 5, 2}, {669, 671}},
                             PageBoundsCase {U, 601, {103, 1, 105, 5}, {6177, 6193}},
                             PageBoundsCase {U, 603, {109, 1, 111, 5}, {6208, 6221}},
                             PageBoundsCase {U, 604, {112, 1, 114, 6}, {6222, 6236}},
                             PageBoundsCase {U, 605, {112, 1, 114, 6}, {6222, 6236}},
                             // Naskh: the cover page ends at ayah 0 of sura 1 and holds the single id 1.
                             PageBoundsCase {I, 1, {1, 1, 1, 0}, {1, 1}}, PageBoundsCase {I, 0, {1, 1, 1, 0}, {1, 1}},
                             PageBoundsCase {I, 2, {1, 1, 1, 7}, {1, 7}}, PageBoundsCase {I, 3, {2, 1, 2, 4}, {8, 11}},
                             PageBoundsCase {I, 608, {103, 1, 105, 5}, {6177, 6193}},
                             PageBoundsCase {I, 610, {109, 3, 112, 4}, {6210, 6225}},
                             PageBoundsCase {I, 611, {113, 1, 114, 6}, {6226, 6236}},
                             PageBoundsCase {I, 612, {113, 1, 114, 6}, {6226, 6236}},
                             PageBoundsCase {I, 9999, {113, 1, 114, 6}, {6226, 6236}}),
                         [](const auto &info) { return caseName(info.param.script, {info.param.page}); });

// --- whole-layout properties ---

class Layout : public BuiltScriptTest<VersePageCase>
{
};

// Every page has a first verse, pages follow each other without gap or overlap, every
// verse lies on exactly the page its bounds say, and the last page ends the text.
TEST_P(Layout, PagesTileTheTextInOrder)
{
    const int pageCount = layout->pageCount();
    // The IndoPak cover page repeats 1:1; the text proper starts on the next page.
    const int firstTextPage = layout->currentScript() == QuranScript::indopak ? 2 : 1;
    // The id that the next page has to start with. It moves to one past the last id of each page,
    // so a gap or an overlap shows up at the page where it occurs.
    int expectedFirst = 1;
    for (int page = firstTextPage; page <= pageCount; ++page) {
        const PageIdRange range = QuranInfo::getStartAndEndSuraAyahIdsPageBounds(*layout, page);
        ASSERT_EQ(range.first, expectedFirst) << "page " << page;
        ASSERT_GE(range.last, range.first) << "page " << page;
        // The way back: each id of the page is turned into a verse, and looking that verse up must
        // lead to the same page.
        for (int id = range.first; id <= range.last; ++id) {
            const SuraAyah verse = SuraAyah::fromId(id);
            ASSERT_EQ(QuranInfo::getPageFromSuraAndAyah(*layout, verse.sura, verse.ayah), page)
                << verse.toString().toStdString();
        }
        expectedFirst = range.last + 1;
    }
    // After the last page the next id would be 6237, one past the 6236 verses, so no verse is left
    // over.
    EXPECT_EQ(expectedFirst, SuraList::kVerseCount + 1);
    EXPECT_EQ(QuranInfo::getPageBounds(*layout, pageCount).endSura, 114);

    // Each sura begins on its listed start page.
    for (int sura = 1; sura <= SuraList::kSuraCount; ++sura)
        EXPECT_EQ(QuranInfo::getPageFromSuraAndAyah(*layout, sura, 1), layout->suraPageStart()[sura - 1]) << sura;
}

// Only the script of each case is read, so the numbers do not matter.
INSTANTIATE_TEST_SUITE_P(Tables, Layout, ::testing::Values(VersePageCase {U, 0, 0, 0}, VersePageCase {I, 0, 0, 0}),
                         [](const auto &info) { return std::string(scriptName(info.param.script)); });

// --- the arithmetic on small hand-made layouts ---

class SyntheticLayout : public ::testing::Test
{
protected:
    // Null until a test installs its own layout.
    std::unique_ptr<QuranData> layout;
};

TEST_F(SyntheticLayout, CoverPageMidSuraBreakAndSentinel)
{
    layout = syntheticLayout(coverPageSet());
    // Page 1 ends at ayah 0 because page 2 starts at 1:1 again and the end is taken as the ayah
    // before that, yet its id range still holds 1. Page 2 ends at 2:4, which is id 7 + 4 = 11, so
    // page 3 starts at 12. Page 4 is past the end and gives the result of page 3.
    const struct {
        int page;
        PageBounds bounds;
        PageIdRange ids;
    } pages[] = {
        {1, {1, 1, 1, 0}, {1, 1}},
        // The next page starts inside another sura, so this one ends just before it.
        {2, {1, 1, 2, 4}, {1, 11}},
        // The last page ends the text; the sentinel entry after it is no page.
        {3, {2, 5, 114, 6}, {12, 6236}},
        {4, {2, 5, 114, 6}, {12, 6236}},
    };
    for (const auto &p : pages) {
        EXPECT_EQ(QuranInfo::getPageBounds(*layout, p.page), p.bounds) << p.page;
        EXPECT_EQ(QuranInfo::getStartAndEndSuraAyahIdsPageBounds(*layout, p.page), p.ids) << p.page;
    }
    // 1:1 starts both page 1 and page 2, and the later page is the answer. 2:4 and 2:5 lie on the
    // two sides of the break inside sura 2.
    const struct {
        int sura, ayah, page;
    } verses[] = {{1, 1, 2}, {2, 4, 2}, {2, 5, 3}, {50, 1, 3}, {114, 6, 3}};
    for (const auto &v : verses)
        EXPECT_EQ(QuranInfo::getPageFromSuraAndAyah(*layout, v.sura, v.ayah), v.page) << v.sura << ':' << v.ayah;
}

TEST_F(SyntheticLayout, PageEndsWithTheSuraBeforeTheNextPageOpensOne)
{
    layout = syntheticLayout(threePageSet());
    EXPECT_EQ(QuranInfo::getPageBounds(*layout, 1), (PageBounds {1, 1, 1, 7}));
    // Page 3 opens with 50:1, so there is no earlier ayah in that sura to end on. Page 2 ends with
    // the last verse of sura 49 instead, which is 49:18.
    EXPECT_EQ(QuranInfo::getPageBounds(*layout, 2), (PageBounds {2, 1, 49, 18}));
    EXPECT_EQ(QuranInfo::getPageBounds(*layout, 3), (PageBounds {50, 1, 114, 6}));
    EXPECT_EQ(QuranInfo::getPageFromSuraAndAyah(*layout, 49, 18), 2);
    EXPECT_EQ(QuranInfo::getPageFromSuraAndAyah(*layout, 50, 1), 3);
}

// The cached page belongs to the address; it is computed once, in the script installed then.
TEST_F(SyntheticLayout, GetPageComputesOnceAndKeepsTheResult)
{
    layout = syntheticLayout(threePageSet());
    SuraAyah verse(50, 3);
    // 0 means that no page has been looked up yet.
    EXPECT_EQ(verse.page, 0);
    EXPECT_EQ(QuranInfo::getPage(*layout, verse), 3);
    // The call stored its result in the verse as well as returning it.
    EXPECT_EQ(verse.page, 3);

    layout = syntheticLayout(coverPageSet());
    EXPECT_EQ(QuranInfo::getPage(*layout, verse), 3);
    // A new address has no stored page, so it is looked up in the layout installed now, where the
    // repeated 1:1 puts it on page 2.
    EXPECT_EQ(QuranInfo::getPage(*layout, SuraAyah(1, 1)), 2);

    SuraAyah outside(2, 300);
    EXPECT_EQ(QuranInfo::getPage(*layout, outside), -1);
}

// --- names and numbers ---

class Names : public ::testing::Test
{
protected:
    // Writes the language files before starting the localisation. There is no file for en_GB
    // itself, so its texts come from en.arb.
    void SetUp() override
    {
        // Has names for suras 1 and 2 only, so that sura 3 can show what happens to a missing
        // name.
        write(QStringLiteral("en.arb"),
              R"({"ar_sura_0": "Al-Fatihah", "ar_sura_1": "Al-Baqarah", "sura_0": "The Opener", "sura_1": "The Cow",
                  "sura_page_title": "{sura}, Page {page}"})");
        // Leaves out ar_sura_0 so that the fallback to English can be seen.
        write(QStringLiteral("ar.arb"), R"({"ar_sura_1": "البقرة", "sura_page_title": "{sura}، صفحة {page}"})");
        m_l10n.start(QStringLiteral("en_GB"));
    }
    // The file is flushed and closed when it goes out of scope, so it is complete on return.
    void write(const QString &name, const char *json)
    {
        QFile file(QDir(m_dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

    // The order of these members matters: the store and the localisation are built from the paths
    // above them, and are destroyed before the directories are removed.
    QTemporaryDir m_dir;
    QTemporaryDir m_profile;
    PreferenceStore m_prefs {m_profile.filePath(QStringLiteral("preferences.json"))};
    Localization m_l10n {m_dir.path(), &m_prefs};
};

TEST_F(Names, UseZeroBasedKeysAndLocalisedDigits)
{
    EXPECT_EQ(QuranInfo::getSurahName(&m_l10n, 1), QStringLiteral("Al-Fatihah"));
    EXPECT_EQ(QuranInfo::getSurahTransliteration(&m_l10n, 2), QStringLiteral("The Cow"));
    EXPECT_EQ(QuranInfo::getSurahNameWithNumber(&m_l10n, 2), QStringLiteral("2. Al-Baqarah"));
    // Sura 3 uses the key ar_sura_2, which neither file has, so the key itself is returned.
    EXPECT_EQ(QuranInfo::getSurahName(&m_l10n, 3), QStringLiteral("ar_sura_2"));

    m_l10n.setLanguage(QStringLiteral("ar"));
    EXPECT_EQ(QuranInfo::getSurahNameWithNumber(&m_l10n, 2), QStringLiteral("٢. البقرة"));
    // The name falls back to English while the number keeps the digits of the chosen language.
    EXPECT_EQ(QuranInfo::getSurahNameWithNumber(&m_l10n, 1), QStringLiteral("١. Al-Fatihah"));
    EXPECT_EQ(QuranInfo::getLocalisedString(&m_l10n, 114), QStringLiteral("١١٤"));
}

TEST_F(Names, PageTitleFollowsTheLanguagesWordsAndDigits)
{
    EXPECT_EQ(QuranInfo::getSuraPageTitle(&m_l10n, 2, 42), QStringLiteral("Al-Baqarah, Page 42"));
    m_l10n.setLanguage(QStringLiteral("ar"));
    EXPECT_EQ(QuranInfo::getSuraPageTitle(&m_l10n, 2, 42), QStringLiteral("البقرة، صفحة ٤٢"));
    // Without a localisation there is no pattern to fill in, so the bare key comes back without
    // sura or page.
    EXPECT_EQ(QuranInfo::getSuraPageTitle(nullptr, 2, 42), QStringLiteral("sura_page_title"));
}

TEST_F(Names, VerseTitleFollowsTheLanguagesNamesAndDigits)
{
    EXPECT_EQ(QuranInfo::getSuraAyahTitle(&m_l10n, 2, 255), QStringLiteral("Al-Baqarah : 255"));
    m_l10n.setLanguage(QStringLiteral("ar"));
    EXPECT_EQ(QuranInfo::getSuraAyahTitle(&m_l10n, 2, 255), QStringLiteral("البقرة : ٢٥٥"));
    // Here the title is still put together, from the key of the name and ASCII digits.
    EXPECT_EQ(QuranInfo::getSuraAyahTitle(nullptr, 1, 7), QStringLiteral("ar_sura_0 : 7"));
}

TEST_F(Names, WithoutALocalisationANameIsItsKeyAndDigitsAreAscii)
{
    EXPECT_EQ(QuranInfo::getSurahName(nullptr, 1), QStringLiteral("ar_sura_0"));
    EXPECT_EQ(QuranInfo::getSurahTransliteration(nullptr, 114), QStringLiteral("sura_113"));
    EXPECT_EQ(QuranInfo::getLocalisedString(nullptr, 114), QStringLiteral("114"));
}

TEST(QuranInfoTest, AyahCountIsZeroOutsideTheText)
{
    // Sura 0, sura 115 and a negative sura have no verses, so callers can treat a count of 0 as no
    // such sura.
    const std::pair<int, int> cases[] = {{1, 7}, {2, 286}, {9, 129}, {114, 6}, {0, 0}, {115, 0}, {-1, 0}};
    for (const auto &[sura, count] : cases)
        EXPECT_EQ(QuranInfo::getAyahCount(sura), count) << sura;
}

} // namespace
