// Frame timings of the mushaf page view, which Google Benchmark cannot drive: opens the
// page view with the app's state objects, then
//   - turns the page forward again and again, a reader's pause apart, and reports how
//     long after each turn the new page showed its verses (the first frame with them)
//     and the longest stretch the UI thread was busy around the turns;
//   - runs auto-scroll on the page shown at speed steps 1, 10 and 20 and reports the
//     per-frame work and the gaps between frames.
//
// Run from the build's bin directory under X or Xvfb, with the software scene graph:
//   QT_QUICK_BACKEND=software xvfb-run -a bin/bench_page_frames [--script indopak]
//       [--from 2] [--turns 40] [--pace 500] [--size 1100x760]
#include "FrameHarness.h"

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
        PageReadingView { anchors.fill: parent }
    }
    function open(pageIndex) {
        view = viewComponent.createObject(window.contentItem, { pageIndex: pageIndex })
    }
    function turn() {
        view.pager.incrementCurrentIndex()
    }
    // The page number shown with its verses, 0 while it has none.
    function shownPage() {
        const page = view ? view.currentPage : null
        return page && !page.verses.loading && page.listView.count > 0 ? page.pageNumber : 0
    }
    function settled() {
        const page = view ? view.currentPage : null
        return page !== null && page.settled
    }
    function verseList() {
        return view && view.currentPage ? view.currentPage.listView : null
    }
}
)";

int shownPage(QObject *root)
{
    QVariant page;
    QMetaObject::invokeMethod(root, "shownPage", Q_RETURN_ARG(QVariant, page));
    return page.toInt();
}

bool settled(QObject *root)
{
    QVariant value;
    QMetaObject::invokeMethod(root, "settled", Q_RETURN_ARG(QVariant, value));
    return value.toBool();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption scriptOption(QStringLiteral("script"), QStringLiteral("uthmani or indopak."),
                                          QStringLiteral("name"), QStringLiteral("uthmani"));
    const QCommandLineOption fromOption(QStringLiteral("from"), QStringLiteral("Page to open."), QStringLiteral("n"),
                                        QStringLiteral("2"));
    const QCommandLineOption turnsOption(QStringLiteral("turns"), QStringLiteral("Pages turned."), QStringLiteral("n"),
                                         QStringLiteral("40"));
    const QCommandLineOption paceOption(QStringLiteral("pace"), QStringLiteral("Milliseconds between turns."),
                                        QStringLiteral("ms"), QStringLiteral("500"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Window size."), QStringLiteral("WxH"),
                                        QStringLiteral("1100x760"));
    parser.addOptions({scriptOption, fromOption, turnsOption, paceOption, sizeOption});
    parser.addHelpOption();
    parser.process(app);
    const int from = std::max(1, parser.value(fromOption).toInt());
    const int turns = parser.value(turnsOption).toInt();
    const int pace = parser.value(paceOption).toInt();
    const QStringList size = parser.value(sizeOption).split(u'x');

    ReadingSession::Options options;
    options.script
        = parser.value(scriptOption) == QLatin1String("indopak") ? QuranScript::indopak : QuranScript::uthmani;
    ReadingSession session(options);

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

    std::printf("%s script (%d pages), glosses and tajweed on, 1 translation, window %dx%d, backend %s\n",
                options.script == QuranScript::indopak ? "IndoPak" : "Uthmani", session.services->data().pageCount(),
                window->width(), window->height(), qPrintable(qEnvironmentVariable("QT_QUICK_BACKEND")));

    QElapsedTimer openClock;
    openClock.start();
    QMetaObject::invokeMethod(root, "open", Q_ARG(QVariant, from - 1));
    waitUntil([&] { return shownPage(root) == from; }, 30000);
    std::printf("open at page %d: verses shown after %lld ms\n", from, qlonglong(openClock.elapsed()));
    waitUntil([&] { return settled(root); }, 10000);
    waitUntil([] { return false; }, pace);

    // Turning pages.
    std::vector<double> shownAfter;
    std::vector<double> stallsPerTurn;
    int expected = from;
    for (int i = 0; i < turns; ++i) {
        ++expected;
        StallWatch stalls;
        QElapsedTimer clock;
        double shown = -1;
        auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            if (shown < 0 && shownPage(root) == expected)
                shown = double(clock.nsecsElapsed()) / 1e6;
        });
        stalls.start();
        clock.start();
        QMetaObject::invokeMethod(root, "turn");
        waitUntil([&] { return shown >= 0; }, 10000);
        // The reader looks at the page; the pager prepares the next one meanwhile.
        waitUntil([] { return false; }, pace);
        QObject::disconnect(connection);
        stallsPerTurn.push_back(stalls.stopMs());
        if (stallsPerTurn.back() > 16)
            std::printf("  turn to page %d: UI-thread stall %.1f ms\n", expected, stallsPerTurn.back());
        if (shown < 0) {
            std::fprintf(stderr, "page %d was not shown\n", expected);
            return 1;
        }
        shownAfter.push_back(shown);
    }
    std::printf("%d page turns, %d ms apart (pages %d to %d)\n", turns, pace, from + 1, expected);
    printSpread("  new page shown after", shownAfter, 100);
    printSpread("  longest UI-thread stall per turn", stallsPerTurn, 16);

    // Auto-scroll at several speeds on the page shown.
    measureAutoScroll(window, session.services->scroll(), {1, 10, 20}, 5000);
    std::printf("memory: RSS %.1f MB, peak %.1f MB\n", double(statusKb("VmRSS:")) / 1024.0,
                double(statusKb("VmHWM:")) / 1024.0);
    return 0;
}
