/*
 * Puts one page object on a sura pager or a mushaf-page pager over the shipped text and checks
 * when it takes on content, when it counts as settled and which scrolls it asks for. Pager and
 * index decide the page's sura or page number, contentChanged hands that to the verse model, and
 * once the rows settle the page emits scrollRequested. A spy gathers those requests and
 * takeScrolls drains them, so a check sees just what came since the last drain. Loading is
 * asynchronous, so tests wait before judging scrolls.
 */
#include "audio/AudioProvider.h"
#include "platform/prefs/PreferenceStore.h"
#include "provider/content/DataProvider.h"
#include "provider/reading/PageModeViewState.h"
#include "provider/reading/ReadingPageState.h"
#include "provider/reading/ScrollProvider.h"
#include "provider/reading/SuraVersesModel.h"
#include "provider/reading/SurahProvider.h"
#include "provider/reading/SurahViewState.h"
#include "repository/db/DbWorker.h"
#include "support/BuiltAssets.h"
#include "support/BuiltTables.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"
#include "util/quran/QuranData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

namespace {

// One page of either pager over the shipped text, with its verse list bound to what the
// page reads, as the reading view binds them.
class ReadingPageStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(builtAssetPath(QStringLiteral("quran.db"))))
            GTEST_SKIP() << "shipped databases are not built";
        for (ReadingPagerState *pager : std::initializer_list<ReadingPagerState *> {&suras, &pages}) {
            pager->setSurahProvider(&surah);
            pager->setScrollProvider(&scroll);
            pager->setAudioProvider(&audio);
        }
        pages.setDataProvider(&data);
        verses.classBegin();
        verses.setDataProvider(&data);
        verses.componentComplete();
        // Both values go over each time because a sura page has page 0 and a mushaf page has sura
        // 0, so switching pagers must also reset the other one.
        QObject::connect(&page, &ReadingPageState::contentChanged, &verses, [this] {
            verses.setSura(page.sura());
            verses.setPage(page.page());
        });
    }

    void openPages(int pageIndex)
    {
        pages.open(pageIndex);
        ASSERT_TRUE(waitFor([&] { return !pages.loading() && pages.pageCount() > 0; }));
    }

    // Indexes count from zero, so sura index 2 is sura 3. The current flag comes last, so that the
    // extent of 1234 is already known when the page is shown.
    void build(ReadingPagerState &pager, int index, bool current)
    {
        page.setPager(&pager);
        page.setIndex(index);
        page.setVerses(&verses);
        page.setScrollExtent(1234);
        page.setCurrent(current);
    }

    // Returns the outcome instead of asserting, because a failed ASSERT inside a helper would
    // leave only the helper and not the test.
    [[nodiscard]] bool settle()
    {
        return waitFor([&] { return page.settled(); });
    }

    [[nodiscard]] QList<QVariantList> takeScrolls()
    {
        QList<QVariantList> out;
        for (const QVariantList &call : scrolls)
            out.append(call);
        scrolls.clear();
        return out;
    }

    // Later members hold pointers to earlier ones, and destruction runs in reverse, so keep this
    // order.
    TempProfile profile;
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    DbWorker worker;
    QuranData layout {builtTables()};
    DataProvider data {&prefs, &worker, profile.stores(), &layout};
    SurahProvider surah {nullptr};
    ScrollProvider scroll {nullptr};
    AudioProvider audio {nullptr};
    SurahViewState suras;
    PageModeViewState pages;
    SuraVersesModel verses;
    ReadingPageState page;
    QSignalSpy scrolls {&page, &ReadingPageState::scrollRequested};
};

TEST_F(ReadingPageStateTest, ASuraIsReadOnceItsPageIsShownAMushafPageAhead)
{
    suras.open(1, 0);
    build(suras, 2, false);
    EXPECT_EQ(page.sura(), 0);
    EXPECT_EQ(page.page(), 0);
    page.setCurrent(true);
    EXPECT_EQ(page.sura(), 3);
    page.setCurrent(false);
    EXPECT_EQ(page.sura(), 3) << "a page once read keeps its verses";

    // This page is not made current, yet it takes page 3 as soon as the pager has its page facts.
    ReadingPageState ahead;
    ahead.setPager(&pages);
    ahead.setIndex(2);
    EXPECT_EQ(ahead.page(), 0) << "no page facts yet";
    openPages(1);
    EXPECT_EQ(ahead.page(), 3);
    EXPECT_EQ(ahead.sura(), 0);
}

TEST_F(ReadingPageStateTest, ThePageOpenedSettlesAtItsVerseAndReportsHowFarItScrolls)
{
    suras.open(1, 40);
    build(suras, 1, true);
    EXPECT_FALSE(page.settled());
    ASSERT_TRUE(settle());
    EXPECT_EQ(takeScrolls(), (QList<QVariantList> {{40, ReadingPageState::kOpenScrollMs}}));
    EXPECT_EQ(scroll.endOffset(), 1234);
}

TEST_F(ReadingPageStateTest, APageReadAheadReportsItsEndOnlyOnceItIsShown)
{
    openPages(1);
    build(pages, 2, false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(takeScrolls(), (QList<QVariantList> {{0, ReadingPageState::kOpenScrollMs}}));
    EXPECT_EQ(scroll.endOffset(), 0);
    page.setScrollExtent(900);
    EXPECT_EQ(scroll.endOffset(), 0);
    page.setCurrent(true);
    // The newest extent is reported, not the 1234 that build set.
    EXPECT_EQ(scroll.endOffset(), 900);
}

TEST_F(ReadingPageStateTest, NewRowsUnsettleThePageUntilTheyHaveSettled)
{
    suras.open(0, 0);
    build(suras, 0, true);
    ASSERT_TRUE(settle());
    verses.reload();
    EXPECT_FALSE(page.settled());
    ASSERT_TRUE(settle());
    // Nothing was drained after the first settling, so both scrolls are counted here.
    EXPECT_EQ(takeScrolls().size(), 2) << "settled at its verse again";
}

TEST_F(ReadingPageStateTest, ScrollRequestsReachOnlyPagesThatHoldTheVerseOnTheirPagersChannel)
{
    struct Request {
        bool pageChannel;
        int suraIndex;
        int ayahIndex;
        int row; // -1: no scroll
    };
    const auto check = [&](const char *pager, std::initializer_list<Request> requests) {
        for (const Request &r : requests) {
            if (r.pageChannel)
                surah.setPageScrollTarget(r.suraIndex, r.ayahIndex);
            else
                surah.setSuraScrollTarget(r.suraIndex, r.ayahIndex);
            // The spy is drained right after the setter, so a scroll must be emitted before the
            // setter returns to be counted.
            const QList<QVariantList> expected
                = r.row < 0 ? QList<QVariantList> {} : QList<QVariantList> {{r.row, ReadingPageState::kFollowScrollMs}};
            EXPECT_EQ(takeScrolls(), expected)
                << pager << " " << r.pageChannel << " " << r.suraIndex << ":" << r.ayahIndex;
        }
    };

    suras.open(1, 0);
    build(suras, 1, true);
    ASSERT_TRUE(settle());
    scrolls.clear();
    check("sura 2", {{false, 1, 30, 30}, {false, 2, 3, -1}, {true, 1, 30, -1}});

    openPages(1); // page 2: 2:1 - 2:5
    build(pages, 1, true);
    // Settled alone could still be true for sura 2, so the wait also asks for the model to be on
    // page 2.
    ASSERT_TRUE(waitFor([&] { return page.settled() && verses.page() == 2; }));
    scrolls.clear();
    // Ayah index 3 is 2:4, row 3 of the page; index 50 lies past 2:5; the last request uses the
    // sura channel, which a mushaf page ignores.
    check("page 2", {{true, 1, 3, 3}, {true, 1, 50, -1}, {false, 1, 3, -1}});
}

TEST_F(ReadingPageStateTest, OnlyAPageReadAheadFollowsANewTargetOfItsOwn)
{
    suras.open(1, 40);
    build(suras, 1, true);
    ASSERT_TRUE(settle());
    scrolls.clear();
    suras.pageSwiped(2);
    EXPECT_EQ(suras.targetFor(1), 0);
    EXPECT_TRUE(takeScrolls().isEmpty()) << "a sura's page is built again at its target";

    openPages(1);
    build(pages, 2, false); // page 3: 2:6 - 2:16
    ASSERT_TRUE(waitFor([&] { return page.settled() && verses.page() == 3; }));
    scrolls.clear();
    // Ayah index 9 is 2:10, and the page starts at 2:6, so the row is 9 - 5 = 4. Two requests
    // follow: one for the page's new target, one for the followed scroll target.
    pages.goToAyah(1, 9, 2);
    EXPECT_EQ(takeScrolls(),
              (QList<QVariantList> {{4, ReadingPageState::kOpenScrollMs}, {4, ReadingPageState::kFollowScrollMs}}));
    pages.pageSwiped(3);
    EXPECT_EQ(takeScrolls(), (QList<QVariantList> {{0, ReadingPageState::kOpenScrollMs}}))
        << "left behind, it goes back to its top";
}

} // namespace
