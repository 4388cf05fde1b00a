// Frame timings of the search results, which Google Benchmark cannot drive, with the
// app's state objects over a fresh profile:
//   - full search: searchQueryInAllPlaces(word) → the first frame that shows a result
//     card in the Verses list (cold: first search in the process, after the stores were
//     opened as the search screens open them; warm: again), and the
//     longest stretch the UI thread was busy meanwhile;
//   - scroll: the Verses list of that search scrolled one step per frame for a number
//     of frames (the list keeps filling in chunks meanwhile): per-frame work p50/p95/max
//     and the longest UI-thread stall;
//   - token pages: a corpus root and a word form opened → the first frame with cards.
//
// Run from the build's bin directory under X or Xvfb, with the software scene graph:
//   QT_QUICK_BACKEND=software xvfb-run -a bin/bench_search_frames [--query the]
//       [--frames 1500] [--step 60] [--size 1100x760]
#include "FrameHarness.h"
#include "provider/search/SearchEngine.h"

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
    property Item token: null
    SearchResultList {
        id: results
        anchors.fill: parent
        visible: window.token === null
        verseIds: DataProvider.search.verseIds
        searchText: DataProvider.search.term
    }
    Component {
        id: tokenComponent
        SurahViewTokenResultPage { anchors.fill: parent }
    }
    function search(text) {
        DataProvider.searchQueryInAllPlaces(text)
    }
    function resultList() {
        return results.list.count > 0 && results.list.itemAtIndex(0) !== null ? results.list : null
    }
    function openToken(text, kind) {
        closeToken()
        token = tokenComponent.createObject(window.contentItem, { text: text, kind: kind })
    }
    function closeToken() {
        if (token)
            token.destroy()
        token = null
    }
    function tokenShown() {
        return token !== null && !token.tokenState.loading && token.results.list.count > 0
            && token.results.list.itemAtIndex(0) !== null
    }
    function tokenCount() {
        return token ? token.tokenState.count : 0
    }
}
)";

bool call(QObject *root, const char *method)
{
    QVariant value;
    QMetaObject::invokeMethod(root, method, Q_RETURN_ARG(QVariant, value));
    return value.toBool() || value.value<QQuickItem *>() != nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption queryOption(QStringLiteral("query"), QStringLiteral("Word searched."),
                                         QStringLiteral("text"), QStringLiteral("the"));
    const QCommandLineOption framesOption(QStringLiteral("frames"), QStringLiteral("Frames scrolled."),
                                          QStringLiteral("n"), QStringLiteral("1500"));
    const QCommandLineOption stepOption(QStringLiteral("step"), QStringLiteral("Pixels scrolled per frame."),
                                        QStringLiteral("px"), QStringLiteral("60"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Window size."), QStringLiteral("WxH"),
                                        QStringLiteral("1100x760"));
    parser.addOptions({queryOption, framesOption, stepOption, sizeOption});
    parser.addHelpOption();
    parser.process(app);
    const QString query = parser.value(queryOption);
    const int frameCount = parser.value(framesOption).toInt();
    const int step = parser.value(stepOption).toInt();
    const QStringList size = parser.value(sizeOption).split(u'x');

    ReadingSession session(ReadingSession::Options {});
    DataProvider &data = session.services->data();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.loadData(kHost);
    if (engine.rootObjects().isEmpty())
        return 1;
    QObject *root = engine.rootObjects().constFirst();
    auto *window = qobject_cast<QQuickWindow *>(root);
    window->resize(size.value(0).toInt(), size.value(1).toInt());
    waitUntil([&] { return window->isExposed(); }, 5000);
    // As the search screens do when they appear: the stores open before the first search.
    data.prepareSearch();
    waitUntil([] { return false; }, 1500);
    std::printf("query '%s', %lld translation(s), window %dx%d, backend %s\n", qPrintable(query),
                qlonglong(data.selectedTranslations().size()), window->width(), window->height(),
                qPrintable(qEnvironmentVariable("QT_QUICK_BACKEND")));

    const auto search = [&] { QMetaObject::invokeMethod(root, "search", Q_ARG(QVariant, query)); };
    const auto shown = [&] { return call(root, "resultList"); };
    const Shown cold = measureFirstFrame(window, search, shown);
    const int found = data.search()->verseCount();
    data.clearSearch();
    waitUntil([] { return false; }, 300);
    const Shown warm = measureFirstFrame(window, search, shown);
    std::printf("full search (cold): %d verses, first card %.1f ms after the request, longest UI-thread stall %.1f "
                "ms\n",
                found, cold.firstFrameMs, cold.longestStallMs);
    std::printf("full search (warm): first card %.1f ms after the request, longest UI-thread stall %.1f ms\n",
                warm.firstFrameMs, warm.longestStallMs);

    QVariant listValue;
    QMetaObject::invokeMethod(root, "resultList", Q_RETURN_ARG(QVariant, listValue));
    auto *list = listValue.value<QQuickItem *>();
    if (!list) {
        std::fprintf(stderr, "the result list did not appear\n");
        return 1;
    }
    const QByteArray scrollName = "scroll (" + QByteArray::number(list->property("count").toInt()) + " rows listed)";
    printListScroll(scrollName.constData(), window, list, frameCount, step);

    const struct {
        const char16_t *text;
        const char *kind;
    } tokens[] = {{u"اله", "Root"}, {u"اله", "Root"}, {u"وَ", "Word"}, {u"مِن", "Lemma"}};
    // The search screens opened the corpus store already; the first page still reads its
    // pages from disk for the first time.
    bool first = true;
    for (const auto &token : tokens) {
        const QString text = QString::fromUtf16(token.text);
        const Shown opened = measureFirstFrame(
            window,
            [&] {
                QMetaObject::invokeMethod(root, "openToken", Q_ARG(QVariant, text),
                                          Q_ARG(QVariant, QString::fromLatin1(token.kind)));
            },
            [&] { return call(root, "tokenShown"); });
        QVariant count;
        QMetaObject::invokeMethod(root, "tokenCount", Q_RETURN_ARG(QVariant, count));
        std::printf("token page %s %s%s: %d verses, first frame %.1f ms, longest UI-thread stall %.1f ms\n", token.kind,
                    qPrintable(text), first ? " (cold)" : "", count.toInt(), opened.firstFrameMs,
                    opened.longestStallMs);
        first = false;
        QMetaObject::invokeMethod(root, "closeToken");
        waitUntil([] { return false; }, 300);
    }
    std::printf("memory: RSS %.1f MB, peak %.1f MB\n", double(statusKb("VmRSS:")) / 1024.0,
                double(statusKb("VmHWM:")) / 1024.0);
    return 0;
}
