// Measures the real player on the demo reciter's MP3s: how soon playing shows, how soon
// the next sura starts, how often the position is reported, and whether the rate holds.
//
//   build/bin/bench_player [--runs 10] [--device]
//
// Without --device the output goes to GStreamer's fake sink (as in the tests), so the
// figures are the same on a desktop and on a machine without sound.
#include "audio/player/MediaAudioPlayer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QUrl demoSura(int sura)
{
    return QUrl::fromLocalFile(QStringLiteral(QURAN_FILEHOST_DIR "/v1/quran/audio-url/demo-timing-signal/%1.mp3")
                                   .arg(sura, 3, 10, QLatin1Char('0')));
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs = 20000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void idle(int ms)
{
    waitUntil([] { return false; }, ms);
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

void printSummary(const char *what, const std::vector<double> &values, bool withP95 = false)
{
    if (withP95)
        std::printf("%-44s p50 %7.1f  p95 %7.1f  max %7.1f ms  (n=%zu)\n", what, percentile(values, 0.5),
                    percentile(values, 0.95), percentile(values, 1.0), values.size());
    else
        std::printf("%-44s p50 %7.1f  max %7.1f ms  (n=%zu)\n", what, percentile(values, 0.5), percentile(values, 1.0),
                    values.size());
}

// From play() to the first position event that shows the media moving.
double timeToFirstMovement(MediaAudioPlayer &player, const QUrl &source)
{
    QElapsedTimer clock;
    double firstAt = -1;
    auto connection = QObject::connect(&player, &AudioPlayer::positionChanged, [&](qint64 ms) {
        if (ms > 0 && firstAt < 0)
            firstAt = double(clock.nsecsElapsed()) / 1e6;
    });
    clock.start();
    player.setSource(source);
    player.play();
    waitUntil([&] { return firstAt >= 0; });
    QObject::disconnect(connection);
    return firstAt;
}

} // namespace

int main(int argc, char **argv)
{
    MediaAudioPlayer::selectBackend();
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per figure."), QStringLiteral("n"),
                                  QStringLiteral("10"));
    QCommandLineOption deviceOption(QStringLiteral("device"), QStringLiteral("Play to the machine's audio output."));
    parser.addOptions({runsOption, deviceOption});
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());
    if (!parser.isSet(deviceOption) && !qEnvironmentVariableIsSet("GST_PLUGIN_FEATURE_RANK"))
        qputenv("GST_PLUGIN_FEATURE_RANK",
                "pulsesink:NONE,pipewiresink:NONE,jackaudiosink:NONE,oss4sink:NONE,osssink:NONE,alsasink:NONE");
    if (!QFile::exists(demoSura(1).toLocalFile()) || !QFile::exists(demoSura(2).toLocalFile())) {
        std::fprintf(stderr, "bench_player: build the target demo_reciters first (%s)\n",
                     qPrintable(demoSura(1).toLocalFile()));
        return 1;
    }
    std::printf("backend %s, output %s, %d runs\n", qgetenv("QT_MEDIA_BACKEND").constData(),
                parser.isSet(deviceOption) ? "device" : "fake sink", runs);

    // The first player loads the media backend (GStreamer and its plugins): a cost the app
    // pays at its first play rather than at start-up.
    QElapsedTimer created;
    created.start();
    MediaAudioPlayer player;
    std::printf("first player created in %.1f ms\n", double(created.nsecsElapsed()) / 1e6);

    // 1. play() to the first position event, each run on a freshly set sura 1.
    std::vector<double> firstPosition;
    for (int i = 0; i < runs; ++i) {
        player.stop();
        firstPosition.push_back(timeToFirstMovement(player, demoSura(1)));
        idle(300);
    }
    printSummary("play() to first position event", firstPosition);

    // 2. Moving on: sura 1 plays, then sura 2 is set and started.
    std::vector<double> nextSura;
    for (int i = 0; i < runs; ++i) {
        player.setSource(demoSura(1));
        player.play();
        waitUntil([&] { return player.position() > 500; });
        nextSura.push_back(timeToFirstMovement(player, demoSura(2)));
        idle(200);
    }
    printSummary("sura 1 playing -> sura 2 moving", nextSura);

    // 3. How often the position is reported while playing.
    std::vector<double> intervals;
    {
        QElapsedTimer clock;
        double last = -1;
        auto connection = QObject::connect(&player, &AudioPlayer::positionChanged, [&](qint64) {
            const double now = double(clock.nsecsElapsed()) / 1e6;
            if (last >= 0 && player.state() == AudioPlayer::State::Playing)
                intervals.push_back(now - last);
            last = now;
        });
        player.setSource(demoSura(2));
        player.play();
        waitUntil([&] { return player.position() > 500; });
        clock.start();
        last = -1;
        intervals.clear();
        idle(5000);
        QObject::disconnect(connection);
    }
    printSummary("interval between position events", intervals, true);

    // 4. A seek made before the media is loaded: from play() to the position moving on
    //    from the target.
    std::vector<double> earlySeek;
    for (int i = 0; i < runs; ++i) {
        const qint64 target = 60000;
        player.setSource(demoSura(2));
        player.seek(target);
        QElapsedTimer clock;
        clock.start();
        player.play();
        waitUntil([&] { return player.position() > target; });
        earlySeek.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    printSummary("seek before load: play() to moving on", earlySeek);

    // 5. Rate: media advance over wall time, the rate set before a change of source.
    for (double rate : {0.75, 1.0, 1.25}) {
        std::vector<double> ratios;
        std::vector<double> untilInForce;
        for (int i = 0; i < std::max(1, runs / 3); ++i) {
            player.setSource(demoSura(1));
            player.play();
            waitUntil([&] { return player.position() > 300; });
            player.setRate(rate);
            player.setSource(demoSura(2));
            QElapsedTimer clock;
            clock.start();
            player.play();
            waitUntil([&] { return player.duration() > 0 && player.position() > 0; });
            idle(300);
            untilInForce.push_back(double(clock.nsecsElapsed()) / 1e6);
            QElapsedTimer wall;
            wall.start();
            const qint64 from = player.position();
            idle(3000);
            ratios.push_back(double(player.position() - from) / (double(wall.nsecsElapsed()) / 1e6));
        }
        std::printf("rate %.2f: media/wall over 3 s  p50 %.3f  min %.3f  max %.3f  (n=%zu)\n", rate,
                    percentile(ratios, 0.5), percentile(ratios, 0.0), percentile(ratios, 1.0), ratios.size());
    }
    player.stop();
    return 0;
}
