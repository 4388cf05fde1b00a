/*
 * Drives a real engine over a fake player and checks the bridge in both directions. Engine changes
 * must show up in the controls' state, title and length, and request signals emitted on the
 * controls must change the engine or the player. The fixture starts the engine before it builds
 * the bridge, and the tests move time by hand through the demo's advance, so playback does not
 * depend on real time.
 */
#include "provider/audio/MediaControlsBridge.h"

#include "DemoEngine.h"
#include "platform/media/MediaControls.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

// The desktop's controls against the real engine: what they show follows the recitation,
// and what they ask for reaches it. MediaControls itself keeps the state the D-Bus side
// publishes (tested on a private bus with the platform layer).

namespace {
class MediaControlsBridgeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip or a failed assertion in SetUp keeps the test body from running, so the tests can
        // use bridge and engine without checking them.
        if (!DemoEngine::available())
            GTEST_SKIP() << "the demo reciters are not built";
        ASSERT_TRUE(demo.start());
        bridge = std::make_unique<MediaControlsBridge>(&demo.engine, &controls, nullptr);
    }

    // Plays 112:2-112:4 and waits for its first verse.
    void playSura112()
    {
        // Set before playback starts, as this is the track length the first test expects the
        // controls to show.
        demo.player.setDefaultDuration(20000);
        demo.engine.playRange(112, 2, 112, 4);
        // Both conditions are needed: the verse alone could match before the timings of sura 112
        // are loaded.
        ASSERT_TRUE(waitFor([&] { return demo.engine.currentAyah() == 2 && demo.engine.timingSura() == 112; }));
        demo.advance(100);
    }

    DemoEngine demo;
    MediaControls controls;
    // Declared last so that it is destroyed first, while the engine and the controls it was given
    // still exist.
    std::unique_ptr<MediaControlsBridge> bridge;
};
} // namespace

TEST_F(MediaControlsBridgeTest, TheControlsShowTheVerseBeingRecitedAndNothingOnceStopped)
{
    // The bridge already exists here, so this is what it shows for an engine that has played
    // nothing.
    EXPECT_EQ(controls.playbackState(), MediaControls::State::Stopped);
    EXPECT_FALSE(controls.hasTrack());
    EXPECT_FALSE(controls.canGoNext());

    playSura112();
    EXPECT_EQ(controls.playbackState(), MediaControls::State::Playing);
    EXPECT_TRUE(controls.hasTrack());
    EXPECT_TRUE(controls.title().endsWith(u" 112:2"_s)) << controls.title().toStdString();
    EXPECT_EQ(controls.artist(), u"Demo Timing Signal"_s);
    EXPECT_EQ(controls.lengthMs(), 20000);
    EXPECT_TRUE(controls.canGoNext() && controls.canGoPrevious());

    demo.engine.seekToNext();
    // Adds 1000 to the engine's clock but only 40 ms of audio, so the position update gets past
    // the throttle and the title can move on to 112:3.
    demo.advance(40);
    EXPECT_TRUE(controls.title().endsWith(u" 112:3"_s)) << controls.title().toStdString();
    demo.engine.processPauseRequest();
    EXPECT_EQ(controls.playbackState(), MediaControls::State::Paused);

    demo.engine.cancelAudioRequest();
    EXPECT_EQ(controls.playbackState(), MediaControls::State::Stopped);
    EXPECT_FALSE(controls.hasTrack());
}

TEST_F(MediaControlsBridgeTest, RequestsFromTheDesktopReachTheEngine)
{
    struct Request {
        const char *name;
        std::function<void(MediaControls &)> ask;
        std::function<bool(const AudioProvider &)> done;
    };
    // The order matters, as each row starts from the state the last one left. Play needs the pause
    // before it, play/pause then toggles back to Pause, next steps from verse 2 to 3, and stop
    // comes last because it empties the queue.
    const Request requests[] = {
        {"pause", [](MediaControls &c) { Q_EMIT c.pauseRequested(); },
         [](const AudioProvider &e) { return e.playerStatus() == AudioProvider::PlayerStatus::Pause; }},
        {"play", [](MediaControls &c) { Q_EMIT c.playRequested(); },
         [](const AudioProvider &e) { return e.playerStatus() == AudioProvider::PlayerStatus::Play; }},
        {"play/pause", [](MediaControls &c) { Q_EMIT c.playPauseRequested(); },
         [](const AudioProvider &e) { return e.playerStatus() == AudioProvider::PlayerStatus::Pause; }},
        {"next", [](MediaControls &c) { Q_EMIT c.nextRequested(); },
         [](const AudioProvider &e) { return e.currentAyah() == 3; }},
        {"volume", [](MediaControls &c) { Q_EMIT c.volumeRequested(0.4); },
         [](const AudioProvider &e) { return qFuzzyCompare(e.volume(), 0.4); }},
        {"rate", [](MediaControls &c) { Q_EMIT c.rateRequested(1.25); },
         [](const AudioProvider &e) { return qFuzzyCompare(e.speed(), 1.25); }},
        {"stop", [](MediaControls &c) { Q_EMIT c.stopRequested(); },
         [](const AudioProvider &e) { return !e.hasQueue(); }},
    };
    playSura112();
    for (const Request &r : requests) {
        r.ask(controls);
        demo.advance(40);
        EXPECT_TRUE(r.done(demo.engine)) << r.name;
    }
    // Read after the stop request, so the volume and rate must also outlast the end of playback.
    EXPECT_DOUBLE_EQ(controls.volume(), 0.4) << "the engine's value is published back";
    EXPECT_DOUBLE_EQ(controls.rate(), 1.25);
}

TEST_F(MediaControlsBridgeTest, SeekingFromTheDesktopMovesTheAudio)
{
    playSura112();
    Q_EMIT controls.setPositionRequested(5000);
    EXPECT_TRUE(demo.player.calls().contains(u"seek 5000"_s)) << demo.player.calls().join(u", "_s).toStdString();
    // This request is an offset while the one before is an absolute position: 5000 + 1000 gives
    // the seek to 6000.
    Q_EMIT controls.seekRequested(1000);
    EXPECT_TRUE(demo.player.calls().contains(u"seek 6000"_s)) << demo.player.calls().join(u", "_s).toStdString();
}
