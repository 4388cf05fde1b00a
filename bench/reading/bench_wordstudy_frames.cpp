// Frame timings of the word study, which Google Benchmark cannot drive, with the app's
// state objects over a fresh profile:
//   - a tapped word: the word sheet asked for → the first frame showing the word's page
//     (cold: the first sheet of the process; then warm, for other words);
//   - the detail page of a word → its first frame with the word's card;
//   - the places of the root اله and of the lemma مِن asked for on the detail page →
//     the first frame with the summary and the form rows;
//   - the biggest form (ٱللَّه, some 2,700 places) opened → the first frame with its
//     place rows, then scrolled one step per frame: per-frame work and stalls, and how
//     many rows the list had built (its rows are made as they scroll into view).
//
// Run from the build's bin directory under X or Xvfb, with the software scene graph:
//   QT_QUICK_BACKEND=software xvfb-run -a bin/bench_wordstudy_frames [--frames 600]
#include "FrameHarness.h"
#include "model/SuraAyah.h"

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
    property var sheet: null
    property var detail: null
    Component {
        id: sheetComponent
        CorpusModal { }
    }
    Component {
        id: detailComponent
        CorpusDetailPage { anchors.fill: parent }
    }
    function openSheet(sura, ayah, word, words) {
        if (!sheet)
            sheet = sheetComponent.createObject(window.contentItem)
        sheet.close()
        sheet.openFor(sura, ayah, word, words)
    }
    // The sheet on screen with the word's page, as it rises (its rise is not waited for).
    function sheetShown(word) {
        return sheet !== null && sheet.visible && sheet.pager.currentItem !== null
            && sheet.wordsState.currentIndex === word - 1 && sheet.pager.currentIndex === word - 1
    }
    function openDetail(sura, ayah, index, words) {
        if (sheet)
            sheet.close()
        if (detail)
            detail.destroy()
        detail = detailComponent.createObject(window.contentItem, { sura: sura, ayah: ayah, words: words, startIndex: index })
    }
    function body() {
        return detail && detail.pager.currentItem ? detail.pager.currentItem : null
    }
    function detailShown() {
        return body() !== null
    }
    function explore(key, isRoot) {
        body().analysis.load(key, isRoot)
    }
    // The summary and the meanings show; the form rows follow below them.
    function placesShown(key) {
        const b = body()
        return b !== null && b.analysis.keyText === key && !b.analysis.loading && b.list.list.count > 0
            && b.list.list.headerItem !== null && b.list.list.headerItem.height > 0
    }
    function showSecondForm() {
        list().positionViewAtIndex(1, ListView.Beginning)
    }
    function openSecondForm() {
        body().analysis.toggle(1)
    }
    function list() {
        return body().list.list
    }
    function placeRowsShown() {
        const l = list()
        return l.count > 3 && l.itemAtIndex(2) !== null
    }
    function formCount() {
        return body().analysis.formCount
    }
    function total() {
        return body().analysis.total
    }
}
)";

bool call(QObject *root, const char *method, const QVariant &argument = {})
{
    QVariant value;
    if (argument.isValid())
        QMetaObject::invokeMethod(root, method, Q_RETURN_ARG(QVariant, value), Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(root, method, Q_RETURN_ARG(QVariant, value));
    return value.toBool();
}

int number(QObject *root, const char *method)
{
    QVariant value;
    QMetaObject::invokeMethod(root, method, Q_RETURN_ARG(QVariant, value));
    return value.toInt();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption framesOption(QStringLiteral("frames"), QStringLiteral("Frames scrolled."),
                                          QStringLiteral("n"), QStringLiteral("600"));
    const QCommandLineOption stepOption(QStringLiteral("step"), QStringLiteral("Pixels scrolled per frame."),
                                        QStringLiteral("px"), QStringLiteral("60"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Window size."), QStringLiteral("WxH"),
                                        QStringLiteral("1100x760"));
    parser.addOptions({framesOption, stepOption, sizeOption});
    parser.addHelpOption();
    parser.process(app);
    const int frameCount = parser.value(framesOption).toInt();
    const int step = parser.value(stepOption).toInt();
    const QStringList size = parser.value(sizeOption).split(u'x');

    ReadingSession session(ReadingSession::Options {});
    DataProvider &data = session.services->data();
    // The verse's words as the verse list hands them to the sheet.
    auto verse = data.readVerses({SuraAyah(2, 255).toId()});
    waitUntil([&] { return verse.isFinished(); }, 20000);
    const QStringList words = verse.result().verses.value(0).text.split(u' ', Qt::SkipEmptyParts);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.loadData(kHost);
    if (engine.rootObjects().isEmpty())
        return 1;
    QObject *root = engine.rootObjects().constFirst();
    auto *window = qobject_cast<QQuickWindow *>(root);
    window->resize(size.value(0).toInt(), size.value(1).toInt());
    waitUntil([&] { return window->isExposed(); }, 5000);
    // As a verse list does when its cards appear: the corpus opens before the first tap.
    data.prepareWordStudy();
    waitUntil([] { return false; }, 1500);
    std::printf("verse 2:255 (%lld words), window %dx%d, backend %s\n", qlonglong(words.size()), window->width(),
                window->height(), qPrintable(qEnvironmentVariable("QT_QUICK_BACKEND")));

    bool first = true;
    for (int word : {3, 9, 37, 1}) {
        const Shown sheet = measureFirstFrame(
            window,
            [&] {
                QMetaObject::invokeMethod(root, "openSheet", Q_ARG(QVariant, 2), Q_ARG(QVariant, 255),
                                          Q_ARG(QVariant, word), Q_ARG(QVariant, words));
            },
            [&] { return call(root, "sheetShown", word); });
        std::printf("word sheet 2:255:%d%s: first frame %.1f ms, longest UI-thread stall %.1f ms\n", word,
                    first ? " (cold)" : "", sheet.firstFrameMs, sheet.longestStallMs);
        first = false;
    }

    const Shown detail = measureFirstFrame(
        window,
        [&] {
            QMetaObject::invokeMethod(root, "openDetail", Q_ARG(QVariant, 2), Q_ARG(QVariant, 255), Q_ARG(QVariant, 0),
                                      Q_ARG(QVariant, words));
        },
        [&] { return call(root, "detailShown"); });
    std::printf("detail page 2:255:1: first frame %.1f ms, longest UI-thread stall %.1f ms\n", detail.firstFrameMs,
                detail.longestStallMs);

    const struct {
        const char16_t *key;
        bool isRoot;
    } keys[] = {{u"مِن", false}, {u"اله", true}};
    for (const auto &key : keys) {
        const QString text = QString::fromUtf16(key.key);
        const Shown places = measureFirstFrame(
            window,
            [&] { QMetaObject::invokeMethod(root, "explore", Q_ARG(QVariant, text), Q_ARG(QVariant, key.isRoot)); },
            [&] { return call(root, "placesShown", text); });
        std::printf("places of the %s %s: %d in %d forms, first frame %.1f ms, longest UI-thread stall %.1f ms\n",
                    key.isRoot ? "root" : "lemma", qPrintable(text), number(root, "total"), number(root, "formCount"),
                    places.firstFrameMs, places.longestStallMs);
    }

    // The root's forms are listed by first appearance: إِلَٰه, then ٱللَّه with some 2,700
    // places. Open ٱللَّه and scroll through its rows.
    QMetaObject::invokeMethod(root, "showSecondForm");
    waitUntil([] { return false; }, 300);
    const Shown rows = measureFirstFrame(
        window, [&] { QMetaObject::invokeMethod(root, "openSecondForm"); },
        [&] { return call(root, "placeRowsShown"); });
    QVariant listValue;
    QMetaObject::invokeMethod(root, "list", Q_RETURN_ARG(QVariant, listValue));
    auto *list = listValue.value<QQuickItem *>();
    std::printf("a form opened: %d rows listed, first frame with its places %.1f ms, longest UI-thread stall %.1f ms\n",
                list ? list->property("count").toInt() : 0, rows.firstFrameMs, rows.longestStallMs);
    if (!list)
        return 1;
    printListScroll("scroll of the places", window, list, frameCount, step);
    std::printf("memory: RSS %.1f MB, peak %.1f MB\n", double(statusKb("VmRSS:")) / 1024.0,
                double(statusKb("VmHWM:")) / 1024.0);
    return 0;
}
