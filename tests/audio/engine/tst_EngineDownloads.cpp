/*
 * Runs the engine against a local content server, from an empty audio folder to playback. SetUp()
 * starts the server, copies the built catalogue into the profile and gives the engine a download
 * manager and the server's address. The first fixture plays through the fake player, so its tests
 * look at files, progress and opened sources. The second replaces only the player, through a
 * virtual method, and listens to the engine's signals while audio plays in real time.
 */
#include "audio/AudioProvider.h"
#include "audio/catalogue/ReciterCatalogue.h"
#include "audio/player/MediaAudioPlayer.h"
#include "platform/download/DownloadManager.h"
#include "platform/prefs/PreferenceStore.h"
#include "repository/db/DbWorker.h"
#include "support/FakeAudioPlayer.h"
#include "support/PrintQString.h"
#include "support/ServerProcess.h"
#include "support/SilentAudio.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The build's file host: the demo reciters' MP3s and zipped timing databases.
const QString kFileHost = QStringLiteral(QURAN_BUILD_ASSETS_DIR "/../../filehost");
const QString kCatalogue = QStringLiteral(QURAN_BUILD_ASSETS_DIR "/../../dataserver/reciters.json");

// The engine against the built content server: what a request lacks is downloaded, the
// timing archive unpacked, and then the file plays (here through the fake player).
class EngineDownloadsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp() also keeps the test body from running, so a build without the demo
        // files does not fail.
        if (!QFile::exists(kCatalogue))
            GTEST_SKIP() << "the demo reciters are not built";
        // Port 0 lets the system choose a free port. The address is therefore known only after the
        // start, and base() is read further down.
        ASSERT_TRUE(server.start({u"--root"_s, kFileHost, u"--port"_s, u"0"_s, u"--quiet"_s}));
        // QFile::copy() does not create folders, so the target folder must exist first.
        QDir().mkpath(profile.filePath(u"qari"_s));
        ASSERT_TRUE(QFile::copy(kCatalogue, profile.filePath(u"qari/qariv2_en.json"_s)));
        catalogue = std::make_unique<ReciterCatalogue>(&prefs, nullptr, profile.path());
        QFuture<QList<QariItem>> loaded = catalogue->getQariList();
        ASSERT_TRUE(waitFor([&] { return loaded.isFinished(); }));
        AudioProvider::Services s;
        s.prefs = &prefs;
        s.worker = &worker;
        s.catalogue = catalogue.get();
        // Asked for here and not in a constructor, where a virtual call would not reach the
        // derived fixture's override.
        s.player = enginePlayer();
        s.downloads = &downloads;
        // The folder is a new temporary one, so a fixture's first request finds neither sura files
        // nor timings.
        s.audioDirectory = [this] { return audio.path(); };
        s.fileHostUrl = server.base();
        engine.start(s);
    }

    virtual AudioPlayer *enginePlayer() { return &player; }

    // Picks the reciter by its id in the catalogue. An unknown id leaves the request without a
    // reciter.
    AudioRequest request(int reciter, SuraAyah start, SuraAyah end)
    {
        AudioRequest r;
        r.start = start;
        r.end = end;
        for (const QariItem &q : catalogue->qariList()) {
            if (q.id == reciter)
                r.qariItems.append(q);
        }
        return r;
    }

    ServerProcess server;
    TempProfile profile;
    QTemporaryDir audio;
    // The path comes from profile, which must therefore be declared before this member.
    PreferenceStore prefs {profile.filePath(u"preferences.json"_s)};
    DbWorker worker;
    FakeAudioPlayer player;
    DownloadManager downloads;
    std::unique_ptr<ReciterCatalogue> catalogue;
    AudioProvider engine {nullptr};
};

// The same with the real player: the audio really plays (to GStreamer's fake sink, in
// real time) and the highlight follows what is heard.
class EngineRealPlayerTest : public EngineDownloadsTest
{
protected:
    // GoogleTest calls this once before it creates the first fixture, and so before the real
    // player member is constructed.
    static void SetUpTestSuite() { useSilentMediaBackend(); }

    void SetUp() override
    {
        // Checked before the base SetUp(), so a machine without a backend does not start the
        // server for nothing.
        if (!QMediaPlayer().isAvailable())
            GTEST_SKIP() << "Qt Multimedia has no usable backend on this machine";
        EngineDownloadsTest::SetUp();
    }

    // The base SetUp() calls this, and the engine receives the real player with all else
    // unchanged.
    AudioPlayer *enginePlayer() override { return &real; }

    MediaAudioPlayer real;
};
} // namespace

TEST_F(EngineDownloadsTest, WhatIsMissingIsDownloadedUnpackedAndPlayed)
{
    engine.play(request(1, {112, 1}, {112, 4}));
    // No events have been processed since play(), so the downloads cannot have finished yet.
    EXPECT_LT(engine.downloadProgress(), 1.0) << "the batch is under way";
    ASSERT_TRUE(waitFor([&] { return !player.sources().isEmpty(); }));
    const QDir folder(audio.filePath(u"demo-timing-signal"_s));
    EXPECT_EQ(player.source(), QUrl::fromLocalFile(folder.filePath(u"112.mp3"_s)));
    // By the time the player has a source, the archive must be unpacked: the database is there and
    // the zip is not.
    EXPECT_TRUE(QFile::exists(folder.filePath(u"demo_timing_signal.db"_s)));
    EXPECT_FALSE(QFile::exists(folder.filePath(u"demo_timing_signal.zip"_s))) << "the archive goes once unpacked";
    EXPECT_EQ(engine.downloadProgress(), 1.0);
    EXPECT_EQ(engine.currentVerse(), SuraAyah(112, 1));
    EXPECT_TRUE(player.seeks().isEmpty()) << "a first play of ayah 1 starts at the recitation's start, the file's";
}

TEST_F(EngineDownloadsTest, AFailedBatchEndsTheRequestAndANewerRequestIsLeftAlone)
{
    QSignalSpy notices(&engine, &AudioProvider::notice);
    // The partial demo reciter has no sura 2 on the host.
    engine.play(request(2, {2, 1}, {2, 3}));
    ASSERT_TRUE(waitFor([&] { return !notices.isEmpty(); }));
    EXPECT_EQ(notices.first().first().toString(), u"The recitation could not be downloaded"_s);
    EXPECT_FALSE(engine.hasQueue());
    EXPECT_TRUE(player.sources().isEmpty());

    // A request replaced while it downloads does not start when its batch ends.
    engine.play(request(1, {113, 1}, {113, 2}));
    // Called straight after the first request, while that one is still waiting for its files.
    engine.play(request(1, {112, 1}, {112, 2}));
    ASSERT_TRUE(waitFor([&] { return !player.sources().isEmpty(); }));
    QCoreApplication::processEvents();
    // The condition is never true, so this simply gives late results 300 ms to arrive. A start of
    // sura 113 would show up as a second source.
    waitFor([] { return false; }, 300);
    ASSERT_EQ(player.sources().size(), 1);
    EXPECT_TRUE(player.source().toString().endsWith(u"112.mp3"_s));
}

TEST_F(EngineDownloadsTest, CancellingADownloadLeavesNothingBehindAndTheNextPlayStartsOver)
{
    engine.play(request(1, {2, 1}, {2, 3}));
    // Confirms that a download is really under way; otherwise the cancel would have nothing to
    // interrupt.
    ASSERT_LT(engine.downloadProgress(), 1.0);
    engine.cancelAudioRequest();
    EXPECT_EQ(engine.playerStatus(), AudioProvider::PlayerStatus::Stop);
    EXPECT_FALSE(engine.hasQueue());
    // 1.0 also stands for no download in progress, so the value goes back to it at once.
    EXPECT_EQ(engine.downloadProgress(), 1.0);

    // The transfers end as cancelled and the request never starts playing.
    waitFor([] { return false; }, 300);
    EXPECT_TRUE(player.sources().isEmpty());
    const QDir folder(audio.filePath(u"demo-timing-signal"_s));
    // Lists every plain file, so a partly written download or an archive left in the folder would
    // be found as well.
    const QStringList left = folder.entryList(QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(u", "_s).toStdString();

    // The same request again: the cancelled one must not block its downloads or leave it waiting.
    engine.play(request(1, {2, 1}, {2, 3}));
    ASSERT_TRUE(waitFor([&] { return !player.sources().isEmpty(); }));
    EXPECT_EQ(player.source(), QUrl::fromLocalFile(folder.filePath(u"002.mp3"_s)));
    EXPECT_EQ(engine.currentVerse(), SuraAyah(2, 1));
}

TEST_F(EngineRealPlayerTest, ARangeDownloadsPlaysWithTheVerseAndWordHighlightedAndStopsAtItsEnd)
{
    QList<SuraAyah> verses;
    QSet<int> words;
    QObject::connect(&engine, &AudioProvider::currentAyahChanged, [&] {
        // Ayah 0 means that no verse is current, as after the end, and would add an entry that is
        // no verse.
        if (engine.currentAyah() != 0)
            verses.append(engine.currentVerse());
    });
    QObject::connect(&engine, &AudioProvider::currentWordChanged, [&] {
        // Only words of ayah 1 are collected, so the words of 112:2 cannot make up for a missing
        // one.
        if (engine.currentWordAyah() == 1)
            words.insert(engine.currentWordNumber());
    });
    engine.play(request(1, {112, 1}, {112, 2}));
    // This plays in real time after the download, hence the limit of 30 seconds. If the status
    // were still Stop here, the wait would end at once and the verse list would be empty.
    ASSERT_TRUE(waitFor([&] { return engine.playerStatus() == AudioProvider::PlayerStatus::Stop; }, 30000))
        << "status " << int(engine.playerStatus());
    EXPECT_EQ(verses, (QList<SuraAyah> {{112, 1}, {112, 2}}));
    // The set may also hold 0, the value for no word, so it is searched for the two words and not
    // compared as a whole.
    EXPECT_TRUE(words.contains(1) && words.contains(2)) << "every word of 112:1 is highlighted in turn";
    EXPECT_FALSE(engine.hasQueue());
    EXPECT_EQ(engine.currentAyah(), 0);
}
