// Plays the demo reciter through the engine and the real player (to a silent sink unless
// --device) and prints:
//  - the highlight's lag behind the true verse and word boundaries of the timing database,
//    p50/p95/max in wall milliseconds, at rates 0.75, 1.0 and 1.25;
//  - play() to the first position event with the file present;
//  - the end of sura 1 to sura 2's audio moving.
#include "audio/AudioProvider.h"
#include "audio/catalogue/ReciterCatalogue.h"
#include "audio/player/MediaAudioPlayer.h"
#include "platform/download/ZipExtractor.h"
#include "platform/prefs/PreferenceStore.h"
#include "repository/audio/GaplessRepository.h"
#include "repository/db/DbWorker.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Names the reciter's folder both on the file host and in the temporary profile, so the source and
// target paths built from it stay in step.
const QString kReciter = QStringLiteral("demo-timing-signal");
const QString kDatabase = QStringLiteral("demo_timing_signal");

// Runs the event loop until done() holds or ms have passed, in slices of up to 5 ms. It doesn't
// report which of the two ended it, so callers look at their own state afterwards. With a
// predicate that stays false it is a fixed pause during which signals and timers still run.
void spin(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Takes the samples by value because it sorts them, leaving the caller's list in order of arrival.
void print(const char *label, std::vector<double> values)
{
    if (values.empty()) {
        std::printf("%-44s no samples\n", label);
        return;
    }
    std::sort(values.begin(), values.end());
    // The index is q times the count, cut to a whole number and capped at the last sample. With 5
    // samples p50 reads index 2 and p95 reads index 4 (4.75 cut), which is also the maximum; small
    // runs therefore show p95 equal to max.
    const auto at = [&](double q) { return values[std::min(values.size() - 1, size_t(q * double(values.size())))]; };
    std::printf("%-44s n=%3zu  p50 %6.1f  p95 %6.1f  max %6.1f ms\n", label, values.size(), at(0.5), at(0.95),
                values.back());
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    QCommandLineOption deviceOption(QStringLiteral("device"), QStringLiteral("Play to the machine's audio output."));
    parser.addOption(deviceOption);
    parser.process(app);
    // Ranks the real audio sinks out of GStreamer's automatic choice. This has to be in the
    // environment before GStreamer starts, hence before the backend is selected and the player is
    // made. A rank list already set by the caller is kept.
    if (!parser.isSet(deviceOption) && !qEnvironmentVariableIsSet("GST_PLUGIN_FEATURE_RANK"))
        qputenv("GST_PLUGIN_FEATURE_RANK",
                "pulsesink:NONE,pipewiresink:NONE,jackaudiosink:NONE,oss4sink:NONE,osssink:NONE,alsasink:NONE");
    MediaAudioPlayer::selectBackend();

    const QDir host(QStringLiteral(QURAN_FILEHOST_DIR));
    const QString catalogue = QStringLiteral(QURAN_DATASERVER_DIR "/reciters.json");
    if (!QFile::exists(catalogue)) {
        std::fprintf(stderr, "bench_recitation: build the target demo_reciters first\n");
        return 1;
    }
    QTemporaryDir profile;
    const QDir audio(profile.filePath(QStringLiteral("audio")));
    // QFile::copy does not create folders, so both target folders are made before anything is
    // copied into them.
    QDir().mkpath(audio.filePath(kReciter));
    QDir().mkpath(profile.filePath(QStringLiteral("qari")));
    QFile::copy(catalogue, profile.filePath(QStringLiteral("qari/qariv2_en.json")));
    for (const char *sura : {"001.mp3", "002.mp3"})
        QFile::copy(
            host.filePath(QStringLiteral("v1/quran/audio-url/") + kReciter + QLatin1Char('/') + QLatin1String(sura)),
            audio.filePath(kReciter + QLatin1Char('/') + QLatin1String(sura)));
    const QString database = audio.filePath(kReciter + QLatin1Char('/') + kDatabase + QStringLiteral(".db"));
    // A returned value is the error text; an empty optional means the database was unpacked.
    if (const auto error = ZipExtractor::extractSingleEntry(
            host.filePath(QStringLiteral("files/v1/database/gapless/") + kDatabase + QStringLiteral(".zip")), database,
            AudioProvider::kUnpackLimit)) {
        std::fprintf(stderr, "bench_recitation: %s\n", qPrintable(*error));
        return 1;
    }
    // The boundaries come from the same database file that lies in the engine's audio folder, so
    // the lag is measured against the timings of this very recording.
    const SuraTimings truth = GaplessRepository(database).getAyahTimingsMap(1);

    // Locals are destroyed in reverse order, so the engine, declared after the store, worker,
    // player and catalogue, goes before the objects it was given pointers to.
    PreferenceStore prefs(profile.filePath(QStringLiteral("preferences.json")));
    DbWorker worker;
    MediaAudioPlayer player;
    ReciterCatalogue reciters(&prefs, nullptr, profile.path());
    AudioProvider engine(nullptr);
    AudioProvider::Services services;
    services.prefs = &prefs;
    services.worker = &worker;
    services.catalogue = &reciters;
    services.player = &player;
    services.audioDirectory = [&] { return audio.path(); };
    engine.start(services);
    // The reciter list may fill only once events run, so playback waits for it, for 5 seconds at
    // most.
    spin([&] { return !reciters.qariList().isEmpty(); }, 5000);

    QElapsedTimer wall;
    wall.start();
    // Captured by reference in the handlers below, which turn audio time into wall time with it;
    // it must match the engine's speed while samples are taken.
    double rate = 1.0;
    std::vector<double> verseLag;
    std::vector<double> wordLag;
    // Lag of a highlight change: how far the audio had gone past the boundary, in wall time.
    QObject::connect(&engine, &AudioProvider::currentAyahChanged, [&] {
        // Verse 1 is left out because playback starts there instead of crossing into it. At rate
        // 1.25, a position 250 ms past the verse's start counts as 200 ms of wall time.
        const int ayah = engine.currentAyah();
        if (engine.currentSura() == 1 && ayah > 1)
            verseLag.push_back(double(player.position() - truth.startOf(ayah)) / rate);
    });
    QObject::connect(&engine, &AudioProvider::currentWordChanged, [&] {
        // Word numbers count from 1 and the list from 0, so word 2 reads at(1). A verse without
        // timings gives an empty list, and the upper bound then rejects the word before it is
        // looked up. The first word of a verse is not sampled.
        const int word = engine.currentWordNumber();
        const QList<WordTiming> words = truth.words.value(engine.currentWordAyah());
        if (engine.currentWordSura() == 1 && word >= 2 && word <= words.size())
            wordLag.push_back(double(player.position() - words.at(word - 1).start) / rate);
    });

    std::printf("bench_recitation: sura 1 of the demo reciter through the engine and the real player\n");
    for (const double r : {0.75, 1.0, 1.25}) {
        rate = r;
        verseLag.clear();
        wordLag.clear();
        engine.setSpeed(r);
        engine.playRange(1, 1, 1, 7);
        // Waits for the queue to appear before waiting for it to empty. Without this step, a queue
        // filled after playRange returns would look finished at once and the rate would end with
        // no samples.
        spin([&] { return engine.hasQueue(); }, 2000);
        spin([&] { return !engine.hasQueue(); }, 60000);
        print(qPrintable(QStringLiteral("verse highlight lag at %1").arg(r)), verseLag);
        print(qPrintable(QStringLiteral("word highlight lag at %1").arg(r)), wordLag);
    }
    engine.setSpeed(1.0);

    std::vector<double> firstPosition;
    for (int run = 0; run < 5; ++run) {
        qint64 started = 0;
        qint64 first = -1;
        // Only the first position above zero counts, since a report of 0 does not show that audio
        // has moved. The handler writes to variables of this run, so it is disconnected before
        // they go out of scope.
        const auto c = QObject::connect(&player, &AudioPlayer::positionChanged, [&](qint64 ms) {
            if (first < 0 && ms > 0)
                first = wall.elapsed();
        });
        started = wall.elapsed();
        engine.playRange(1, 3, 1, 3);
        spin([&] { return first >= 0; }, 5000);
        QObject::disconnect(c);
        // A run that timed out adds no sample, so n in the printed line can be below 5.
        if (first >= 0)
            firstPosition.push_back(double(first - started));
        engine.processStopRequest();
        // Lets events that follow the stop be handled before the next run connects its handler.
        spin([] { return false; }, 200);
    }
    print("play() to the first position event", firstPosition);

    std::vector<double> nextSura;
    for (int run = 0; run < 3; ++run) {
        qint64 endOfOne = -1;
        qint64 moving = -1;
        // The position in sura 1 from which the gap is timed.
        const qint64 end = truth.startOf(999);
        const auto c = QObject::connect(&player, &AudioPlayer::positionChanged, [&](qint64 ms) {
            if (engine.currentSura() == 1 && endOfOne < 0 && ms >= end)
                endOfOne = wall.elapsed();
            // Counts only after the end of sura 1 was seen, so the difference cannot be negative.
            // If no position at or past that end is reported while sura 1 is current, the run
            // waits out its 20 seconds and is dropped.
            if (engine.currentSura() == 2 && endOfOne >= 0 && moving < 0 && ms > 0)
                moving = wall.elapsed();
        });
        engine.playRange(1, 7, 2, 1);
        spin([&] { return moving >= 0; }, 20000);
        QObject::disconnect(c);
        if (moving >= 0)
            nextSura.push_back(double(moving - endOfOne));
        engine.processStopRequest();
        spin([] { return false; }, 200);
    }
    print("end of sura 1 to sura 2 moving", nextSura);
    return 0;
}
