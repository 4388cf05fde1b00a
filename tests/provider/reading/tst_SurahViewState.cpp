/*
 * Drives the state behind the sura reading screen and checks what it remembers, emits and stores.
 * Suras and verses count from zero in the state's calls, but from one in the stored last-read
 * value and the audio positions. Each test begins with open(), then may move by jump, swipe, list
 * pick or recitation. Both fixture spies exist before open() runs, so the exact signal counts also
 * show that opening emits neither signal.
 */
#include "audio/AudioProvider.h"
#include "model/SuraList.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "provider/reading/ScrollProvider.h"
#include "provider/reading/SurahProvider.h"
#include "provider/reading/SurahViewState.h"
#include "provider/settings/UserDataProvider.h"
#include "support/BuiltAssets.h"
#include "support/TempProfile.h"
#include "util/quran/QuranInfo.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class SurahViewStateTest : public ::testing::Test
{
protected:
    SurahViewStateTest()
    {
        l10n.start(QStringLiteral("en_US"));
        state.setLocalization(&l10n);
        state.setUserData(&userData);
        state.setSurahProvider(&surah);
        state.setScrollProvider(&scroll);
        state.setAudioProvider(&audio);
    }
    // The body runs before any member is destroyed, so l10n is still alive here, even when a test
    // has left it on Arabic.
    ~SurahViewStateTest() override { l10n.setLanguage(QStringLiteral("en")); }

    [[nodiscard]] QList<QVariantList> scrollTargets() const
    {
        QList<QVariantList> out;
        for (const QVariantList &call : targetSpy)
            out.append(call);
        return out;
    }

    // Declaration order is construction order: prefs needs the profile path, and l10n and userData
    // need prefs. The spies come last because they connect to surah and state, and they go first
    // on destruction.
    TempProfile profile;
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    Localization l10n {builtAssetsDir() + QStringLiteral("/l10n"), &prefs};
    UserDataProvider userData {&prefs, profile.path()};
    SurahProvider surah {nullptr};
    ScrollProvider scroll {nullptr};
    AudioProvider audio {nullptr};
    SurahViewState state;
    QSignalSpy targetSpy {&surah, &SurahProvider::suraScrollTargetChanged};
    QSignalSpy jumpSpy {&state, &SurahViewState::jumpRequested};
};

struct OpenCase {
    int suraIndex;
    int ayahIndex;
    QString stored;
};

class OpeningRecordsTheVerse : public SurahViewStateTest, public ::testing::WithParamInterface<OpenCase>
{
};

TEST_P(OpeningRecordsTheVerse, InTheRecentlyReadList)
{
    const OpenCase &c = GetParam();
    state.open(c.suraIndex, c.ayahIndex);
    EXPECT_EQ(state.current(), c.suraIndex);
    // The target keeps the index as given, even past the end: for {0, 7} it stays 7, while the
    // stored number is held to 7, the sura's last verse, whose index is 6.
    EXPECT_EQ(state.targetFor(c.suraIndex), c.ayahIndex);
    EXPECT_EQ(userData.lastReadSuraAyaList(), QStringList {c.stored});
    EXPECT_EQ(prefs.getStringList(QStringLiteral("LAST_READ")), QStringList {c.stored});
}

// The expected number is the count of verses before the sura, plus the zero-based verse, plus one:
// for {1, 99} that is 7 + 99 + 1 = 107.
INSTANTIATE_TEST_SUITE_P(Verses, OpeningRecordsTheVerse,
                         ::testing::Values(OpenCase {0, 0, QStringLiteral("1")},
                                           // 36:11
                                           OpenCase {35, 10, QString::number(SuraList::versesBefore[35] + 11)},
                                           // 2:100
                                           OpenCase {1, 99, QStringLiteral("107")},
                                           // Past the end of a sura: its last verse, not one
                                           // of the next sura or past the text.
                                           OpenCase {0, 7, QStringLiteral("7")},
                                           OpenCase {113, 10, QStringLiteral("6236")}));

TEST_F(SurahViewStateTest, GoingToAnotherSuraJumpsThereAndForgetsOtherTargets)
{
    state.open(1, 20);
    scroll.startScrolling();
    ASSERT_TRUE(scroll.scrollMode());

    state.goToAyah(4, 7);
    EXPECT_FALSE(scroll.scrollMode()) << "a jump ends auto-scroll";
    EXPECT_EQ(state.current(), 4);
    EXPECT_EQ(state.targetFor(4), 7);
    EXPECT_EQ(state.targetFor(1), 0);
    ASSERT_EQ(jumpSpy.count(), 1);
    EXPECT_EQ(jumpSpy.at(0).at(0).toInt(), 4);
    EXPECT_EQ(scrollTargets(), (QList<QVariantList> {{4, 7}}));
    EXPECT_EQ(state.title(), QStringLiteral("Al-Ma'idah"));
}

TEST_F(SurahViewStateTest, GoingToAVerseOfTheSuraShownOnlyScrolls)
{
    state.open(1, 0);
    state.goToAyah(1, 30);
    state.goToAyah(1, 30);
    EXPECT_EQ(jumpSpy.count(), 0);
    EXPECT_EQ(scrollTargets(), (QList<QVariantList> {{1, 30}, {1, 30}})) << "a repeated request still scrolls";
}

TEST_F(SurahViewStateTest, SwipingResetsTheNeighboursTargets)
{
    state.open(10, 5);
    // Leaves a target of 3 on sura 12, so that the swipe to 11 has a non-zero neighbour to clear.
    state.goToAyah(12, 3);
    state.pageSwiped(11);
    EXPECT_EQ(state.current(), 11);
    EXPECT_EQ(state.targetFor(12), 0);
    EXPECT_EQ(state.targetFor(10), 0);
}

TEST_F(SurahViewStateTest, FollowsTheRecitationOnlyInTheSuraShown)
{
    state.open(1, 0);
    // The audio side counts from 1, so (2, 5) is verse index 4 of sura index 1, the one shown. (3,
    // 1) is in another sura and (0, 0) has no zero-based counterpart, so neither scrolls nor turns
    // the page.
    audio.setCurrentVerse(2, 5);
    audio.setCurrentVerse(3, 1);
    audio.setCurrentVerse(0, 0);
    EXPECT_EQ(scrollTargets(), (QList<QVariantList> {{1, 4}}));
    EXPECT_EQ(state.current(), 1);
}

TEST_F(SurahViewStateTest, TheTitleIsTheNameOfTheSuraShownInTheInterfaceLanguage)
{
    state.open(1, 0);
    EXPECT_EQ(state.title(), QStringLiteral("Al-Baqarah"));
    // Created after open(), so the two changes counted below are the swipe and the language
    // switch.
    QSignalSpy titles(&state, &ReadingPagerState::titleChanged);
    state.pageSwiped(2);
    EXPECT_EQ(state.title(), QStringLiteral("Ali 'Imran"));
    l10n.setLanguage(QStringLiteral("ar"));
    EXPECT_EQ(titles.size(), 2) << "a new language builds the title again";
}

TEST_F(SurahViewStateTest, ASuraPickedBesideTheTextOpensAtItsStartAndTheGoToDialogAtTheRowOnScreen)
{
    state.open(1, 20);
    state.pickFromList(6);
    EXPECT_EQ(state.current(), 6);
    EXPECT_EQ(state.targetFor(6), 0);
    ASSERT_EQ(jumpSpy.count(), 1);
    EXPECT_EQ(scrollTargets(), (QList<QVariantList> {{6, 0}}));

    QSignalSpy dialog(&state, &ReadingPagerState::goToDialogRequested);
    state.requestGoToDialog(12);
    ASSERT_EQ(dialog.size(), 1);
    EXPECT_EQ(dialog.at(0), (QVariantList {6, 12}));
}

} // namespace
