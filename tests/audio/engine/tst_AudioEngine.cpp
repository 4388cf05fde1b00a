/*
 * Drives the playback engine through whole requests with a fake player, made-up timings and a
 * clock that the test moves itself. SetUp() stores a catalogue and two reciters' files, then hands
 * the services to the engine. A test builds a request with range(), opens it with start() and lets
 * media time pass with run(), which returns the verses shown on the way. The player's record of
 * sources, seeks and stops then tells what would have been heard. Timings are read on a database
 * thread, so some steps wait in real time, which run() alone does not guarantee.
 */
#include "audio/AudioProvider.h"
#include "audio/catalogue/ReciterCatalogue.h"
#include "platform/prefs/PreferenceStore.h"
#include "repository/db/DbWorker.h"
#include "repository/db/SqliteDatabase.h"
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

using namespace Qt::StringLiterals;

namespace {
// Sura 1 and sura 2 (its first five verses) of the made-up reciter; its files end 300 ms
// after the last verse.
using MadeUpTimings::kVerse;
using MadeUpTimings::verseStart;

// The fixture holds the engine and every service it is given. Reciter 1 is the word-by-word one,
// with files in r1; reciter 2 has the same suras in r2.
class AudioEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The stored catalogue: the engine never asks a server here.
        const QString catalogue = profile.filePath(u"qari/qariv2_en.json"_s);
        QDir().mkpath(QFileInfo(catalogue).absolutePath());
        QFile f(catalogue);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"version":"1","lists":[
            {"id":1,"name":"Word Reciter","path":"r1","gaplessDB":"t1","isWordByWord":true,"isVerseByVerse":false},
            {"id":2,"name":"Verse Reciter","path":"r2","gaplessDB":"t2","isWordByWord":false,"isVerseByVerse":false}]})");
        // Closing writes the buffered text to disk, which must happen before the catalogue reads
        // the file below.
        f.close();
        for (const QString &r : {u"r1"_s, u"r2"_s}) {
            // Each reciter gets timings for 7 verses of sura 1 and 5 of sura 2, in the database
            // its catalogue entry names.
            MadeUpTimings::write(audio.filePath(r + (r == u"r1"_s ? u"/t1.db"_s : u"/t2.db"_s)), {{1, 7}, {2, 5}});
            for (const QString &sura : {u"001.mp3"_s, u"002.mp3"_s}) {
                QFile mp3(audio.filePath(r + u"/"_s + sura));
                ASSERT_TRUE(mp3.open(QIODevice::WriteOnly));
                // The fake player takes its durations from the test, so three bytes are enough to
                // make the file exist and not be empty.
                mp3.write("ID3");
            }
        }
        player.setDurationFor(QUrl::fromLocalFile(audio.filePath(u"r1/001.mp3"_s)), verseStart(7) + kVerse + 300);
        player.setDurationFor(QUrl::fromLocalFile(audio.filePath(u"r2/001.mp3"_s)), verseStart(7) + kVerse + 300);
        // The default serves sura 2 of both reciters, which has five verses and no duration of its
        // own.
        player.setDefaultDuration(verseStart(5) + kVerse + 300);

        catalogue_ = std::make_unique<ReciterCatalogue>(&prefs, nullptr, profile.path());
        QFuture<QList<QariItem>> loaded = catalogue_->getQariList();
        // The list has to be loaded before range() can find a reciter in it.
        ASSERT_TRUE(waitFor([&] { return loaded.isFinished(); }));
        AudioProvider::Services s;
        s.prefs = &prefs;
        s.worker = &worker;
        s.catalogue = catalogue_.get();
        s.player = &player;
        // Both are functions, and the clock reads the member that run() moves forward, so a new
        // value is seen without starting the engine again.
        s.audioDirectory = [this] { return audio.path(); };
        s.clock = [this] { return now; };
        engine.start(s);
    }

    // The reciters in the order given.
    AudioRequest range(SuraAyah start, SuraAyah end, int repeat = 0, int rangeRepeat = 0, QList<int> reciters = {1})
    {
        AudioRequest r;
        r.start = start;
        r.end = end;
        r.repeatInfo = repeat;
        r.rangeRepeatInfo = rangeRepeat;
        // The outer loop runs over the wanted ids, which keeps their order whatever the order in
        // the catalogue. An id the catalogue lacks adds nothing.
        for (int id : reciters) {
            for (const QariItem &q : catalogue_->qariList()) {
                if (q.id == id)
                    r.qariItems.append(q);
            }
        }
        return r;
    }

    // Plays the request and waits until its first file is open.
    void start(const AudioRequest &r)
    {
        // The player keeps the sources of earlier requests too, so only a growing count shows that
        // this request opened its file.
        const qsizetype opened = player.sources().size();
        engine.play(r);
        ASSERT_TRUE(waitFor([&] {
            return player.sources().size() > opened && engine.playerStatus() == AudioProvider::PlayerStatus::Play;
        }));
    }

    // Media time and the engine's clock move together, 50 ms a step; the verses the
    // highlight shows on the way are written down once each.
    QStringList run(qint64 ms)
    {
        QStringList seen;
        // The queue is tested before a step, not after it. The step that ends the request is
        // therefore still recorded, which is why a finished run closes with 0:0.
        for (qint64 t = 0; t < ms && engine.hasQueue(); t += 50) {
            now += 50;
            player.advance(50);
            // Delivers queued signals and results between steps, so work passed over from another
            // thread can take effect during the run.
            QCoreApplication::processEvents();
            const QString v = engine.currentVerse().toString();
            // Only a change is written down. A verse repeated directly after itself appears once,
            // so repeats have to be checked through the seeks.
            if (seen.isEmpty() || seen.last() != v)
                seen.append(v);
        }
        return seen;
    }

    QString file(const QString &name) const { return QUrl::fromLocalFile(audio.filePath(name)).toString(); }

    // The order matters: prefs takes its path from profile, so profile comes first. The engine is
    // declared after the services it uses and is destroyed before them.
    TempProfile profile;
    QTemporaryDir audio;
    PreferenceStore prefs {profile.filePath(u"preferences.json"_s)};
    DbWorker worker;
    FakeAudioPlayer player;
    std::unique_ptr<ReciterCatalogue> catalogue_;
    AudioProvider engine {nullptr};
    qint64 now = 1000;
};
} // namespace

TEST_F(AudioEngineTest, ARangeInsideOneSuraPlaysOneFileAndStopsAfterItsEnd)
{
    // Three verses are asked for and four verse lengths are run, which leaves time to see that
    // nothing follows the range.
    start(range({1, 2}, {1, 4}));
    ASSERT_EQ(player.sources().size(), 1);
    EXPECT_EQ(player.source().toString(), file(u"r1/001.mp3"_s));
    EXPECT_EQ(player.seeks(), QList<qint64> {verseStart(2)}) << "opened at the start of 1:2";
    EXPECT_EQ(engine.currentVerse(), SuraAyah(1, 2));
    const QStringList seen = run(4 * kVerse);
    EXPECT_EQ(seen, (QStringList {u"1:2"_s, u"1:3"_s, u"1:4"_s, u"0:0"_s}));
    EXPECT_EQ(player.seeks().size(), 1) << "the highlight moves with the file, no seeks";
    EXPECT_EQ(player.stopCount(), 1);
    EXPECT_FALSE(engine.hasQueue());
}

TEST_F(AudioEngineTest, TheWordFollowsTheTimings)
{
    start(range({1, 3}, {1, 4}));
    // The word number belongs to the last word begun: 1000 lies in word 2, 50 is before the first
    // word and gives 0, and 2000 is past the last word, which stays current.
    EXPECT_EQ(AudioProvider::currentWordAt({{1, 100, 400}, {2, 900, 1200}, {3, 1700, 1900}}, 1000), 2);
    EXPECT_EQ(AudioProvider::currentWordAt({{1, 100, 400}, {2, 900, 1200}, {3, 1700, 1900}}, 50), 0);
    EXPECT_EQ(AudioProvider::currentWordAt({{1, 100, 400}, {2, 900, 1200}, {3, 1700, 1900}}, 2000), 3);
    // Playback began at the start of 1:3, so this is 150 ms into the verse. The next run reaches
    // 650 ms, past the start of word 2 at 500.
    run(150);
    EXPECT_EQ(engine.currentWordNumber(), 1);
    run(500);
    EXPECT_EQ(engine.currentWordNumber(), 2);
    EXPECT_EQ(engine.currentWordAyah(), 3);

    // A step to another verse takes the word along at once, not at the next position.
    engine.seekToNext();
    EXPECT_EQ(engine.currentAyah(), 4);
    EXPECT_EQ(engine.currentWordAyah(), 4);
    EXPECT_EQ(engine.currentWordNumber(), 0);
}

TEST_F(AudioEngineTest, AVerseRepeatJumpsBackOnceAtTheBoundary)
{
    // One repeat means each verse is heard twice. Two verses make four recitations, and the fifth
    // verse length leaves room for the end.
    start(range({1, 3}, {1, 4}, 1));
    const QStringList seen = run(5 * kVerse);
    EXPECT_EQ(seen, (QStringList {u"1:3"_s, u"1:4"_s, u"0:0"_s}));
    // Opened at 1:3, back to 1:3 once, back to 1:4 once.
    EXPECT_EQ(player.seeks(), (QList<qint64> {verseStart(3), verseStart(3), verseStart(4)}));
}

TEST_F(AudioEngineTest, ARangeRepeatInsideOneSuraSeeksBackToTheRangeStart)
{
    // The last argument repeats the whole range, so the order is 3, 4, 3, 4. One seek opens the
    // range and one starts the second round; going from 3 to 4 needs none.
    start(range({1, 3}, {1, 4}, 0, 1));
    run(5 * kVerse);
    EXPECT_EQ(player.seeks(), (QList<qint64> {verseStart(3), verseStart(3)}))
        << "the second round is heard, not only highlighted";
    EXPECT_FALSE(engine.hasQueue());
}

TEST_F(AudioEngineTest, ARangeAcrossTwoSurasOpensTheNextFileAtItsStart)
{
    start(range({1, 6}, {2, 2}));
    // Verses 6 and 7 take two verse lengths and the file has a tail of 300 ms, so 1000 ms more
    // carries the run past the end of sura 1.
    run(2 * kVerse + 1000);
    // The next sura's timings are read on the database thread first.
    ASSERT_TRUE(waitFor([&] { return player.sources().size() >= 2; }));
    EXPECT_EQ(player.sources().at(1).toString(), file(u"r1/002.mp3"_s));
    EXPECT_EQ(engine.currentVerse().sura, 2);
    EXPECT_EQ(player.seeks(), QList<qint64> {verseStart(6)})
        << "ayah 1 of a new sura plays from the file's start, with no seek to wait for";
}

TEST_F(AudioEngineTest, TwoRecitersTakeTurnsOnEveryVerse)
{
    start(range({1, 2}, {1, 3}, 0, 0, {1, 2}));
    // Long enough for 1:2 from both reciters and the switch back to the first one for 1:3.
    run(2 * kVerse + 400);
    QStringList files;
    for (const QUrl &u : player.sources())
        files.append(QFileInfo(u.toLocalFile()).dir().dirName());
    EXPECT_EQ(files.mid(0, 3), (QStringList {u"r1"_s, u"r2"_s, u"r1"_s}));
}

TEST_F(AudioEngineTest, ThePreviousButtonRestartsAVerseOrGoesBack)
{
    start(range({1, 1}, {1, 7}));
    // Started at 1:1, this stops 200 ms into 1:3, below the limit of 1.5 s.
    run(verseStart(3) + 200);
    ASSERT_EQ(engine.currentVerse(), SuraAyah(1, 3));
    engine.seekToPrevious();
    EXPECT_EQ(engine.currentVerse(), SuraAyah(1, 2)) << "within 1.5 s of its start: the verse before";
    EXPECT_EQ(player.seeks().last(), verseStart(2));

    // The last seek went to the start of 1:2, so playback is now 1700 ms into it and past the
    // limit.
    run(1700);
    ASSERT_EQ(engine.currentVerse(), SuraAyah(1, 2));
    // The last seek was already to verse 2, so its value alone would not prove a new jump. The
    // count does.
    const qsizetype before = player.seeks().size();
    engine.seekToPrevious();
    EXPECT_EQ(engine.currentVerse(), SuraAyah(1, 2)) << "1.5 s or more into it: the same verse again";
    ASSERT_EQ(player.seeks().size(), before + 1);
    EXPECT_EQ(player.seeks().last(), verseStart(2));

    engine.seekToNext();
    EXPECT_EQ(engine.currentVerse(), SuraAyah(1, 3));
    EXPECT_EQ(player.seeks().last(), verseStart(3));
}

TEST_F(AudioEngineTest, RequestsThatCannotPlay)
{
    QSignalSpy notices(&engine, &AudioProvider::notice);
    // With no reciter in the request, the engine has to fall back on the stored selection, and
    // that names only id 99.
    AudioRequest none = range({1, 1}, {1, 7}, 0, 0, {});
    prefs.setStringList(QLatin1String(ReciterCatalogue::kSelectionKey), {u"99"_s});
    QFuture<QList<QariItem>> reload = catalogue_->getQariList();
    ASSERT_TRUE(waitFor([&] { return reload.isFinished(); }));
    engine.play(none);
    EXPECT_FALSE(engine.hasQueue()) << "a chosen reciter no longer in the catalogue is skipped; none is left";
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first().first().toString(), u"qari_must_select_one_qari"_s);

    AudioRequest many = range({1, 1}, {1, 7}, 0, 0, {1, 2});
    // Doubling the list gives four entries, 1, 2, 1, 2, and the queue keeps no more than
    // kMaxReciters of them.
    many.qariItems += many.qariItems;
    start(many);
    EXPECT_EQ(engine.audioQueue()->audioRequest().qariItems.size(), AudioProvider::kMaxReciters);

    engine.processStopRequest();
    // The range still starts, because sura 1 has its file. The gap is met when playback crosses
    // into sura 2.
    QFile::remove(audio.filePath(u"r1/002.mp3"_s));
    start(range({1, 7}, {2, 2}));
    run(2 * kVerse);
    EXPECT_TRUE(waitFor([&] { return !engine.hasQueue(); })) << "a missing sura file (and no download manager) stops";
    EXPECT_EQ(engine.currentVerse(), SuraAyah(0, 0));
}

TEST_F(AudioEngineTest, OneWord)
{
    QSignalSpy notices(&engine, &AudioProvider::notice);
    // The arguments are sura, ayah and word: word 2 of 1:3, which begins 500 ms into the verse.
    engine.playWBWAudio(1, 3, 2);
    ASSERT_TRUE(waitFor([&] { return engine.playerStatus() == AudioProvider::PlayerStatus::Play; }));
    EXPECT_EQ(player.source().toString(), file(u"r1/001.mp3"_s));
    EXPECT_EQ(player.seeks().last(), verseStart(3) + 500);
    // Counted from the seek, this reaches 850 ms into the verse, and the next step 950 ms. The
    // word's end lies between the two.
    player.advance(350);
    EXPECT_EQ(engine.playerStatus(), AudioProvider::PlayerStatus::Play);
    player.advance(100);
    EXPECT_EQ(engine.playerStatus(), AudioProvider::PlayerStatus::Stop) << "stopped past the word's end";

    // The made-up verse has no word 9, so a notice comes instead of playback.
    engine.playWBWAudio(1, 3, 9);
    ASSERT_TRUE(waitFor([&] { return !notices.isEmpty(); }));
    EXPECT_EQ(notices.last().first().toString(), u"This word has no recitation"_s);
}

TEST_F(AudioEngineTest, AfterTheLastSuraComesTheFirst)
{
    QFile mp3(audio.filePath(u"r1/114.mp3"_s));
    ASSERT_TRUE(mp3.open(QIODevice::WriteOnly));
    mp3.write("ID3");
    mp3.close();
    {
        // The inner block closes this connection before the engine reads the database.
        auto db = SqliteDatabase::open(audio.filePath(u"r1/t1.db"_s), QString());
        // Verse 6 begins at 500 and the row for 999 ends it at 2500, so it lasts 2000 ms. The file
        // goes on to 2800.
        db->execute(u"INSERT INTO timings VALUES (114, 0, 0, NULL), (114, 6, 500, NULL), (114, 999, 2500, NULL)"_s);
    }
    player.setDurationFor(QUrl::fromLocalFile(audio.filePath(u"r1/114.mp3"_s)), 2800);
    AudioRequest r = range({114, 6}, {114, 6});
    start(r);
    // The first queue was made while the range was enforced and keeps that. Only the second start,
    // after the stop, makes a queue that plays on beyond 114:6.
    engine.updateEnforgeRange(false);
    EXPECT_EQ(engine.audioQueue()->enforceRange(), true) << "the setting applies to later requests";
    engine.processStopRequest();
    start(r);
    run(2600);
    // The two starts opened sura 114 twice, so the third source is the one that follows it.
    ASSERT_TRUE(waitFor([&] { return player.sources().size() >= 3; }));
    EXPECT_EQ(player.sources().last().toString(), file(u"r1/001.mp3"_s)) << "never a sura 115 file";
    EXPECT_EQ(engine.audioQueue()->currentVerse(), SuraAyah(1, 1));
}

TEST_F(AudioEngineTest, ATimingDatabaseThatCannotBeReadIsTriedAgainNextTime)
{
    QSignalSpy notices(&engine, &AudioProvider::notice);
    const QString db = audio.filePath(u"r1/t1.db"_s);
    QFile::rename(db, db + u".away"_s);
    // play() is called directly because start() waits for an opened file, and here none opens.
    engine.play(range({1, 1}, {1, 2}));
    ASSERT_TRUE(waitFor([&] { return !notices.isEmpty(); }));
    EXPECT_FALSE(engine.hasQueue());
    EXPECT_TRUE(player.sources().isEmpty());

    QFile::rename(db + u".away"_s, db);
    start(range({1, 1}, {1, 2}));
    EXPECT_EQ(player.sources().size(), 1) << "opened again, not remembered as failed";
}

TEST_F(AudioEngineTest, ARequestThatPlaysToItsEndSaysSoBeforeItsQueueGoes)
{
    // The range's end passed by position, by the end marker after a sura's last verse, and
    // by the file ending before the marker comes.
    const qint64 wholeFile = verseStart(7) + kVerse + 300;
    // A fileLength of 0 leaves the durations alone; the sura 2 case uses the default one.
    const struct {
        SuraAyah start, end;
        int repeat;
        qint64 fileLength;
    } cases[] = {{{1, 2}, {1, 3}, 0, wholeFile},
                 {{1, 3}, {1, 3}, 1, wholeFile},
                 {{1, 7}, {1, 7}, 0, wholeFile},
                 {{1, 7}, {1, 7}, 0, verseStart(7) + 1000},
                 {{2, 5}, {2, 5}, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.start.toString() + u" in "_s + QString::number(c.fileLength)));
        if (c.fileLength > 0)
            player.setDurationFor(QUrl::fromLocalFile(audio.filePath(u"r1/001.mp3"_s)), c.fileLength);
        int finished = 0;
        bool queueHeld = false;
        qint64 length = 0;
        const QMetaObject::Connection watch = QObject::connect(&engine, &AudioProvider::finished, [&] {
            ++finished;
            // Read inside the signal, because the queue is gone by the time run() returns.
            queueHeld = engine.hasQueue();
            length = engine.verseLength(c.end);
        });
        start(range(c.start, c.end, c.repeat));
        run(8 * kVerse);
        // The connection refers to variables of this pass of the loop, so it must not outlive the
        // pass.
        QObject::disconnect(watch);
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(queueHeld);
        EXPECT_FALSE(engine.hasQueue());
        // One recitation of the verse, however often it was heard; the sura's last up to
        // the end marker; 2:5 has no next verse in these timings: the file's length.
        EXPECT_EQ(length, c.end == SuraAyah(2, 5) ? verseStart(5) + kVerse + 300 : kVerse);
    }

    QSignalSpy finished(&engine, &AudioProvider::finished);
    // Each request below is broken off after about one verse, before its end: the first by a stop,
    // the second by a new request, the third by a cancel.
    start(range({1, 2}, {1, 4}));
    run(kVerse);
    engine.processStopRequest();
    start(range({1, 2}, {1, 4}));
    run(kVerse);
    start(range({1, 5}, {1, 6}));
    run(kVerse);
    engine.cancelAudioRequest();
    EXPECT_TRUE(finished.isEmpty()) << "a stop, a cancel or another request is no end";
}

TEST_F(AudioEngineTest, AVerseLastsAsLongAsItsSlowestReciterRecitesIt)
{
    {
        auto db = SqliteDatabase::open(audio.filePath(u"r1/t1.db"_s), QString());
        // Moving verse 4 and all after it back by 700 ms makes verse 3 longer for reciter 1 only.
        // Verse 2 keeps its length, since neither 2 nor 3 moves.
        db->execute(u"UPDATE timings SET time = time + 700 WHERE sura = 1 AND ayah >= 4"_s);
    }
    start(range({1, 3}, {1, 3}, 0, 0, {1, 2}));
    EXPECT_EQ(engine.verseLength({1, 3}), kVerse + 700);
    EXPECT_EQ(engine.verseLength({1, 2}), kVerse);
    engine.processStopRequest();
    // With reciter 2 alone the slower timings no longer count.
    start(range({1, 3}, {1, 3}, 0, 0, {2}));
    EXPECT_EQ(engine.verseLength({1, 3}), kVerse);
}

TEST_F(AudioEngineTest, ARequestCanStopAfterItsRangeWhateverTheSetting)
{
    engine.updateEnforgeRange(false);
    start(range({1, 2}, {1, 2}));
    EXPECT_FALSE(engine.audioQueue()->enforceRange());
    engine.processStopRequest();
    const qsizetype opened = player.sources().size();
    // The second argument enforces the range for this request only. start() does not pass it, so
    // the wait for a new source is written out here.
    engine.play(range({1, 2}, {1, 2}), true);
    ASSERT_TRUE(waitFor([&] { return player.sources().size() > opened; }));
    EXPECT_TRUE(engine.audioQueue()->enforceRange());
    run(2 * kVerse);
    EXPECT_FALSE(engine.hasQueue());
    EXPECT_FALSE(engine.shouldEnforceRange()) << "the reader's setting stays";
}
