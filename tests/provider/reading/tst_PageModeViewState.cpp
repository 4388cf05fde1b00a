/*
 * Tests the state behind a pager of Quran pages against the shipped databases. Opening returns
 * before the page facts are loaded, so the tests wait for loading to end before they check pages.
 * The state holds a target verse id for each page, asks for page turns through jumpRequested and
 * sends verse positions to the surah provider; pageSwiped tells it which page the pager has
 * reached. Recitation, language, script and word database changes come in through the providers
 * that the fixture sets.
 */
#include "audio/AudioProvider.h"
#include "model/SuraAyah.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "provider/content/DataProvider.h"
#include "provider/reading/PageModeViewState.h"
#include "provider/reading/ScrollProvider.h"
#include "provider/reading/SurahProvider.h"
#include "repository/db/DbWorker.h"
#include "support/BuiltAssets.h"
#include "support/BuiltTables.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"
#include "util/quran/QuranData.h"
#include "util/quran/QuranInfo.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

namespace {

class PageModeViewStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(builtAssetPath(QStringLiteral("quran.db"))))
            GTEST_SKIP() << "shipped databases are not built";
        l10n.start(QStringLiteral("en_US"));
        state.setLocalization(&l10n);
        state.setDataProvider(&data);
        state.setSurahProvider(&surah);
        state.setScrollProvider(&scroll);
        state.setAudioProvider(&audio);
    }
    void TearDown() override { l10n.setLanguage(QStringLiteral("en")); }

    // Opens a page and waits for its facts, then empties both spies so that a test counts only
    // what it causes itself. The jump made by opening would otherwise be counted too.
    void openAt(int pageIndex)
    {
        state.open(pageIndex);
        ASSERT_TRUE(waitFor([&] { return !state.loading() && state.pageCount() > 0; }));
        jumps.clear();
        scrollTargets.clear();
    }

    [[nodiscard]] int pageIndexOf(int sura, int ayah) const
    {
        // QuranInfo numbers pages from 1, the pager indexes them from 0.
        return QuranInfo::getPageFromSuraAndAyah(layout, sura, ayah) - 1;
    }

    TempProfile profile;
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    Localization l10n {builtAssetPath(QStringLiteral("l10n")), &prefs};
    DbWorker worker;
    QuranData layout {builtTables()};
    DataProvider data {&prefs, &worker, profile.stores(), &layout};
    SurahProvider surah {nullptr};
    ScrollProvider scroll {nullptr};
    AudioProvider audio {nullptr};
    PageModeViewState state;
    // The spies come after the objects they watch, which must exist when a spy connects.
    QSignalSpy jumps {&state, &PageModeViewState::jumpRequested};
    QSignalSpy scrollTargets {&surah, &SurahProvider::pageScrollTargetChanged};
};

TEST_F(PageModeViewStateTest, OpensAtThePageAskedForWithEveryPageAtItsFirstVerse)
{
    state.open(49);
    EXPECT_TRUE(state.loading());
    EXPECT_EQ(state.titleSura(), 3) << "the title is right before the page facts are in";
    EXPECT_EQ(state.title(), QStringLiteral("Ali 'Imran, Page 50"));
    ASSERT_TRUE(waitFor([&] { return !state.loading(); }));
    EXPECT_EQ(state.pageCount(), 604);
    EXPECT_EQ(state.current(), 49);
    ASSERT_FALSE(jumps.isEmpty());
    EXPECT_EQ(jumps.last().at(0).toInt(), 49);
    ASSERT_EQ(state.targets().size(), 604);
    EXPECT_EQ(state.targetFor(0), 1);
    EXPECT_EQ(state.targetFor(1), SuraAyah(2, 1).toId());
    EXPECT_EQ(state.targetFor(49), QuranInfo::getSuraAyahStartOfPage(layout, 50).toId());
    EXPECT_EQ(state.titleSura(), QuranInfo::getSuraAyahStartOfPage(layout, 50).sura);
    EXPECT_EQ(state.pageNumberFor(49), 50);
}

TEST_F(PageModeViewStateTest, GoingToAVerseOnAnotherPageTurnsThereAndEndsAutoScroll)
{
    openAt(0);
    scroll.setEndOffset(5000);
    scroll.startScrolling();
    const int page = pageIndexOf(2, 255);
    // goToAyah takes sura and ayah from 0, so 1 and 254 mean 2:255, while pageIndexOf above takes
    // them from 1. The scroll target sent by the surah provider counts from 0 as well.
    state.goToAyah(1, 254, page);
    EXPECT_FALSE(scroll.scrollMode());
    EXPECT_EQ(state.current(), page);
    EXPECT_EQ(state.targetFor(page), SuraAyah(2, 255).toId());
    ASSERT_EQ(jumps.size(), 1);
    EXPECT_EQ(jumps.at(0).at(0).toInt(), page);
    ASSERT_EQ(scrollTargets.size(), 1);
    EXPECT_EQ(scrollTargets.at(0), (QVariantList {1, 254}));
    EXPECT_EQ(state.titleSura(), 2);
    EXPECT_EQ(state.title(), QStringLiteral("Al-Baqarah, Page %1").arg(page + 1));
}

TEST_F(PageModeViewStateTest, GoingToAVerseOfThePageShownOnlyMovesTheScrollTarget)
{
    openAt(1);
    // Verse 2:4 is on the open page 2, so no jump is due and the page's own target stays at its
    // first verse, 2:1.
    state.goToAyah(1, 3, 1);
    EXPECT_TRUE(jumps.isEmpty());
    EXPECT_EQ(state.targetFor(1), SuraAyah(2, 1).toId());
    ASSERT_EQ(scrollTargets.size(), 1);
    EXPECT_EQ(scrollTargets.at(0), (QVariantList {1, 3}));
}

TEST_F(PageModeViewStateTest, TheRecitationMovesTheScrollTargetButNeverTurnsThePage)
{
    openAt(1); // 2:1 - 2:5
    audio.setCurrentVerse(2, 5);
    // The audio side counts from 1 and the scroll target from 0, so 2:6 arrives as 1, 5. It is
    // sent although the verse lies on page 3, and the page shown stays.
    audio.setCurrentVerse(2, 6); // on the next page
    EXPECT_EQ(state.current(), 1);
    EXPECT_TRUE(jumps.isEmpty());
    ASSERT_EQ(scrollTargets.size(), 2);
    EXPECT_EQ(scrollTargets.at(1), (QVariantList {1, 5}));
    audio.setCurrentVerse(0, 0); // playback stopped
    EXPECT_EQ(scrollTargets.size(), 2);
}

TEST_F(PageModeViewStateTest, SwipingSendsTheNeighboursBackToTheirFirstVerse)
{
    openAt(0);
    const int page = pageIndexOf(2, 255);
    state.goToAyah(1, 254, page);
    state.pageSwiped(page + 1);
    EXPECT_EQ(state.current(), page + 1);
    // The jump had set this page's target to 2:255, and leaving it must restore the first verse.
    // Here page + 1 is the number of the page left, while in the swipe above it is the index of
    // the next one.
    EXPECT_EQ(state.targetFor(page), QuranInfo::getSuraAyahStartOfPage(layout, page + 1).toId());
}

TEST_F(PageModeViewStateTest, ANewScriptBringsItsPagesAndStartsAtItsFirstPageOfText)
{
    if (!layout.isIndoPakAvailable())
        GTEST_SKIP() << "the IndoPak script is not installed";
    openAt(80);
    QSignalSpy pagesChanged(&state, &PageModeViewState::pagesChanged);
    data.changeQuranScript(static_cast<int>(QuranScript::indopak));
    // Checked before waiting for the new pages: the index goes to 1 at once. In this script the
    // pages at index 0 and 1 both start at 1:1, and the first is the cover.
    EXPECT_EQ(state.current(), 1);
    ASSERT_TRUE(waitFor([&] { return !state.loading() && state.pageCount() == 611; }));
    EXPECT_EQ(state.current(), 1);
    ASSERT_FALSE(jumps.isEmpty());
    EXPECT_EQ(jumps.last().at(0).toInt(), 1);
    EXPECT_EQ(state.titleSura(), 1);
    EXPECT_EQ(state.title(), QStringLiteral("Al-Fatihah, Page 2"));

    data.changeQuranScript(static_cast<int>(QuranScript::uthmani));
    ASSERT_TRUE(waitFor([&] { return !state.loading() && state.pageCount() == 604; }));
    // The Uthmani pages have no such cover, so the way back ends on index 0 and not on 1.
    EXPECT_EQ(state.current(), 0);
    EXPECT_EQ(jumps.last().at(0).toInt(), 0);
}

TEST_F(PageModeViewStateTest, ANewWordDatabaseLeavesTheReaderOnThePage)
{
    openAt(80);
    QSignalSpy pagesChanged(&state, &PageModeViewState::pagesChanged);
    data.changeWBWDatabase(QStringLiteral("words_id.db"));
    // Checked without waiting: the change must not start a load of page facts at all, so index 80
    // and the page list stay.
    EXPECT_FALSE(state.loading());
    EXPECT_EQ(state.current(), 80);
    EXPECT_TRUE(jumps.isEmpty());
    EXPECT_TRUE(pagesChanged.isEmpty());
}

TEST_F(PageModeViewStateTest, TheTitleFollowsTheInterfaceLanguagesDigits)
{
    openAt(41);
    QSignalSpy titles(&state, &ReadingPagerState::titleChanged);
    l10n.setLanguage(QStringLiteral("ar"));
    EXPECT_EQ(titles.size(), 1);
    EXPECT_TRUE(state.title().endsWith(QStringLiteral("٤٢"))) << state.title().toStdString();
    EXPECT_FALSE(state.title().contains(QStringLiteral("42")));
}

TEST_F(PageModeViewStateTest, ThePageListTurnsLikeASwipeAndTheGoToDialogStartsAtThePagesFirstVerse)
{
    openAt(1);
    state.pickFromList(41);
    // 604 is one past the last index, 603, so it must add no jump.
    state.pickFromList(604); // no such page
    ASSERT_EQ(jumps.size(), 1);
    EXPECT_EQ(jumps.at(0).at(0).toInt(), 41);
    EXPECT_EQ(state.current(), 1) << "the page is current once the pager reports the swipe";
    EXPECT_FALSE(scroll.scrollMode());

    QSignalSpy dialog(&state, &ReadingPagerState::goToDialogRequested);
    // The dialog's start is taken from the current page, so the swipe has to be reported first;
    // the pick alone leaves page 2 current.
    state.pageSwiped(41);
    state.requestGoToDialog(3);
    const SuraAyah start = QuranInfo::getSuraAyahStartOfPage(layout, 42);
    ASSERT_EQ(dialog.size(), 1);
    EXPECT_EQ(dialog.at(0), (QVariantList {start.sura - 1, start.ayah - 1})) << "the row on screen does not count";
}

// Without page facts there are no pages to show: the pager says why and a retry, once
// the text can be read, brings the pages.
TEST_F(PageModeViewStateTest, UnreadablePageFactsAreAnErrorThatARetryClears)
{
    ASSERT_TRUE(profile.blockDatabases());
    state.open(0);
    ASSERT_TRUE(waitFor([&] { return !state.loading(); }));
    EXPECT_FALSE(state.error().isEmpty());

    ASSERT_TRUE(profile.unblockDatabases());
    // This load can succeed only now that the databases are readable again, and it must also clear
    // the error left by the first.
    state.retry();
    ASSERT_TRUE(waitFor([&] { return !state.loading() && state.pageCount() > 0; }));
    EXPECT_TRUE(state.error().isEmpty());
    EXPECT_EQ(state.pageCount(), 604);
}

} // namespace
