// Frame timings of the library screens, which Google Benchmark cannot drive, with the
// app's state objects over a fresh profile whose bookmarks.db holds a big library (200
// folders: 190 collections, a few of them of several hundred verses, and 10 pins; 5,000
// verses in all):
//   - the library read again (reload → changed): the first read of the big file, then
//     after another program wrote a verse, with the Library on screen;
//   - the Library page made → the first frame with folder rows (cold: the first in the
//     process; then again); the pins tab chosen → the first frame with its rows;
//   - the biggest collection's page → the first frame with verse rows (cold, then again),
//     then scrolled one step per frame in the compact view, switched to the detailed one
//     and scrolled again: per-frame work and stalls;
//   - a verse added to a collection and taken out again with the verse list at 2:255 on
//     screen: the call → the first frame on which the verse card's folder marks changed,
//     the longest UI-thread stall around it and the time the store took to answer;
//   - memory: resident set size at the end and its peak.
//
// Run from the build's bin directory under X or Xvfb, with the software scene graph:
//   QT_QUICK_BACKEND=software xvfb-run -a bin/bench_library_frames [--frames 300]
//       [--step 60] [--repeats 20] [--size 1100x760]
#include "FrameHarness.h"
#include "model/BookmarkFolder.h"
#include "model/SuraAyah.h"
#include "provider/library/BookmarkProvider.h"
#include "repository/db/DbWorker.h"
#include "repository/user/BookmarkRepository.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJSValue>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QUuid>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <memory>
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
    property Item library: null
    property Item items: null
    property Item reader: null
    Component {
        id: libraryComponent
        Library { anchors.fill: parent }
    }
    Component {
        id: itemsComponent
        BookmarkItemsPage { anchors.fill: parent }
    }
    Component {
        id: readerComponent
        SuraReadingView { anchors.fill: parent }
    }
    function closeAll() {
        for (const page of [library, items, reader]) {
            if (page)
                page.destroy()
        }
        library = null
        items = null
        reader = null
    }
    function openLibrary() {
        closeAll()
        library = libraryComponent.createObject(window.contentItem)
    }
    function chooseTab(index) {
        library.chooseTab(index)
    }
    // The tab's list on screen with its first folder row drawn.
    function folderRowsShown(index) {
        if (!library || !BookmarkProvider.loaded)
            return false
        const l = index === 0 ? library.collections.list : library.pins.list
        const row = l.count > 0 ? l.itemAtIndex(0) : null
        return l.visible && row !== null && row.height > 0
    }
    function folderRows(index) {
        return library ? (index === 0 ? library.collections.folders.count : library.pins.folders.count) : 0
    }
    function openItems(folderId) {
        closeAll()
        items = itemsComponent.createObject(window.contentItem, { folderId: folderId })
    }
    function itemsList() {
        return items ? items.list : null
    }
    function verseRowsShown() {
        return items !== null && !items.verses.loading && items.list.count > 0 && items.list.itemAtIndex(0) !== null
    }
    function setCompact(compact) {
        BookmarkProvider.compactView = compact
    }
    // The first row drawn in the view asked for (the detailed one shows the verse's words).
    function detailedRowsShown() {
        const row = items ? items.list.itemAtIndex(0) : null
        return row !== null && !row.hideBody && row.wordsItem.visible && row.wordsItem.height > 0
    }
    function openReader(sura, ayah) {
        closeAll()
        reader = readerComponent.createObject(window.contentItem, { suraIndex: sura - 1, ayahIndex: ayah - 1 })
    }
    function verseCard(ayah) {
        const page = reader ? reader.currentPage : null
        if (!page || page.verses.loading)
            return null
        const l = page.listView
        for (let i = 0; i < l.count; ++i) {
            const entry = l.itemAtIndex(i)
            if (entry && entry.ayah === ayah)
                return entry
        }
        return null
    }
}
)";

constexpr int kPins = 10;
constexpr int kCollections = 190;
constexpr int kItems = 5000;
// The big collections; the other verses are spread evenly over the small ones.
constexpr int kBigCollections[] = {900, 700, 500, 300};
constexpr int kVerseCount = 6236;

bool call(QObject *root, const char *method, const QVariant &argument = {})
{
    QVariant value;
    if (argument.isValid())
        QMetaObject::invokeMethod(root, method, Q_RETURN_ARG(QVariant, value), Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(root, method, Q_RETURN_ARG(QVariant, value));
    return value.toBool() || value.value<QQuickItem *>() != nullptr;
}

QQuickItem *item(QObject *root, const char *method, const QVariant &argument = {})
{
    QVariant value;
    if (argument.isValid())
        QMetaObject::invokeMethod(root, method, Q_RETURN_ARG(QVariant, value), Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(root, method, Q_RETURN_ARG(QVariant, value));
    return value.value<QQuickItem *>();
}

int number(QObject *root, const char *method, const QVariant &argument)
{
    QVariant value;
    QMetaObject::invokeMethod(root, method, Q_RETURN_ARG(QVariant, value), Q_ARG(QVariant, argument));
    return value.toInt();
}

// The folders of a reader who has used the library for years: made over months, each
// verse kept at its own second, no verse twice in a folder.
QList<BookmarkFolder> bigLibrary()
{
    const qint64 start = 1'600'000'000;
    qint64 clock = start;
    QList<BookmarkFolder> folders;
    int left = kItems - kPins;
    for (const int size : kBigCollections)
        left -= size;
    const int small = kCollections - int(std::size(kBigCollections));
    for (int f = 0; f < kCollections + kPins; ++f) {
        const bool pin = f >= kCollections;
        BookmarkFolder folder;
        folder.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        folder.type = QLatin1String(pin ? BookmarkFolder::kPin : BookmarkFolder::kCollection);
        folder.title
            = pin ? QStringLiteral("Pin %1").arg(f - kCollections + 1) : QStringLiteral("Collection %1").arg(f + 1);
        folder.color = f % BookmarkFolder::kColorCount;
        folder.createdAt = start + qint64(f) * 86'400;
        folder.updatedAt = folder.createdAt;
        int size = 1;
        if (!pin) {
            const int s = f - int(std::size(kBigCollections));
            size = f < int(std::size(kBigCollections)) ? kBigCollections[f] : left / small + (s < left % small ? 1 : 0);
        }
        // A stride prime to 6,236 visits distinct verses all over the Quran.
        for (int k = 0; k < size; ++k) {
            BookmarkItem verse;
            verse.id = (f * 37 + k * 7) % kVerseCount + 1;
            verse.folderId = folder.id;
            verse.mode = 1 + k % 2;
            verse.createdAt = ++clock;
            verse.updatedAt = verse.createdAt;
            folder.items.append(verse);
        }
        folders.append(folder);
    }
    return folders;
}

// How many folder marks a verse card's "bookmarkMarks" holds.
int markCount(const QQuickItem *marks)
{
    if (!marks)
        return -1;
    const QVariant tags = marks->property("tags");
    if (tags.metaType() == QMetaType::fromType<QJSValue>())
        return tags.value<QJSValue>().property(QStringLiteral("length")).toInt();
    return int(tags.toList().size());
}

struct Delivered {
    double changedMs = -1;
    double frameMs = -1;
    double longestStallMs = 0;
};

// reload() → the library's changed, and the next swapped frame (when a window is given).
Delivered measureReload(BookmarkProvider &bookmarks, QQuickWindow *window)
{
    Delivered out;
    StallWatch stalls;
    QElapsedTimer clock;
    auto changed = QObject::connect(
        &bookmarks, &BookmarkProvider::changed, &bookmarks, [&] { out.changedMs = double(clock.nsecsElapsed()) / 1e6; },
        Qt::SingleShotConnection);
    QMetaObject::Connection swapped;
    if (window)
        swapped = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            if (out.changedMs >= 0 && out.frameMs < 0)
                out.frameMs = double(clock.nsecsElapsed()) / 1e6;
        });
    stalls.start();
    clock.start();
    bookmarks.reload();
    waitUntil([&] { return out.changedMs >= 0 && (!window || out.frameMs >= 0); }, 30000);
    waitUntil([] { return false; }, 200);
    out.longestStallMs = stalls.stopMs();
    QObject::disconnect(changed);
    QObject::disconnect(swapped);
    return out;
}

double maxOf(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

// From the list's top.
void printScroll(const char *what, QQuickWindow *window, QQuickItem *list, int frameCount, int step)
{
    list->setProperty("contentY", list->property("originY").toDouble());
    waitUntil([] { return false; }, 500);
    printListScroll(what, window, list, frameCount, step);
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
                                          QStringLiteral("n"), QStringLiteral("300"));
    const QCommandLineOption stepOption(QStringLiteral("step"), QStringLiteral("Pixels scrolled per frame."),
                                        QStringLiteral("px"), QStringLiteral("60"));
    const QCommandLineOption repeatsOption(QStringLiteral("repeats"),
                                           QStringLiteral("Times a verse is added and taken out."), QStringLiteral("n"),
                                           QStringLiteral("20"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Window size."), QStringLiteral("WxH"),
                                        QStringLiteral("1100x760"));
    parser.addOptions({framesOption, stepOption, repeatsOption, sizeOption});
    parser.addHelpOption();
    parser.process(app);
    const int frameCount = parser.value(framesOption).toInt();
    const int step = parser.value(stepOption).toInt();
    const int repeats = parser.value(repeatsOption).toInt();
    const QStringList size = parser.value(sizeOption).split(u'x');

    ReadingSession session(ReadingSession::Options {});
    BookmarkProvider &bookmarks = session.services->bookmarks();
    waitUntil([&] { return bookmarks.loaded(); }, 20000);

    // Written as another program (quran-cli importing a backup) would: its own connection,
    // one transaction.
    BookmarkRepository store(session.services->stores());
    QElapsedTimer seedClock;
    seedClock.start();
    const BookmarkRepository::MergeResult seeded = store.mergeFolders(bigLibrary());
    const double seedMs = double(seedClock.elapsed());
    seedClock.restart();
    const qsizetype storedFolders = store.getFolders().size();
    const double readMs = double(seedClock.nsecsElapsed()) / 1e6;
    std::printf("library: %d folders and %d verses written in %.0f ms; a read of all %lld folders %.1f ms\n",
                seeded.foldersAdded, seeded.itemsAdded, seedMs, qlonglong(storedFolders), readMs);

    const Delivered first = measureReload(bookmarks, nullptr);
    std::printf("reload (the big file, first read): changed after %.1f ms, longest UI-thread stall %.1f ms\n",
                first.changedMs, first.longestStallMs);

    // The biggest collection, and a small one that does not hold 2:255 for the adds.
    const int verse = SuraAyah(2, 255).toId();
    QString biggest;
    qsizetype biggestSize = 0;
    QString target;
    qsizetype verses = 0;
    for (const BookmarkFolder &folder : bookmarks.folders()) {
        verses += folder.items.size();
        if (!folder.isCollection())
            continue;
        if (folder.items.size() > biggestSize) {
            biggest = folder.id;
            biggestSize = folder.items.size();
        }
        if (target.isEmpty() && folder.items.size() < 50 && !folder.containsVerse(verse))
            target = folder.id;
    }
    if (biggest.isEmpty() || target.isEmpty()) {
        std::fprintf(stderr, "the library was not seeded (%lld folders)\n", qlonglong(bookmarks.folderCount()));
        return 1;
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.loadData(kHost);
    if (engine.rootObjects().isEmpty())
        return 1;
    QObject *root = engine.rootObjects().constFirst();
    auto *window = qobject_cast<QQuickWindow *>(root);
    window->resize(size.value(0).toInt(), size.value(1).toInt());
    waitUntil([&] { return window->isExposed(); }, 5000);
    waitUntil([] { return false; }, 500);
    std::printf("%d folders, %lld verses kept, window %dx%d, backend %s\n", bookmarks.folderCount(), qlonglong(verses),
                window->width(), window->height(), qPrintable(qEnvironmentVariable("QT_QUICK_BACKEND")));

    // --- the Library page
    // The first one also makes the page's types for the first time in the process.
    for (const bool cold : {true, false}) {
        QMetaObject::invokeMethod(root, "closeAll");
        waitUntil([] { return false; }, 300);
        const Shown library = measureFirstFrame(
            window, [&] { QMetaObject::invokeMethod(root, "openLibrary"); },
            [&] { return call(root, "folderRowsShown", 0); });
        std::printf("Library page%s: %d collection rows, first frame %.1f ms, longest UI-thread stall %.1f ms\n",
                    cold ? " (cold)" : "", number(root, "folderRows", 0), library.firstFrameMs, library.longestStallMs);
    }
    const Shown pins = measureFirstFrame(
        window, [&] { QMetaObject::invokeMethod(root, "chooseTab", Q_ARG(QVariant, 1)); },
        [&] { return call(root, "folderRowsShown", 1); });
    std::printf("pins tab: %d pin rows, first frame %.1f ms, longest UI-thread stall %.1f ms\n",
                number(root, "folderRows", 1), pins.firstFrameMs, pins.longestStallMs);
    QMetaObject::invokeMethod(root, "chooseTab", Q_ARG(QVariant, 0));
    waitUntil([] { return false; }, 300);

    // What another program wrote shows when the file is read again: a verse in, then out.
    std::vector<double> changedTimes;
    std::vector<double> frameTimes;
    std::vector<double> reloadStalls;
    for (int i = 0; i < 10; ++i) {
        BookmarkItem outside = BookmarkItem::fromSuraAyah(3, 7, 1'700'000'000 + i);
        outside.folderId = target;
        if (i % 2 == 1)
            outside.isDeleted = outside.updatedAt;
        (void)store.addBookmarkItem(outside, false);
        const Delivered again = measureReload(bookmarks, window);
        changedTimes.push_back(again.changedMs);
        frameTimes.push_back(again.frameMs);
        reloadStalls.push_back(again.longestStallMs);
    }
    std::printf("reload with the Library on screen, after an outside write (%zu runs): changed p50 %.1f ms, max %.1f "
                "ms; next frame p50 %.1f ms, max %.1f ms; longest UI-thread stall p50 %.1f ms, max %.1f ms\n",
                changedTimes.size(), percentile(changedTimes, 0.5), maxOf(changedTimes), percentile(frameTimes, 0.5),
                maxOf(frameTimes), percentile(reloadStalls, 0.5), maxOf(reloadStalls));

    // --- the biggest collection's page
    bookmarks.setCompactView(true);
    // The first verses read in the process also copy the translation and the word stores
    // into the fresh profile; the second open is what a reader meets every day.
    for (const bool cold : {true, false}) {
        QMetaObject::invokeMethod(root, "closeAll");
        waitUntil([] { return false; }, 300);
        const Shown page = measureFirstFrame(
            window, [&] { QMetaObject::invokeMethod(root, "openItems", Q_ARG(QVariant, biggest)); },
            [&] { return call(root, "verseRowsShown"); });
        std::printf("collection page (%lld verses, compact view%s): first frame with verse rows %.1f ms, longest "
                    "UI-thread stall %.1f ms\n",
                    qlonglong(biggestSize), cold ? ", cold" : "", page.firstFrameMs, page.longestStallMs);
    }
    // The rest of the list is read in chunks meanwhile.
    waitUntil([] { return false; }, 700);
    QQuickItem *list = item(root, "itemsList");
    if (!list)
        return 1;
    printScroll("scroll of the collection (compact)", window, list, frameCount, step);
    list->setProperty("contentY", list->property("originY").toDouble());
    waitUntil([] { return false; }, 300);
    const Shown detailed = measureFirstFrame(
        window, [&] { QMetaObject::invokeMethod(root, "setCompact", Q_ARG(QVariant, false)); },
        [&] { return call(root, "detailedRowsShown"); });
    std::printf("detailed view chosen: first frame with verse cards %.1f ms, longest UI-thread stall %.1f ms\n",
                detailed.firstFrameMs, detailed.longestStallMs);
    printScroll("scroll of the collection (detailed)", window, list, frameCount, step);
    QMetaObject::invokeMethod(root, "setCompact", Q_ARG(QVariant, true));

    // --- a verse into a collection and out again, under the reader's eyes
    const Shown reader = measureFirstFrame(
        window, [&] { QMetaObject::invokeMethod(root, "openReader", Q_ARG(QVariant, 2), Q_ARG(QVariant, 255)); },
        [&] { return call(root, "verseCard", 255); });
    std::printf("verse list at 2:255 (it opens with a 1 s scroll to the verse): first frame with its card %.1f ms, "
                "longest UI-thread stall %.1f ms\n",
                reader.firstFrameMs, reader.longestStallMs);
    // The open scroll ends first: the marks are watched on a card at rest.
    waitUntil([] { return false; }, 1500);
    QQuickItem *card = item(root, "verseCard", 255);
    QPointer<QQuickItem> marks = card ? card->findChild<QQuickItem *>(QStringLiteral("bookmarkMarks")) : nullptr;
    if (!marks) {
        std::fprintf(stderr, "the card of 2:255 or its folder marks did not appear\n");
        return 1;
    }
    struct Spread {
        std::vector<double> frame;
        std::vector<double> stall;
        std::vector<double> stored;
        std::vector<double> work;
        int onFirstFrame = 0;
        int changes = 0;
        int missed = 0;
    } added, removed;
    // Connected before the check below, so that it has timed a frame when the check sees it.
    FrameWatch work(window);
    for (int i = 0; i < repeats * 2; ++i) {
        const bool add = i % 2 == 0;
        Spread &spread = add ? added : removed;
        const int before = markCount(marks);
        double frame = -1;
        StallWatch stalls;
        QElapsedTimer clock;
        int swaps = 0;
        auto swapped = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            ++swaps;
            if (frame >= 0 || markCount(marks) == before)
                return;
            frame = double(clock.nsecsElapsed()) / 1e6;
            spread.onFirstFrame += swaps == 1 ? 1 : 0;
            if (!work.frames().empty())
                spread.work.push_back(work.frames().back());
        });
        auto changed
            = QObject::connect(&bookmarks, &BookmarkProvider::changed, &bookmarks, [&spread] { ++spread.changes; });
        work.reset();
        stalls.start();
        clock.start();
        bookmarks.setVerseInFolder(2, 255, target, add, 1);
        // Jobs run in order and their answers come back in order: once this one's has
        // arrived, the write's read back has been taken in too.
        auto stored = std::make_shared<double>(-1);
        session.services->worker().run([] {}).then(window,
                                                   [stored, clock] { *stored = double(clock.nsecsElapsed()) / 1e6; });
        waitUntil([&] { return frame >= 0 && *stored >= 0; }, 10000);
        waitUntil([] { return false; }, 150);
        spread.stall.push_back(stalls.stopMs());
        QObject::disconnect(swapped);
        QObject::disconnect(changed);
        if (frame < 0)
            ++spread.missed;
        else
            spread.frame.push_back(frame);
        spread.stored.push_back(*stored);
    }
    for (const bool add : {true, false}) {
        const Spread &spread = add ? added : removed;
        std::printf(
            "verse %s a collection (%d runs%s): the card's marks redrawn after p50 %.1f ms, p95 %.1f ms, max "
            "%.1f ms, on the first frame after the call in %d of %d, that frame's work p50 %.2f ms, max %.2f ms; "
            "longest UI-thread stall p50 %.1f ms, max %.1f ms; stored and read back after p50 %.1f ms, max "
            "%.1f ms; changed %.1f times a run\n",
            add ? "added to" : "taken out of", repeats,
            spread.missed > 0 ? qPrintable(QStringLiteral(", %1 never shown").arg(spread.missed)) : "",
            percentile(spread.frame, 0.5), percentile(spread.frame, 0.95), maxOf(spread.frame), spread.onFirstFrame,
            repeats, percentile(spread.work, 0.5), maxOf(spread.work), percentile(spread.stall, 0.5),
            maxOf(spread.stall), percentile(spread.stored, 0.5), maxOf(spread.stored),
            double(spread.changes) / std::max(1, repeats));
    }

    std::printf("memory: RSS %.1f MB, peak %.1f MB\n", double(statusKb("VmRSS:")) / 1024.0,
                double(statusKb("VmHWM:")) / 1024.0);
    return 0;
}
