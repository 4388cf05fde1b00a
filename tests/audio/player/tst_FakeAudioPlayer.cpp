/*
 * Pins down how the fake player behaves, from the positions it emits to the calls it records. Most
 * cases are scripts: a short series of player calls on a 200 ms source, with the positions,
 * completions, final state and final position expected from it. One parameterised test runs them
 * all on a new player each. Three further tests cover durations, the record of calls and a source
 * that fails. Time passes only through advance(), so the results do not depend on the machine's
 * speed.
 */
#include "support/FakeAudioPlayer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// The engine's tests stand on this fake, so it must keep the promises of the real player.

namespace {

const QUrl suraOne(QStringLiteral("file:///audio/001.mp3"));

// One case of the table below. The fields are filled by position, so their order here must match
// the entries there.
struct Script {
    // Also used as the test's name, so it has to be unique and made of letters and digits.
    const char *name;
    std::function<void(FakeAudioPlayer &)> run;
    QList<qint64> positions; // every positionChanged, in order
    // How often completed() is expected. A stop, a pause or a seek alone does not raise it.
    int completions;
    AudioPlayer::State finalState;
    qint64 finalPosition;
};

// GoogleTest finds this by the argument's type and prints the name of a failing case instead of
// the raw bytes of the struct.
void PrintTo(const Script &script, std::ostream *out)
{
    *out << script.name;
}

class FakeAudioPlayerScript : public ::testing::TestWithParam<Script>
{
};

TEST_P(FakeAudioPlayerScript, EmitsAndEndsAsPromised)
{
    const Script &script = GetParam();
    FakeAudioPlayer player;
    player.setDurationFor(suraOne, 200);
    // The source is set before the signals are connected, so whatever setting it emits is not part
    // of a script's expected positions.
    player.setSource(suraOne);

    // Positions are kept as a list and not just counted, because their order and the uneven last
    // step are part of what is promised.
    QList<qint64> positions;
    QObject::connect(&player, &AudioPlayer::positionChanged, [&](qint64 ms) { positions << ms; });
    QSignalSpy completed(&player, &AudioPlayer::completed);
    script.run(player);

    EXPECT_EQ(positions, script.positions);
    EXPECT_EQ(completed.count(), script.completions);
    EXPECT_EQ(player.state(), script.finalState);
    EXPECT_EQ(player.position(), script.finalPosition);
}

using State = AudioPlayer::State;

// Without setStep() a step is 50 ms. Each entry gives the name, the calls, the positions, the
// completions, the state and the last position.
INSTANTIATE_TEST_SUITE_P(
    Clock, FakeAudioPlayerScript,
    ::testing::Values(Script {"AdvanceEmitsEachStepAndTheRemainder",
                              [](FakeAudioPlayer &p) {
                                  p.play();
                                  // 120 is split into two full steps and a remainder of 20, giving
                                  // 50, 100 and 120.
                                  p.advance(120);
                              },
                              {50, 100, 120},
                              0,
                              State::Playing,
                              120},
                      Script {"ConfiguredStep",
                              [](FakeAudioPlayer &p) {
                                  // With a step of 40 the 100 ms become 40, 80 and a remainder of
                                  // 20.
                                  p.setStep(40);
                                  p.play();
                                  p.advance(100);
                              },
                              {40, 80, 100},
                              0,
                              State::Playing,
                              100},
                      Script {
                          "StoppedDoesNotMove", [](FakeAudioPlayer &p) { p.advance(100); }, {}, 0, State::Stopped, 0},
                      Script {"PauseStopsTimeAndPlayResumes",
                              [](FakeAudioPlayer &p) {
                                  p.play();
                                  p.advance(50);
                                  p.pause();
                                  // These 500 ms pass while paused and are lost. After play() the
                                  // position goes on from 50 to 100.
                                  p.advance(500);
                                  p.play();
                                  p.advance(50);
                              },
                              {50, 100},
                              0,
                              State::Playing,
                              100},
                      Script {"SeekEmitsAndTimeRunsFromThere",
                              [](FakeAudioPlayer &p) {
                                  // A seek works before play() and emits its position without
                                  // starting playback. The 60 ms then run from 120 to 170 and 180.
                                  p.seek(120);
                                  p.play();
                                  p.advance(60);
                              },
                              {120, 170, 180},
                              0,
                              State::Playing,
                              180},
                      Script {"SeekIsKeptWithinTheSource",
                              [](FakeAudioPlayer &p) {
                                  // Values outside 0 to 200 are moved to the nearer end. The first
                                  // seek emits 0 although the position already was 0, and reaching
                                  // 200 while stopped completes nothing.
                                  p.seek(-5);
                                  p.seek(900);
                              },
                              {0, 200},
                              0,
                              State::Stopped,
                              200},
                      Script {"EndCompletesOnceAndStops",
                              [](FakeAudioPlayer &p) {
                                  p.play();
                                  // The source ends after 200 of the 500 ms, and the rest is
                                  // dropped. The player is then stopped at 200, so the second
                                  // advance changes nothing and completed() is not raised again.
                                  p.advance(500);
                                  p.advance(500);
                              },
                              {50, 100, 150, 200},
                              1,
                              State::Stopped,
                              200},
                      Script {"SeekToTheEndCompletesOnTheNextTick",
                              [](FakeAudioPlayer &p) {
                                  p.play();
                                  // The seek reaches the end but does not complete by itself. The
                                  // following tick of 1 ms does, and emits no second position
                                  // because 200 was already reported.
                                  p.seek(200);
                                  p.advance(1);
                              },
                              {200},
                              1,
                              State::Stopped,
                              200},
                      Script {"PlayAfterTheEndStartsOver",
                              [](FakeAudioPlayer &p) {
                                  // Only 10 ms are left from here, so the first advance ends the
                                  // source at 200. The second play() goes back to 0 and says so
                                  // before time runs to 50.
                                  p.seek(190);
                                  p.play();
                                  p.advance(50);
                                  p.play();
                                  p.advance(50);
                              },
                              {190, 200, 0, 50},
                              1,
                              State::Playing,
                              50},
                      Script {"StopRewindsWithoutCompleting",
                              [](FakeAudioPlayer &p) {
                                  p.play();
                                  p.advance(100);
                                  // Stopping emits 0 and leaves the position there, unlike a
                                  // natural end, which stays at 200.
                                  p.stop();
                                  p.advance(100);
                              },
                              {50, 100, 0},
                              0,
                              State::Stopped,
                              0}),
    [](const ::testing::TestParamInfo<Script> &info) { return info.param.name; });

TEST(FakeAudioPlayer, DurationIsTheTestsChoiceKnownAtOnceOrOnPlay)
{
    const QUrl other(QStringLiteral("https://example.org/002.mp3"));
    FakeAudioPlayer player;
    // Applies to a source without a duration of its own, here the second one. The first has 1234.
    player.setDefaultDuration(9000);
    player.setDurationFor(suraOne, 1234);
    QList<qint64> durations;
    QObject::connect(&player, &AudioPlayer::durationChanged, [&](qint64 ms) { durations << ms; });

    player.setSource(suraOne);
    EXPECT_EQ(player.duration(), 1234);
    // Switched on after the first source was set, so one test sees both ways of reporting.
    player.setReportDurationOnPlay(true);
    player.setSource(other);
    EXPECT_EQ(player.duration(), 0) << "not known before it plays";
    player.play();
    EXPECT_EQ(player.duration(), 9000);
    // Each new source first reports 0. For the first, 1234 follows at once; for the second, 9000
    // follows only with play().
    EXPECT_EQ(durations, (QList<qint64> {0, 1234, 0, 9000}));
}

TEST(FakeAudioPlayer, RecordsEveryCallAndKeepsTheRateAcrossSources)
{
    FakeAudioPlayer player;
    // Set before there is a source, and still 1.25 at the end, so opening a source does not reset
    // it.
    player.setRate(1.25);
    player.setSource(suraOne);
    player.setVolume(0.5);
    player.play();
    // The seek is recorded as asked for, in milliseconds, both in the list of seeks and in the
    // list of calls.
    player.seek(700);
    player.pause();
    player.play();
    player.stop();

    // Settings and playback calls share one list in the order they were made, so a test can check
    // the sequence and not only the totals.
    EXPECT_EQ(player.calls(),
              (QStringList {QStringLiteral("rate 1.25"), QStringLiteral("setSource file:///audio/001.mp3"),
                            QStringLiteral("volume 0.5"), QStringLiteral("play"), QStringLiteral("seek 700"),
                            QStringLiteral("pause"), QStringLiteral("play"), QStringLiteral("stop")}));
    EXPECT_EQ(player.sources(), QList<QUrl> {suraOne});
    EXPECT_EQ(player.seeks(), QList<qint64> {700});
    // play() is called twice, before the seek and after the pause, and resuming counts like a
    // first start.
    EXPECT_EQ(player.playCount(), 2);
    EXPECT_EQ(player.pauseCount(), 1);
    EXPECT_EQ(player.stopCount(), 1);
    EXPECT_EQ(player.rate(), 1.25);
    EXPECT_EQ(player.volume(), 0.5);
}

TEST(FakeAudioPlayer, FailingSourceReportsAndNeverPlays)
{
    FakeAudioPlayer player;
    // The failure is arranged before the source is set, and both spies are in place by then, so an
    // error from either setSource() or play() is caught.
    player.failSource(suraOne, QStringLiteral("Resource not found."));
    QSignalSpy errors(&player, &AudioPlayer::errorOccurred);
    QSignalSpy states(&player, &AudioPlayer::stateChanged);

    player.setSource(suraOne);
    player.play();
    player.advance(100);

    // One error for the two calls together: asking a failed source to play does not report it a
    // second time.
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("Resource not found."));
    // The player never leaves its first state, so the 100 ms do not move the position.
    EXPECT_EQ(states.count(), 0);
    EXPECT_EQ(player.position(), 0);
}

} // namespace
