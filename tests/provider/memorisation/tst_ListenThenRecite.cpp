/*
 * Drives a run that plays a verse, waits while the reader recites it, and then shows it and goes
 * on to the next. The audio engine is real, but its player is a fake and its clock is a number, so
 * time moves only when hear() steps it. Waits are not timed either: the scheduler stores them, and
 * waitEnds() or a test fires the callback. The memorisation cursor stands on the verse that is
 * still hidden, so its position tells whether a verse has been shown. Phase changes are written to
 * a trace together with that cursor.
 */
#include "audio/AudioProvider.h"
#include "audio/catalogue/ReciterCatalogue.h"
#include "platform/prefs/PreferenceStore.h"
#include "provider/memorisation/ListenThenRecite.h"
#include "provider/memorisation/MemorisationState.h"
#include "provider/reading/SuraVersesModel.h"
#include "repository/db/DbWorker.h"
#include "support/FakeAudioPlayer.h"
#include "support/MadeUpTimings.h"
#include "support/PrintQString.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using Phase = ListenThenRecite::Phase;
using Outcome = ListenThenRecite::Outcome;

namespace {
// Sura 1 and sura 2 (its first five verses) of the made-up reciter; its files end 300 ms
// after the last verse.
using MadeUpTimings::kVerse;
using MadeUpTimings::verseStart;
// What the run's own clock returns, always the same, so the end of a pause can be checked exactly.
// The engine reads a different clock, now.
constexpr qint64 kWallClock = 50000;

QString phaseName(Phase phase)
{
    switch (phase) {
    case Phase::Idle:
        return u"idle"_s;
    case Phase::Listening:
        return u"listen"_s;
    case Phase::Reciting:
        return u"recite"_s;
    }
    return {};
}

// Sets up one made-up reciter on disk, an engine over it and a page to memorise. Tests start a run
// with range(), play it with hear() and end its pauses with waitEnds().
class ListenThenReciteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The catalogue is read from this file, so it has to be in place before getQariList() is
        // called below.
        const QString catalogue = profile.filePath(u"qari/qariv2_en.json"_s);
        QDir().mkpath(QFileInfo(catalogue).absolutePath());
        QFile f(catalogue);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"version":"1","lists":[
            {"id":1,"name":"Word Reciter","path":"r1","gaplessDB":"t1","isWordByWord":true,"isVerseByVerse":false}]})");
        f.close();
        MadeUpTimings::write(audio.filePath(u"r1/t1.db"_s), {{1, 7}, {2, 5}});
        // The recordings need only exist: their lengths come from the fake player, not from these
        // three bytes.
        for (const QString &sura : {u"001.mp3"_s, u"002.mp3"_s}) {
            QFile mp3(audio.filePath(u"r1/"_s + sura));
            ASSERT_TRUE(mp3.open(QIODevice::WriteOnly));
            mp3.write("ID3");
        }
        // Sura 1 gets its length by name and sura 2 falls back to the default. Each is the last
        // verse's start plus its length plus 300 ms, in step with the timings written above.
        player.setDurationFor(QUrl::fromLocalFile(audio.filePath(u"r1/001.mp3"_s)), verseStart(7) + kVerse + 300);
        player.setDefaultDuration(verseStart(5) + kVerse + 300);

        catalogue_ = std::make_unique<ReciterCatalogue>(&prefs, nullptr, profile.path());
        // Loading is asynchronous, and range() later copies the loaded list into its requests, so
        // it has to be complete first.
        QFuture<QList<QariItem>> loaded = catalogue_->getQariList();
        ASSERT_TRUE(waitFor([&] { return loaded.isFinished(); }));
        AudioProvider::Services s;
        s.prefs = &prefs;
        s.worker = &worker;
        s.catalogue = catalogue_.get();
        s.player = &player;
        s.audioDirectory = [this] { return audio.path(); };
        s.clock = [this] { return now; };
        engine.start(s);

        // A mushaf page across the suras' boundary: 1:1-7 and 2:1-2.
        QList<Verse> page;
        // The page has to reach past the verses a run plays, since the cursor moves on to the
        // verse after the last one recited.
        for (int a = 1; a <= 7; ++a)
            page.append(Verse(1, a, u"كَلِمَةٌ أُخۡرَىٰ"_s));
        page << Verse(2, 1, u"الٓمٓ"_s) << Verse(2, 2, u"ذَٰلِكَ ٱلۡكِتَٰبُ"_s);
        verses.setContent(page, {}, {});
        memorisation.setVerses(&verses);
        memorisation.start(1, 1);

        recite.setAudioProvider(&engine);
        recite.setMemorisation(&memorisation);
        // Stores the wait instead of starting a timer, so a test can check its length and decide
        // when it ends, or fire it too late on purpose.
        recite.setScheduler([this](int ms, std::function<void()> done) { waits.append({ms, std::move(done)}); });
        recite.setClock([] { return kWallClock; });
        // Connected last, so the trace starts with the first run and not with the setup.
        QObject::connect(&recite, &ListenThenRecite::phaseChanged, [this] {
            trace.append(u"%1 %2:%3 @%4:%5"_s.arg(phaseName(recite.phase()))
                             .arg(recite.sura())
                             .arg(recite.ayah())
                             .arg(memorisation.cursorSura())
                             .arg(memorisation.cursorAyah()));
        });
    }

    // Both counts are extra rounds: 0 plays once and 3 plays four times.
    AudioRequest range(SuraAyah start, SuraAyah end, int repeat = 0, int rangeRepeat = 0)
    {
        AudioRequest r;
        r.start = start;
        r.end = end;
        r.repeatInfo = repeat;
        r.rangeRepeatInfo = rangeRepeat;
        r.qariItems = catalogue_->qariList();
        return r;
    }

    // Plays the verse in hand until the engine is done with it, or for at most limit ms of
    // media; media time and the engine's clock move together.
    void hear(qint64 limit = 12 * kVerse)
    {
        // Opening the files takes the worker, so playback does not begin at once. A run that has
        // already left the listening phase, by failing for instance, ends the wait as well.
        ASSERT_TRUE(waitFor([&] {
            return recite.phase() != Phase::Listening || engine.playerStatus() == AudioProvider::PlayerStatus::Play;
        }));
        // Stops at the first step after which the verse is over, so media time does not run into
        // the pause.
        for (qint64 t = 0; t < limit && recite.phase() == Phase::Listening; t += 50)
            step();
    }
    void step()
    {
        // The engine's clock moves first, so whatever the player reports while advancing is
        // already read against the new time.
        now += 50;
        player.advance(50);
        QCoreApplication::processEvents();
    }

    // The wait asked for last comes to its end.
    void waitEnds()
    {
        ASSERT_FALSE(waits.isEmpty());
        // The entry stays in the list, so the number of waits counts them over the whole test and
        // an earlier one can still be fired.
        waits.last().done();
    }

    QString cursor() const { return u"%1:%2"_s.arg(memorisation.cursorSura()).arg(memorisation.cursorAyah()); }

    struct Wait {
        int ms;
        std::function<void()> done;
    };

    TempProfile profile;
    QTemporaryDir audio;
    PreferenceStore prefs {profile.filePath(u"preferences.json"_s)};
    DbWorker worker;
    FakeAudioPlayer player;
    std::unique_ptr<ReciterCatalogue> catalogue_;
    // Declared after the player, worker and catalogue it uses and before recite, which is
    // therefore destroyed first.
    AudioProvider engine {nullptr};
    SuraVersesModel verses;
    MemorisationState memorisation;
    ListenThenRecite recite;
    QList<Wait> waits;
    // Phase changes as "<phase> <verse in hand> @<memorisation cursor>".
    QStringList trace;
    qint64 now = 1000;
};
} // namespace

TEST_F(ListenThenReciteTest, EachVerseIsHiddenHeardRecitedThenShownInTurn)
{
    // Without a range repeat, and with one: the range comes round again, hidden afresh.
    const QStringList round = {u"listen 1:2 @1:2"_s, u"recite 1:2 @1:2"_s, u"listen 1:3 @1:3"_s, u"recite 1:3 @1:3"_s};
    for (const int rangeRepeat : {0, 1}) {
        SCOPED_TRACE(rangeRepeat);
        trace.clear();
        memorisation.start(1, 1);
        recite.start(range({1, 2}, {1, 3}, 0, rangeRepeat));
        EXPECT_EQ(recite.verseCount(), 2);
        for (int r = 0; r <= rangeRepeat; ++r) {
            for (int verse = 0; verse < 2; ++verse) {
                EXPECT_EQ(recite.verseIndex(), verse);
                hear();
                waitEnds();
            }
        }
        QStringList expected;
        for (int r = 0; r <= rangeRepeat; ++r)
            expected += round;
        // No verse is in hand any more, and the cursor has moved past 1:3, which shows it.
        expected << u"idle 0:0 @1:4"_s;
        EXPECT_EQ(trace, expected);
        EXPECT_EQ(recite.outcome(), Outcome::Completed);
        EXPECT_FALSE(engine.hasQueue());
        EXPECT_EQ(player.seeks().mid(player.seeks().size() - 2), (QList<qint64> {verseStart(2), verseStart(3)}))
            << "each verse played alone, from its start";
    }
    // Two waits without the range repeat and four with it; none is asked for between rounds.
    EXPECT_EQ(waits.size(), 6);
}

TEST_F(ListenThenReciteTest, TheWaitIsOneRecitationOfTheVerseAtTheSpeedHeardTimesTheFactor)
{
    // The pause is the verse's length divided by the speed, times the factor. A verse lasts 2000
    // ms, so 1.2 gives 2400, double speed gives 1200, and half speed with factor 1 gives 4000. A
    // factor of 9 gives the same 6000 as a factor of 3, which is the upper bound.
    const struct {
        double factor;
        int repeat;
        double speed;
        SuraAyah verse;
        int pause;
    } cases[] = {
        {1.2, 0, 1.0, {1, 3}, 2400}, {0.5, 3, 1.0, {1, 3}, 1000}, // the repeats are heard, not waited for
        {3.0, 1, 1.0, {1, 7}, 6000}, // the sura's last verse ends at the end marker
        {1.2, 0, 2.0, {1, 3}, 1200}, // twice as fast, half as long
        {1.0, 0, 0.5, {2, 1}, 4000}, // from the start of its file, measured from the verse's own start
        {9.0, 0, 1.0, {1, 3}, 6000}, // the factor keeps to the setting's bounds
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.verse.toString() + u" ×"_s + QString::number(c.factor)));
        recite.setFactor(c.factor);
        engine.setSpeed(c.speed);
        // Seeks pile up over the cases, so those of this one are counted from here.
        const qsizetype seeks = player.seeks().size();
        recite.start(range(c.verse, c.verse, c.repeat));
        hear();
        // Fatal, because without a pause there might be no last wait to read below.
        ASSERT_EQ(recite.phase(), Phase::Reciting);
        EXPECT_EQ(recite.pauseMs(), c.pause);
        EXPECT_EQ(waits.last().ms, c.pause);
        EXPECT_EQ(recite.pauseEndsAt(), kWallClock + c.pause);
        // The first verse of a sura plays from the start of its file, so there is no seek to
        // count. Elsewhere each play seeks to the verse's start: repeat 3 gives four.
        if (c.verse.ayah > 1) {
            EXPECT_EQ(player.seeks().mid(seeks).count(verseStart(c.verse.ayah)), c.repeat + 1)
                << "the wait starts after the last repeat";
        }
        recite.stop();
        EXPECT_EQ(recite.pauseMs(), 0);
    }
}

TEST_F(ListenThenReciteTest, TheVerseShowsOnlyOnceTheWaitEndsOrTheReaderSaysItIsRecited)
{
    // The reader lets ranges run on; the verse still ends where it ends.
    engine.updateEnforgeRange(false);
    recite.start(range({1, 2}, {1, 4}));
    hear();
    ASSERT_EQ(recite.phase(), Phase::Reciting);
    // The queue is gone, so the engine cannot play on into the next verse during the pause.
    EXPECT_FALSE(engine.hasQueue());
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(cursor(), u"1:2"_s) << "the verse heard stays hidden while the reader recites it";

    // Does the same as the end of the wait, only sooner: 1:2 is shown and 1:3 begins. The old wait
    // has not been fired and is still in the list.
    recite.revealNow();
    EXPECT_EQ(recite.phase(), Phase::Listening);
    EXPECT_EQ(recite.ayah(), 3);
    EXPECT_EQ(cursor(), u"1:3"_s);

    hear();
    ASSERT_EQ(recite.phase(), Phase::Reciting);
    // Fires the wait of 1:2 while 1:3 is being recited. If the run took it for the current one,
    // 1:3 would be shown too early.
    waits.first().done();
    EXPECT_EQ(recite.phase(), Phase::Reciting) << "a wait ended early does not end the next one";
    EXPECT_EQ(cursor(), u"1:3"_s);
    recite.revealNow();
    hear();
    ASSERT_EQ(recite.ayah(), 4);
    recite.revealNow();
    EXPECT_EQ(recite.phase(), Phase::Idle) << "the last verse shown ends the run";
    EXPECT_EQ(recite.outcome(), Outcome::Completed);
    EXPECT_EQ(cursor(), u"1:5"_s);
    // With no run going on there is nothing to show, so the cursor must not move again.
    recite.revealNow();
    EXPECT_EQ(cursor(), u"1:5"_s);
}

TEST_F(ListenThenReciteTest, ARecitationEndedElsewhereEndsTheRunWithoutShowingTheVerse)
{
    const struct {
        const char *name;
        std::function<void()> end;
        bool otherPlays;
    } cases[] = {
        {"the bar's stop", [this] { engine.processStopRequest(); }, false},
        {"the bar's cancel", [this] { engine.cancelAudioRequest(); }, false},
        {"another recitation",
         [this] {
             engine.play(range({1, 5}, {1, 6}));
         },
         true},
        {"the reader's stop", [this] { recite.stop(); }, false},
        {"the mode turned off", [this] { memorisation.setActive(false); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // One case leaves another recitation playing, so the engine is cleared before the next run
        // starts.
        engine.cancelAudioRequest();
        memorisation.start(1, 1);
        recite.start(range({1, 2}, {1, 3}));
        // Half a verse is 1000 ms, or 20 steps, so the ending falls in the middle of the listening
        // phase.
        hear(kVerse / 2);
        ASSERT_EQ(recite.phase(), Phase::Listening);
        const qsizetype waited = waits.size();
        c.end();
        EXPECT_EQ(recite.phase(), Phase::Idle);
        EXPECT_EQ(recite.outcome(), Outcome::Stopped);
        // Only the other recitation still has a queue; ending the run must not take that away from
        // it.
        EXPECT_EQ(engine.hasQueue(), c.otherPlays);
        // What plays on is another request's: its end is not the verse's.
        for (qint64 t = 0; t < 6 * kVerse; t += 50)
            step();
        EXPECT_EQ(waits.size(), waited) << "no wait follows";
        EXPECT_EQ(cursor(), u"1:2"_s);
    }

    // During a wait: the reader's stop, and another recitation, which the next verse
    // would cut off.
    for (const bool reader : {true, false}) {
        SCOPED_TRACE(reader);
        engine.cancelAudioRequest();
        memorisation.start(1, 1);
        // The same two endings, but during the pause, when the run has no playback of its own to
        // be interrupted.
        recite.start(range({1, 2}, {1, 3}));
        hear();
        ASSERT_EQ(recite.phase(), Phase::Reciting);
        if (reader)
            recite.stop();
        else
            engine.play(range({1, 5}, {1, 6}));
        EXPECT_EQ(recite.phase(), Phase::Idle);
        // Fires the callback that was left over. The run has ended, so it must neither move the
        // cursor nor start the next verse.
        waitEnds();
        EXPECT_EQ(cursor(), u"1:2"_s) << "a wait that ends after the run shows nothing";
        EXPECT_EQ(recite.phase(), Phase::Idle);
    }
}

TEST_F(ListenThenReciteTest, AVerseThatCannotBePlayedEndsTheRunWithTheEnginesReason)
{
    QSignalSpy ended(&recite, &ListenThenRecite::ended);
    // The catalogue lists only reciter 1, so choosing 99 leaves nobody selected. The request's own
    // list is emptied as well, which makes the engine refuse at once.
    prefs.setStringList(QLatin1String(ReciterCatalogue::kSelectionKey), {u"99"_s});
    QFuture<QList<QariItem>> reload = catalogue_->getQariList();
    ASSERT_TRUE(waitFor([&] { return reload.isFinished(); }));
    AudioRequest none = range({1, 2}, {1, 3});
    none.qariItems.clear();
    recite.start(none);
    EXPECT_EQ(recite.phase(), Phase::Idle);
    EXPECT_EQ(recite.outcome(), Outcome::Failed);
    EXPECT_EQ(recite.reason(), u"qari_must_select_one_qari"_s);
    EXPECT_EQ(ended.size(), 1);

    // The timings cannot be read: the engine says so once it has tried.
    const QString db = audio.filePath(u"r1/t1.db"_s);
    // The reciter is known again in this request, but the timings are missing. That comes out only
    // when the worker tries to read them, so the run first enters the listening phase.
    ASSERT_TRUE(QFile::rename(db, db + u".away"_s));
    recite.start(range({1, 2}, {1, 3}));
    EXPECT_EQ(recite.phase(), Phase::Listening);
    // Starting a run clears the outcome of the one before.
    EXPECT_EQ(recite.outcome(), Outcome::None);
    ASSERT_TRUE(waitFor([&] { return !recite.running(); }));
    EXPECT_EQ(recite.outcome(), Outcome::Failed);
    EXPECT_EQ(recite.reason(), u"The recitation's timings could not be read"_s);
    EXPECT_EQ(cursor(), u"1:2"_s);
    EXPECT_TRUE(waits.isEmpty());
}

TEST_F(ListenThenReciteTest, ARangeAcrossTwoSurasOpensTheNextSurasFile)
{
    // 1:7 is the last verse of its sura, so the next verse in the range lies in another file.
    recite.start(range({1, 7}, {2, 1}));
    hear();
    waitEnds();
    ASSERT_EQ(recite.phase(), Phase::Listening);
    EXPECT_EQ(recite.sura(), 2);
    hear();
    ASSERT_EQ(recite.phase(), Phase::Reciting);
    // The usual factor of 1.2 gives 2400 ms, as for a verse within one sura; the change of file
    // adds nothing to the pause.
    EXPECT_EQ(recite.pauseMs(), qRound(kVerse * 1.2));
    EXPECT_EQ(player.source().toLocalFile(), audio.filePath(u"r1/002.mp3"_s));
    waitEnds();
    EXPECT_EQ(recite.outcome(), Outcome::Completed);
    EXPECT_EQ(cursor(), u"2:2"_s);
}
