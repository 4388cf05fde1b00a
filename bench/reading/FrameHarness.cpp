/*
 * Sets up the app's state objects for the reading benches and times what a window draws. A session
 * seeds preferences in a temporary profile, builds the services and waits for the data to load.
 * The measuring functions then trigger work on the window and spin the event loop through
 * waitUntil, while a FrameWatch collects frame times and a StallWatch the longest gap between its
 * timer ticks. Both watches are fed by that loop, so it has to run between the start of a
 * measurement and its result.
 */
#include "FrameHarness.h"

#include "ViewRoutes.h"

#include "model/Translations.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>

namespace {

// Finds the catalogue entry with this fileName and copies the file named by its id to the entry's
// database path. False means no catalogue, no such entry or a failed copy; QFile::copy does not
// overwrite, so an existing target fails too.
bool installTranslation(const QString &fileName, const AppPaths &paths, const QString &filehost)
{
    QFile catalogue(paths.assetPath(QStringLiteral("translation_listv2.json")));
    if (!catalogue.open(QIODevice::ReadOnly))
        return false;
    const QJsonArray entries = QJsonDocument::fromJson(catalogue.readAll()).array();
    for (const QJsonValue &value : entries) {
        const Translations entry = Translations::fromJson(value.toObject());
        if (entry.fileName != fileName)
            continue;
        return QFile::copy(QDir(filehost).filePath(QStringLiteral("v1/quran/static/translation-db/%1").arg(entry.id)),
                           entry.getFilePath(paths.dirDatabases()));
    }
    return false;
}

} // namespace

qint64 statusKb(const char *field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // The field is matched as a prefix and should include its colon: with "VmRSS:", a line
        // "VmRSS:   2048 kB" is cut to "2048 kB" and gives 2048.
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // The rank is rounded down: for ten values, p 0.95 gives 0.95 * 9 = 8.55, so index 8, the
    // ninth smallest. An empty list has to return earlier, as size() - 1 would wrap around.
    const auto index = std::size_t(std::clamp(p * double(values.size() - 1), 0.0, double(values.size() - 1)));
    return values[index];
}

void waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        // The 5 ms cap ends a pass when events keep coming, so that done() and the timeout are
        // looked at again; a single long handler is not cut short.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Outside exec() nothing runs deleteLater(): the views' discarded pages would
        // pile up here while the app frees them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Measures the longest time the UI thread did not get back to its event loop.

void printSpread(const char *what, const std::vector<double> &values, double over)
{
    std::printf("%s: p50 %.1f ms, p95 %.1f ms, max %.1f ms, over %.0f ms: %zu of %zu\n", what, percentile(values, 0.5),
                percentile(values, 0.95), values.empty() ? 0.0 : *std::max_element(values.begin(), values.end()), over,
                size_t(std::count_if(values.begin(), values.end(), [over](double v) { return v > over; })),
                values.size());
}

void measureAutoScroll(QQuickWindow *window, ScrollProvider &scroll, std::initializer_list<int> speeds, int runMs)
{
    FrameWatch frames(window);
    for (const int speed : speeds) {
        scroll.setSpeed(speed);
        scroll.scrollToTop();
        // A condition that stays false makes waitUntil a plain pause with events still handled;
        // here the jump to the top settles before the stall watch starts.
        waitUntil([] { return false; }, 1200);
        // The window draws nothing until the first tick asks the list to move.
        auto firstTick = QObject::connect(
            &scroll, &ScrollProvider::offsetRequested, window, [&frames] { frames.reset(); }, Qt::SingleShotConnection);
        StallWatch stalls;
        stalls.start();
        scroll.startScrolling();
        QElapsedTimer clock;
        clock.start();
        waitUntil([&] { return !scroll.running(); }, runMs);
        const double ran = double(clock.elapsed());
        scroll.endScrolling();
        // If no tick came, the single-shot connection is still there and would add to the one made
        // for the next speed.
        QObject::disconnect(firstTick);
        const double stall = stalls.stopMs();
        std::printf("auto-scroll at speed %d for %.0f ms (end offset %d px):\n", speed, ran, scroll.endOffset());
        printSpread("  frame work", frames.frames(), 16);
        printSpread("  gap between frames", frames.intervals(), 33);
        std::printf("  longest UI-thread stall %.1f ms\n", stall);
    }
}

// A tick can come only when the event loop is free, so a late one shows how long the loop was
// held: ticks at 10, 11 and 48 ms give a longest gap of 37 ms.
StallWatch::StallWatch()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    });
}

void StallWatch::start()
{
    m_longest = 0;
    m_clock.start();
    m_last = 0;
    m_timer.start();
}

// Only gaps closed by a tick count, so the loop must run again after the work of interest before
// this is called.
double StallWatch::stopMs()
{
    m_timer.stop();
    return double(m_longest) / 1e6;
}

FrameWatch::FrameWatch(QQuickWindow *window)
    : m_window(window)
{
    window->installEventFilter(this);
    // With this as context the slot runs in the watch's own thread, even if the swap is signalled
    // from a render thread, and the connection ends with the watch.
    connect(window, &QQuickWindow::frameSwapped, this, [this] {
        const qint64 now = m_clock.nsecsElapsed();
        if (m_frameStart >= 0) {
            m_frames.push_back(double(now - m_frameStart) / 1e6);
            m_frameStart = -1;
        }
        if (m_lastSwap >= 0)
            m_intervals.push_back(double(now - m_lastSwap) / 1e6);
        m_lastSwap = now;
    });
    m_clock.start();
}

void FrameWatch::reset()
{
    m_frames.clear();
    m_intervals.clear();
    // The next swap then records no interval across the reset. m_frameStart is kept, so a frame
    // already under way still gets its work time.
    m_lastSwap = -1;
}

bool FrameWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::UpdateRequest)
        m_frameStart = m_clock.nsecsElapsed();
    // False passes the event on; the window needs it to draw.
    return false;
}

ReadingSession::ReadingSession(const Options &options)
{
    AppServices::Options setup;
    setup.profileDir = profile.path();
    // The lambda holds options and the profile by reference, so it must not run after either is
    // gone.
    setup.seedPreferences = [&](PreferenceStore &prefs) {
        if (options.translations >= 2) {
            const AppPaths paths = AppPaths::resolve(profile.path());
            const QString filehost = QDir(paths.assetsDir()).filePath(QStringLiteral("../../filehost"));
            if (!installTranslation(QStringLiteral("ur_maududi"), paths, filehost))
                std::fprintf(stderr, "could not install the second translation from %s\n", qPrintable(filehost));
            prefs.setStringList(QStringLiteral("translations"),
                                {QStringLiteral("en_sahih"), QStringLiteral("ur_maududi")});
        }
        prefs.setBool(QStringLiteral("WORDBYWORD"), options.glosses);
        prefs.setInt(QStringLiteral("QURAN_SCRIPT"), static_cast<int>(options.script));
        if (options.script == QuranScript::indopak)
            prefs.setString(QStringLiteral("ARABIC_FONT"), QStringLiteral("Noorehira"));
    };
    services = std::make_unique<AppServices>(setup);
    ViewRoutes::declare(services->routes());
    services->userData().setIsTajweedOn(options.tajweed);
    waitUntil([this] { return services->data().loaded(); }, 60000);
}

// Members are destroyed in reverse order of declaration: the services go first, then the profile
// removes its directory.
ReadingSession::~ReadingSession() = default;

Shown measureFirstFrame(QQuickWindow *window, const std::function<void()> &start, const std::function<bool()> &shown)
{
    StallWatch stalls;
    QElapsedTimer clock;
    bool seen = false;
    double firstFrame = 0;
    // Connected before start() runs, so a frame swapped early is not missed. If none qualifies
    // within the 30 s wait and the pause after it, the time stays 0.
    auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!seen && shown()) {
            seen = true;
            firstFrame = double(clock.nsecsElapsed()) / 1e6;
        }
    });
    stalls.start();
    clock.start();
    start();
    waitUntil([&] { return seen; }, 30000);
    waitUntil([] { return false; }, 300);
    QObject::disconnect(connection);
    return {firstFrame, stalls.stopMs()};
}

void printListScroll(const char *what, QQuickWindow *window, QQuickItem *list, int frameCount, int step)
{
    FrameWatch frames(window);
    StallWatch stalls;
    int scrolled = 0;
    auto stepper = QObject::connect(window, &QQuickWindow::frameSwapped, list, [&] {
        if (scrolled >= frameCount || list->property("atYEnd").toBool()) {
            // Reaching the end counts as all frames done, which also ends the wait below.
            scrolled = frameCount;
            return;
        }
        ++scrolled;
        list->setProperty("contentY", list->property("contentY").toDouble() + step);
    });
    stalls.start();
    // This 1 px nudge brings the first swap; from there each swap moves the list and so causes the
    // next. With 300 frames of 60 px, the list travels up to 1 + 300 * 60 = 18001 px.
    list->setProperty("contentY", list->property("contentY").toDouble() + 1);
    waitUntil([&] { return scrolled >= frameCount; }, 600000);
    const double stall = stalls.stopMs();
    QObject::disconnect(stepper);
    const std::vector<double> &times = frames.frames();
    std::printf("%s: %zu frames at %d px/frame; frame work p50 %.2f ms, p95 %.2f ms, max %.2f ms; frames over 16.7 "
                "ms: %zu; longest UI-thread stall %.1f ms\n",
                what, times.size(), step, percentile(times, 0.5), percentile(times, 0.95),
                times.empty() ? 0.0 : *std::max_element(times.begin(), times.end()),
                size_t(std::count_if(times.begin(), times.end(), [](double t) { return t > 16.7; })), stall);
}
