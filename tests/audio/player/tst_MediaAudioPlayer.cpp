/*
 * Plays real media through the player and checks the signals and state it shows to its users. Each
 * test starts with a fresh player from the fixture, which records every announced position; tests
 * then set a source, wait on conditions with a deadline, and compare the recorded events with the
 * state. The expected length of a sura comes from a timing database rather than from the player,
 * so the two can disagree. Parameterised suites repeat one scenario for seeks made before and
 * during playback, and for sources that cannot be played.
 */
#include "audio/player/MediaAudioPlayer.h"

#include "support/PrintQString.h"
#include "support/SilentAudio.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <zip.h>

#include <optional>
#include <ostream>

// The real player on the demo reciter's MP3s, with whatever audio output the machine
// has; without a sound card GStreamer plays to a clock-synced fake sink, in real time.
// Deadlines only bound the waits for events, they assert nothing about speed.

namespace {

constexpr int kWaitMs = 20000;

// The number is padded with zeros to three digits, so sura 1 gives 001.mp3 and sura 114 gives
// 114.mp3.
QString demoFile(int sura)
{
    return QStringLiteral(QURAN_FILEHOST_DIR "/v1/quran/audio-url/demo-timing-signal/%1.mp3")
        .arg(sura, 3, 10, QLatin1Char('0'));
}

// The end of a sura (ayah 999) in the demo reciter's timing database, read from the
// archive the build hosts.
std::optional<qint64> timingEndMs(int sura)
{
    const QByteArray zipPath
        = QByteArrayLiteral(QURAN_FILEHOST_DIR) + "/files/v1/database/gapless/demo_timing_signal.zip";
    int error = 0;
    zip_t *archive = zip_open(zipPath.constData(), ZIP_RDONLY, &error);
    if (!archive)
        return std::nullopt;
    QByteArray bytes;
    zip_stat_t stat;
    if (zip_stat(archive, "demo_timing_signal.db", 0, &stat) == 0) {
        if (zip_file_t *file = zip_fopen(archive, "demo_timing_signal.db", 0)) {
            // The buffer must have its full size before the read, since zip_fread writes straight
            // into it. A short or failed read empties it again, which later turns into an empty
            // result instead of a truncated database.
            bytes.resize(qsizetype(stat.size));
            if (zip_fread(file, bytes.data(), stat.size) != zip_int64_t(stat.size))
                bytes.clear();
            zip_fclose(file);
        }
    }
    zip_close(archive);
    // SQLite opens a database by path, so the unpacked bytes go into a temporary file first. The
    // directory deletes itself when the function returns, after the handle has been closed.
    QTemporaryDir dir;
    QFile db(dir.filePath(QStringLiteral("timings.db")));
    if (bytes.isEmpty() || !db.open(QIODevice::WriteOnly) || db.write(bytes) != bytes.size())
        return std::nullopt;
    // Closing flushes the buffered bytes; without it SQLite could open an incomplete file.
    db.close();

    std::optional<qint64> end;
    sqlite3 *handle = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(db.fileName()).constData(), &handle, SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK) {
        sqlite3_stmt *query = nullptr;
        if (sqlite3_prepare_v2(handle, "SELECT time FROM timings WHERE sura = ? AND ayah = 999", -1, &query, nullptr)
            == SQLITE_OK) {
            sqlite3_bind_int(query, 1, sura);
            if (sqlite3_step(query) == SQLITE_ROW)
                end = sqlite3_column_int64(query, 0);
        }
        // The statement has to be finalized before the connection closes, or sqlite3_close refuses
        // with a busy error. Finalizing a null statement, as after a failed prepare, does nothing.
        sqlite3_finalize(query);
    }
    // Called even when opening failed, because SQLite usually hands out a handle then too and it
    // must be released.
    sqlite3_close(handle);
    return end;
}

class MediaAudioPlayerTest : public ::testing::Test
{
protected:
    // GoogleTest runs this before it constructs the suite's first fixture, so the backend is
    // chosen before the fixture's player exists.
    static void SetUpTestSuite() { useSilentMediaBackend(); }

    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so a machine without a media backend
        // reports a skip and not a failure.
        if (!QMediaPlayer().isAvailable())
            GTEST_SKIP() << "Qt Multimedia has no usable backend on this machine (QT_MEDIA_BACKEND="
                         << qgetenv("QT_MEDIA_BACKEND").constData() << ")";
        ASSERT_TRUE(QFile::exists(demoFile(1)))
            << "build the target demo_reciters first: " << demoFile(1).toStdString();
        QObject::connect(&player, &AudioPlayer::positionChanged, [this](qint64 ms) { positions << ms; });
    }

    // Plays the source until its length is known and the position has moved past afterMs.
    void playUntil(qint64 afterMs)
    {
        // The length is checked along with the position because it becomes known only once the
        // media has been loaded.
        player.play();
        ASSERT_TRUE(waitFor([&] { return player.duration() > 0 && player.position() > afterMs; }, kWaitMs))
            << "position " << player.position() << ", duration " << player.duration();
    }

    MediaAudioPlayer player;
    QList<qint64> positions;
};

TEST_F(MediaAudioPlayerTest, PlaysTheDemoSuraForItsTimedLengthWithRisingPositions)
{
    const auto end = timingEndMs(1);
    ASSERT_TRUE(end.has_value()) << "no end of sura 1 in the demo timing database";
    QSignalSpy states(&player, &AudioPlayer::stateChanged);
    QSignalSpy durations(&player, &AudioPlayer::durationChanged);

    player.setSource(QUrl::fromLocalFile(demoFile(1)));
    EXPECT_EQ(player.state(), AudioPlayer::State::Stopped);
    playUntil(1500);

    // The first recorded change must already be Playing, so setting a source on a stopped player
    // may not announce a state of its own.
    ASSERT_GE(states.count(), 1);
    EXPECT_EQ(states.at(0).at(0).value<AudioPlayer::State>(), AudioPlayer::State::Playing);
    EXPECT_EQ(player.state(), AudioPlayer::State::Playing);
    ASSERT_FALSE(durations.isEmpty());
    EXPECT_NEAR(double(durations.last().at(0).toLongLong()), double(*end), 250.0)
        << "the decoded length should match the timing database's end";
    // Ten events by 1500 ms means a position about every 150 ms at the least. Equal neighbours are
    // accepted; only a step backwards fails.
    ASSERT_GE(positions.size(), 10);
    for (qsizetype i = 1; i < positions.size(); ++i)
        ASSERT_GE(positions[i], positions[i - 1]) << "position went back at event " << i;
}

// A seek made before the media is loaded must not be lost, and the end of the media is
// a completion, reported once.
struct SeekCase {
    // GoogleTest uses the name as the suffix of the test's name, so it may hold only letters,
    // digits and underscores.
    const char *name;
    bool beforePlay;
};

void PrintTo(const SeekCase &seekCase, std::ostream *out)
{
    *out << seekCase.name;
}

class MediaAudioPlayerSeek : public MediaAudioPlayerTest, public ::testing::WithParamInterface<SeekCase>
{
};

TEST_P(MediaAudioPlayerSeek, CompletesOnceFromASeekNearTheEnd)
{
    const auto end = timingEndMs(1);
    ASSERT_TRUE(end.has_value());
    // 900 ms is short enough to reach the end quickly and long enough for several position events
    // on the way.
    const qint64 target = *end - 900;
    QSignalSpy completed(&player, &AudioPlayer::completed);
    player.setSource(QUrl::fromLocalFile(demoFile(1)));

    if (GetParam().beforePlay) {
        player.seek(target);
        EXPECT_EQ(player.position(), target) << "a waiting seek is reported as its target";
        player.play();
    } else {
        playUntil(300);
        player.seek(target);
    }
    // The search is for the exact target, so the player must announce the requested position
    // itself and not a nearby one. Taking the last match leaves earlier playback out of the checks
    // below.
    const qsizetype fromSeek = positions.lastIndexOf(target);
    ASSERT_GE(fromSeek, 0) << "a seek is announced";

    ASSERT_TRUE(waitFor([&] { return !completed.isEmpty(); }, kWaitMs)) << "position " << player.position();
    EXPECT_EQ(player.state(), AudioPlayer::State::Stopped);
    for (qsizetype i = fromSeek; i < positions.size(); ++i)
        ASSERT_GE(positions[i], target) << "played from before the seek at event " << i;
    // The last 900 ms were played and followed, not skipped to the end of the file.
    EXPECT_GE(positions.size() - fromSeek, 6) << "position events from the seek to the end";
    // With the target 900 ms before the end, the last announced position must lie within the final
    // 400 ms.
    EXPECT_GT(positions.last(), target + 500);

    // Keeps the event loop running a little longer so that a second completion would still be
    // counted.
    QTest::qWait(300);
    EXPECT_EQ(completed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Real, MediaAudioPlayerSeek,
                         ::testing::Values(SeekCase {"BeforeTheMediaIsLoaded", true}, SeekCase {"WhilePlaying", false}),
                         [](const ::testing::TestParamInfo<SeekCase> &info) { return info.param.name; });

TEST_F(MediaAudioPlayerTest, RateSetBeforeIsInForceForTheNextSourceAndAfterASeek)
{
    // The media clock against the wall: about 1.25 with the rate in force, 1.0 if the
    // backend dropped it.
    const auto mediaOverWall = [this] {
        // Dividing by the measured time, not by the nominal 2000 ms, keeps a late wake-up from
        // distorting the ratio. At rate 1.25, 2000 ms of wall time should move the position by
        // about 2500 ms.
        QElapsedTimer wall;
        wall.start();
        const qint64 from = player.position();
        QTest::qWait(2000);
        return double(player.position() - from) / double(wall.elapsed());
    };
    player.setRate(1.25);
    player.setSource(QUrl::fromLocalFile(demoFile(1)));
    playUntil(300);
    // The source changes while the first one is playing and the rate is not set again, so only a
    // rate the player carries over can pass.
    player.setSource(QUrl::fromLocalFile(demoFile(2)));
    playUntil(800);

    const double afterSourceChange = mediaOverWall();
    // The lower limit is the midpoint between 1.0 and 1.25, so a dropped rate falls clearly below
    // it.
    EXPECT_GT(afterSourceChange, 1.125);
    EXPECT_LT(afterSourceChange, 1.4);

    player.seek(600000);
    // Waiting until 300 ms past the target keeps the jump itself, and any loading after it, out of
    // the second measurement.
    ASSERT_TRUE(waitFor([&] { return player.position() > 600300; }, kWaitMs));
    const double afterSeek = mediaOverWall();
    EXPECT_GT(afterSeek, 1.125);
    EXPECT_LT(afterSeek, 1.4);
    EXPECT_EQ(player.rate(), 1.25);
}

TEST_F(MediaAudioPlayerTest, PauseHoldsThePositionAndStopRewindsWithoutCompleting)
{
    QSignalSpy completed(&player, &AudioPlayer::completed);
    player.setSource(QUrl::fromLocalFile(demoFile(1)));
    playUntil(500);

    player.pause();
    EXPECT_EQ(player.state(), AudioPlayer::State::Paused);
    // Gives position updates already under way time to arrive before the held value is read; after
    // that it may not move at all.
    QTest::qWait(100);
    const qint64 held = player.position();
    QTest::qWait(400);
    EXPECT_EQ(player.position(), held);

    player.play();
    ASSERT_TRUE(waitFor([&] { return player.position() > held + 200; }, kWaitMs));
    player.stop();
    EXPECT_EQ(player.state(), AudioPlayer::State::Stopped);
    EXPECT_EQ(player.position(), 0);
    // The rewind has to be announced as well as reported, so that listeners who only follow the
    // signal also return to 0.
    EXPECT_EQ(positions.last(), 0);
    QTest::qWait(300);
    EXPECT_EQ(completed.count(), 0);
}

// The source's file name matters too: the error text is expected to contain it.
struct BadSource {
    const char *name;
    QUrl source;
};

void PrintTo(const BadSource &bad, std::ostream *out)
{
    *out << bad.name;
}

class MediaAudioPlayerBadSource : public MediaAudioPlayerTest, public ::testing::WithParamInterface<BadSource>
{
};

TEST_P(MediaAudioPlayerBadSource, ReportsOneErrorAndStaysStopped)
{
    QSignalSpy errors(&player, &AudioPlayer::errorOccurred);
    QSignalSpy completed(&player, &AudioPlayer::completed);
    player.setSource(GetParam().source);
    player.play();

    ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); }, kWaitMs));
    // An error may be followed by others from the same failure, so the test listens a while longer
    // before it counts.
    QTest::qWait(300);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.at(0).at(0).toString().contains(GetParam().source.fileName()))
        << errors.at(0).at(0).toString().toStdString();
    EXPECT_EQ(player.state(), AudioPlayer::State::Stopped);
    EXPECT_EQ(completed.count(), 0);

    // The next source plays as if nothing happened.
    player.setSource(QUrl::fromLocalFile(demoFile(1)));
    playUntil(200);
}

// The three cases fail at different points: a path that does not exist, a file that exists but
// holds no audio, and a local port where normally nothing listens.
INSTANTIATE_TEST_SUITE_P(
    Real, MediaAudioPlayerBadSource,
    ::testing::Values(BadSource {"MissingFile", QUrl::fromLocalFile(QStringLiteral("/nonexistent/quran/001.mp3"))},
                      BadSource {"NotAudio",
                                 QUrl::fromLocalFile(QStringLiteral(QURAN_FILEHOST_DIR "/../CMakeCache.txt"))},
                      BadSource {"UnreachableServer", QUrl(QStringLiteral("http://127.0.0.1:1/quran/001.mp3"))}),
    [](const ::testing::TestParamInfo<BadSource> &info) { return info.param.name; });

} // namespace
