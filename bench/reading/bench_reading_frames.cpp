// Frame timings of the verse list, which Google Benchmark cannot drive: opens a sura in
// the real view with the app's state objects, then scrolls it from top to bottom one
// step per frame, and prints
//   - open: request → first frame that shows verses (cold: first open in the process;
//     warm: the same sura again), and the longest stretch the UI thread was busy
//     while the sura loaded (a 1 ms precise timer measures the gaps between its ticks);
//   - scroll: per-frame work (the window's update request → frame swapped) as
//     p50/p95/max, the longest UI-thread stall, and the frames and time it took;
//   - auto-scroll: from the top at speed steps 1, 10 and 20 (up to 8 s each), the
//     per-frame work and the gaps between frames;
//   - memory: resident set size after the scroll and its peak.
//
// Run from the build's bin directory under X or Xvfb, with the software scene graph:
//   QT_QUICK_BACKEND=software xvfb-run -a bin/bench_reading_frames [--sura 2]
//       [--translations 1] [--step 40] [--size 1100x760] [--no-tajweed] [--no-glosses]
//       [--memorise]
// With --memorise the sura is scrolled in memorisation mode (every verse from the top
// hidden, first-letter hints), and after the scroll words and verses are revealed on the
// verse at the top: the time from the call to the frame that shows it, and whether that
// frame is the first one after the call.
#include "FrameHarness.h"
#include "util/reading/WordShapeCache.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "provider/shell/CoreQmlPlugins.h"
Q_IMPORT_QML_PLUGIN(Quran_UiPlugin)

namespace {

const char *const kHost = R"(
import QtQuick
import QtQuick.Controls
import Quran.Core
import Quran.Ui

ApplicationWindow {
    id: window
    visible: true
    property Item view: null
    Component {
        id: viewComponent
        SuraReadingView { anchors.fill: parent }
    }
    function open(suraIndex) {
        if (view)
            view.destroy()
        view = viewComponent.createObject(window.contentItem, { suraIndex: suraIndex, ayahIndex: 0 })
    }
    function close() {
        if (view)
            view.destroy()
        view = null
    }
    function memorise() {
        view.toggleMemorisation()
        return view.memorisation.active
    }
    function reveal(verse) {
        return verse ? view.memorisation.revealVerse() : view.memorisation.revealNext()
    }
    function cursorRow() {
        return view.currentPage.verses.rowForVerse(view.memorisation.cursorSura, view.memorisation.cursorAyah)
    }
    // What the card of a row draws: -1 for every word, -2 for no card built.
    function revealedIn(row) {
        const entry = view.currentPage.listView.itemAtIndex(row)
        return entry ? entry.children[entry.children.length - 1].wordsItem.revealedWords : -2
    }
    function verseList() {
        const page = view ? view.currentPage : null
        return page && !page.verses.loading && page.listView.count > 0 ? page.listView : null
    }
}
)";

struct OpenResult {
    double firstFrameMs = 0;
    double longestStallMs = 0;
};

OpenResult openSura(QObject *root, QQuickWindow *window, int sura)
{
    StallWatch stalls;
    QElapsedTimer clock;
    bool shown = false;
    double firstFrame = 0;
    auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        QVariant list;
        QMetaObject::invokeMethod(root, "verseList", Q_RETURN_ARG(QVariant, list));
        if (!shown && list.value<QQuickItem *>()) {
            shown = true;
            firstFrame = double(clock.nsecsElapsed()) / 1e6;
        }
    });
    stalls.start();
    clock.start();
    QMetaObject::invokeMethod(root, "open", Q_ARG(QVariant, sura - 1));
    waitUntil([&] { return shown; }, 20000);
    // Rows below the first screen are still being built between frames; keep watching.
    waitUntil([] { return false; }, 1000);
    QObject::disconnect(connection);
    return {firstFrame, stalls.stopMs()};
}

// Reveals on the verse at the top, one at a time once the window is idle: call → the
// frame swapped after it, and whether the card had changed by the first frame.
void measureReveals(QObject *root, QQuickWindow *window, QQuickItem *list)
{
    list->setProperty("contentY", list->property("originY"));
    waitUntil([] { return false; }, 500);
    for (const bool verse : {false, true}) {
        std::vector<double> times;
        int onFirstFrame = 0;
        for (int i = 0; i < 20; ++i) {
            QVariant row;
            QMetaObject::invokeMethod(root, "cursorRow", Q_RETURN_ARG(QVariant, row));
            QVariant before;
            QMetaObject::invokeMethod(root, "revealedIn", Q_RETURN_ARG(QVariant, before), Q_ARG(QVariant, row));
            QElapsedTimer clock;
            bool swapped = false;
            double at = 0;
            bool changedByThen = false;
            auto connection = QObject::connect(
                window, &QQuickWindow::frameSwapped, window,
                [&] {
                    at = double(clock.nsecsElapsed()) / 1e6;
                    QVariant now;
                    QMetaObject::invokeMethod(root, "revealedIn", Q_RETURN_ARG(QVariant, now), Q_ARG(QVariant, row));
                    changedByThen = verse ? now.toInt() == -1 : now.toInt() == -1 || now.toInt() == before.toInt() + 1;
                    swapped = true;
                },
                Qt::SingleShotConnection);
            clock.start();
            QVariant revealed;
            QMetaObject::invokeMethod(root, "reveal", Q_RETURN_ARG(QVariant, revealed), Q_ARG(QVariant, verse));
            waitUntil([&] { return swapped; }, 2000);
            QObject::disconnect(connection);
            times.push_back(at);
            onFirstFrame += changedByThen ? 1 : 0;
            waitUntil([] { return false; }, 120);
        }
        std::printf("reveal a %s: shown after p50 %.1f ms, max %.1f ms; on the first frame after the call %d/%zu\n",
                    verse ? "verse" : "word", percentile(times, 0.5), *std::max_element(times.begin(), times.end()),
                    onFirstFrame, times.size());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption suraOption(QStringLiteral("sura"), QStringLiteral("Sura to open."), QStringLiteral("n"),
                                        QStringLiteral("2"));
    const QCommandLineOption translationsOption(QStringLiteral("translations"),
                                                QStringLiteral("Translations shown (1 or 2)."), QStringLiteral("n"),
                                                QStringLiteral("1"));
    const QCommandLineOption stepOption(QStringLiteral("step"), QStringLiteral("Pixels scrolled per frame."),
                                        QStringLiteral("px"), QStringLiteral("40"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Window size."), QStringLiteral("WxH"),
                                        QStringLiteral("1100x760"));
    const QCommandLineOption noTajweed(QStringLiteral("no-tajweed"), QStringLiteral("Tajweed colours off."));
    const QCommandLineOption noGlosses(QStringLiteral("no-glosses"), QStringLiteral("Word glosses off."));
    const QCommandLineOption memorise(QStringLiteral("memorise"), QStringLiteral("Memorisation mode on."));
    parser.addOptions({suraOption, translationsOption, stepOption, sizeOption, noTajweed, noGlosses, memorise});
    parser.addHelpOption();
    parser.process(app);
    const int sura = parser.value(suraOption).toInt();
    const int step = parser.value(stepOption).toInt();
    const QStringList size = parser.value(sizeOption).split(u'x');

    ReadingSession::Options options;
    options.translations = parser.value(translationsOption).toInt();
    options.glosses = !parser.isSet(noGlosses);
    options.tajweed = !parser.isSet(noTajweed);
    ReadingSession session(options);
    const DataProvider &data = session.services->data();

    int exitCode = 0;
    {
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.loadData(kHost);
        if (engine.rootObjects().isEmpty())
            return 1;
        QObject *root = engine.rootObjects().constFirst();
        auto *window = qobject_cast<QQuickWindow *>(root);
        window->resize(size.value(0).toInt(), size.value(1).toInt());
        waitUntil([&] { return window->isExposed(); }, 5000);
        waitUntil([] { return false; }, 300);

        std::printf("sura %d, %s, glosses %s, tajweed %s, memorisation %s, %lld translation(s), window %dx%d, "
                    "backend %s\n",
                    sura, "HAFS", parser.isSet(noGlosses) ? "off" : "on", parser.isSet(noTajweed) ? "off" : "on",
                    parser.isSet(memorise) ? "on (first letters)" : "off",
                    qlonglong(data.selectedTranslations().size()), window->width(), window->height(),
                    qPrintable(qEnvironmentVariable("QT_QUICK_BACKEND")));

        const OpenResult cold = openSura(root, window, sura);
        QMetaObject::invokeMethod(root, "close");
        waitUntil([] { return false; }, 300);
        const OpenResult warm = openSura(root, window, sura);
        std::printf("open (cold): first frame %.1f ms after the request, longest UI-thread stall %.1f ms\n",
                    cold.firstFrameMs, cold.longestStallMs);
        std::printf("open (warm): first frame %.1f ms after the request, longest UI-thread stall %.1f ms\n",
                    warm.firstFrameMs, warm.longestStallMs);

        QVariant listValue;
        QMetaObject::invokeMethod(root, "verseList", Q_RETURN_ARG(QVariant, listValue));
        auto *list = listValue.value<QQuickItem *>();
        if (!list) {
            std::fprintf(stderr, "the verse list did not appear\n");
            return 1;
        }

        if (parser.isSet(memorise)) {
            session.services->userData().setMemorisationHint(UserDataProvider::kHintFirstLetter);
            QVariant on;
            QMetaObject::invokeMethod(root, "memorise", Q_RETURN_ARG(QVariant, on));
            if (!on.toBool()) {
                std::fprintf(stderr, "memorisation did not start\n");
                return 1;
            }
            waitUntil([] { return false; }, 300);
        }

        FrameWatch frames(window);
        StallWatch stalls;
        QElapsedTimer clock;
        const qint64 shapedBefore = session.services->wordShapes().shapedCount();
        bool done = false;
        auto stepper = QObject::connect(window, &QQuickWindow::frameSwapped, list, [&] {
            const double y = list->property("contentY").toDouble();
            const double end
                = list->property("contentHeight").toDouble() + list->property("originY").toDouble() - list->height();
            if (list->property("atYEnd").toBool() || y >= end) {
                done = true;
                return;
            }
            list->setProperty("contentY", std::min(y + step, end));
        });
        stalls.start();
        clock.start();
        list->setProperty("contentY", list->property("contentY").toDouble() + 1);
        waitUntil([&] { return done; }, 600000);
        const double elapsed = double(clock.elapsed());
        const double stall = stalls.stopMs();
        QObject::disconnect(stepper);
        const std::vector<double> &times = frames.frames();
        std::printf("scroll: %zu frames in %.0f ms at %d px/frame; frame work p50 %.2f ms, p95 %.2f ms, max %.2f ms; "
                    "frames over 16.7 ms: %zu; longest UI-thread stall %.1f ms; words shaped %lld\n",
                    times.size(), elapsed, step, percentile(times, 0.5), percentile(times, 0.95),
                    times.empty() ? 0.0 : *std::max_element(times.begin(), times.end()),
                    size_t(std::count_if(times.begin(), times.end(), [](double t) { return t > 16.7; })), stall,
                    qlonglong(session.services->wordShapes().shapedCount() - shapedBefore));
        if (!done) {
            std::fprintf(stderr, "the scroll did not reach the end\n");
            exitCode = 1;
        }
        if (parser.isSet(memorise))
            measureReveals(root, window, list);

        // Hands-free reading of the same sura from its top.
        measureAutoScroll(window, session.services->scroll(), {1, 10, 20}, 8000);
        std::printf("memory: RSS %.1f MB after the scroll, peak %.1f MB\n", double(statusKb("VmRSS:")) / 1024.0,
                    double(statusKb("VmHWM:")) / 1024.0);
    }
    return exitCode;
}
