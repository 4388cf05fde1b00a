/*
 * Exercises the state behind the playback dialog: opening it for a sura, picking a start and end,
 * choosing repeats, reloading the reciters and playing. The tests edit the selection and read its
 * request back, then check that the engine gets a queue only through play. Suras and verses are
 * picked by zero-based index, while the resulting request counts from one.
 */
#include "provider/audio/PlaybackSelectionState.h"

#include "DemoEngine.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The dialog's request against the real engine.
class PlaybackSelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!DemoEngine::available())
            GTEST_SKIP() << "the demo reciters are not built";
        ASSERT_TRUE(demo.start());
        selection.setAudioProvider(&engine);
    }

    // Waits for the reciters because they may arrive after openForSura returns; index 35 opens
    // sura 36.
    void openSura(int suraIndex)
    {
        selection.openForSura(suraIndex);
        waitFor([&] { return selection.hasReciter(); }, 2000);
    }

    DemoEngine demo;
    AudioProvider &engine = demo.engine;
    // A reference to the pointer itself, since demo.start() fills it only in SetUp, after this
    // member is bound. Both references need demo declared above them.
    std::unique_ptr<ReciterCatalogue> &catalogue = demo.catalogue;
    PlaybackSelectionState selection;
};

// The indexes are what the pickers pass, counted from zero; start and endAfter are the expected
// verses, counted from one.
struct Pick {
    const char *name;
    bool end; // picks the end, else the start
    int suraIndex;
    int ayahIndex;
    SuraAyah start;
    SuraAyah endAfter;
};
} // namespace

// Sura 36 (83 verses) opened whole: 36:1 to 36:83.
TEST_F(PlaybackSelectionTest, PicksKeepTheStartBeforeTheEnd)
{
    // In the second row, indexes 36 and 9 mean 37:10. That lies after the end at 36:83, so the end
    // moves to 37:10 too and the range becomes a single verse.
    const Pick picks[] = {
        {"a start inside the range keeps the end", false, 35, 4, {36, 5}, {36, 83}},
        {"a start after the end pulls the end to it", false, 36, 9, {37, 10}, {37, 10}},
        {"an end after the start keeps the start", true, 35, 20, {36, 1}, {36, 21}},
        {"an end before the start pulls the start to it", true, 1, 2, {2, 3}, {2, 3}},
        {"an end on the start itself keeps both there", true, 35, 0, {36, 1}, {36, 1}},
    };
    for (const Pick &pick : picks) {
        // Reopened for each row, so that every pick starts from 36:1 to 36:83 and not from the
        // range the previous row left.
        openSura(35);
        if (pick.end)
            selection.pickEnd(pick.suraIndex, pick.ayahIndex);
        else
            selection.pickStart(pick.suraIndex, pick.ayahIndex);
        EXPECT_EQ(selection.request().start, pick.start) << pick.name;
        EXPECT_EQ(selection.request().end, pick.endAfter) << pick.name;
    }
}

TEST_F(PlaybackSelectionTest, TheReciterRowAndPlayFollowTheChosenReciters)
{
    openSura(0);
    ASSERT_EQ(selection.request().qariItems.size(), 1);
    EXPECT_EQ(selection.reciterText(), u"Demo Timing Signal"_s);

    // The reload reads the choice as saved: an unsaved one goes with it.
    catalogue->addQari(2);
    catalogue->saveCurrentQari();
    selection.reloadReciters();
    ASSERT_TRUE(waitFor([&] { return selection.request().qariItems.size() == 2; }));
    EXPECT_EQ(selection.reciterText(), u"2 Selected"_s);

    // Removes both chosen reciters and saves before reloading, so the reload finds an empty
    // choice.
    catalogue->removeQari(1);
    catalogue->removeQari(2);
    catalogue->saveCurrentQari();
    selection.reloadReciters();
    ASSERT_TRUE(waitFor([&] { return !selection.hasReciter(); }));
    EXPECT_EQ(selection.reciterText(), QString());
    EXPECT_FALSE(selection.play()) << "nothing plays without a reciter";
    EXPECT_FALSE(engine.hasQueue());
}

TEST_F(PlaybackSelectionTest, TheEditedRequestReachesTheEngineOnlyOnPlay)
{
    // Index 111 opens 112:1 to 112:4, and picking verse index 1 moves the start to 112:2, which is
    // the range the engine must receive below.
    openSura(111);
    selection.pickStart(111, 1);
    selection.setRepeat(3);
    selection.setRangeRepeat(1);
    EXPECT_FALSE(engine.hasQueue()) << "editing plays nothing";

    // The engine's files are missing: it asks for downloads, which a run without a
    // download manager skips, and plays what the request says.
    ASSERT_TRUE(selection.play());
    ASSERT_TRUE(engine.hasQueue());
    const AudioRequest &played = engine.audioQueue()->audioRequest();
    EXPECT_EQ(played.start, SuraAyah(112, 2));
    EXPECT_EQ(played.end, SuraAyah(112, 4));
    EXPECT_EQ(played.repeatInfo, 3);
    EXPECT_EQ(played.rangeRepeatInfo, 1);

    // Opened again while it plays, the dialog starts from the request in hand.
    selection.openForSura(0);
    // Sura index 0 was asked for, yet the start is still 112:2 and not 1:1, because the engine has
    // a queue.
    EXPECT_EQ(selection.request().start, SuraAyah(112, 2));
    EXPECT_EQ(selection.repeat(), 3);
}

TEST_F(PlaybackSelectionTest, TheRepeatListsOfferTheSixChoices)
{
    // Values and labels are gathered in one pass, so the two lists line up by position: 0 is
    // labelled None and the others carry their number.
    QList<int> values;
    QStringList labels;
    for (const QVariant &choice : selection.repeatChoices()) {
        values << choice.toMap().value(u"value"_s).toInt();
        labels << choice.toMap().value(u"label"_s).toString();
    }
    EXPECT_EQ(values, (QList<int> {0, 1, 3, 5, 11, 19}));
    EXPECT_EQ(labels,
              (QStringList {u"None"_s, u"1 times"_s, u"3 times"_s, u"5 times"_s, u"11 times"_s, u"19 times"_s}));
}
