/*
 * Tests that an audio player made only on demand behaves as if it had been there from the start. A
 * fixture gives the wrapper a factory that counts its runs and keeps a pointer to the fake player
 * it built. The tests drive the wrapper and then compare what it reports with what the fake holds,
 * both before a player exists and after the first source has brought one into being.
 */
#include "audio/player/LazyAudioPlayer.h"

#include "support/FakeAudioPlayer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

// The app's player is made on its first source; the engine must not tell the difference.

namespace {

const QUrl suraOne(QStringLiteral("file:///audio/001.mp3"));

struct LazyFixture {
    FakeAudioPlayer *made = nullptr;
    int creations = 0;
    // The lambda captures this, so a fixture must stay where it was constructed. Ownership leaves
    // with the returned pointer; made only borrows the player and is null until the first source.
    LazyAudioPlayer lazy {[this] {
        ++creations;
        auto player = std::make_unique<FakeAudioPlayer>();
        player->setDurationFor(suraOne, 200);
        made = player.get();
        return player;
    }};
};

} // namespace

TEST(LazyAudioPlayer, NothingIsCreatedUntilASourceAndSettingsMadeBeforeAreHandedOver)
{
    LazyFixture f;
    f.lazy.setVolume(0.4);
    f.lazy.setRate(1.25);
    f.lazy.play();
    f.lazy.pause();
    f.lazy.seek(50);
    f.lazy.stop();
    EXPECT_EQ(f.creations, 0);
    EXPECT_EQ(f.lazy.state(), AudioPlayer::State::Stopped);
    EXPECT_EQ(f.lazy.position(), 0);
    EXPECT_DOUBLE_EQ(f.lazy.volume(), 0.4);
    EXPECT_DOUBLE_EQ(f.lazy.rate(), 1.25);

    f.lazy.setSource(suraOne);
    // Setting the same source again must reuse the player. The ASSERT that follows also guards the
    // uses of made below it.
    f.lazy.setSource(suraOne);
    ASSERT_EQ(f.creations, 1);
    EXPECT_DOUBLE_EQ(f.made->volume(), 0.4);
    EXPECT_DOUBLE_EQ(f.made->rate(), 1.25);
    f.lazy.setRate(0.75);
    EXPECT_DOUBLE_EQ(f.made->rate(), 0.75);
}

TEST(LazyAudioPlayer, TheRealPlayersCallsAndSignalsPassThrough)
{
    LazyFixture f;
    QSignalSpy positions(&f.lazy, &AudioPlayer::positionChanged);
    QSignalSpy states(&f.lazy, &AudioPlayer::stateChanged);
    QSignalSpy completions(&f.lazy, &AudioPlayer::completed);
    f.lazy.setSource(suraOne);
    f.lazy.play();
    f.made->advance(100);
    EXPECT_EQ(f.lazy.position(), 100);
    EXPECT_EQ(f.lazy.state(), AudioPlayer::State::Playing);
    f.lazy.seek(150);
    // From 150, another 100 would reach 250, past the length of 200 set by the fixture, so the
    // media ends and completes once.
    f.made->advance(100);
    EXPECT_EQ(completions.size(), 1);
    EXPECT_FALSE(positions.isEmpty());
    EXPECT_EQ(positions.last().first().toLongLong(), f.made->position());
    EXPECT_GE(states.size(), 2) << "playing, then stopped at the end";
}
