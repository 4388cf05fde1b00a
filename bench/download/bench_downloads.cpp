// Downloads a folder of recitation-sized files from the built content server on 127.0.0.1
// as one batch, and prints the total time, the throughput, the longest wait between
// progress signals, and how much a download paused at about 40 % fetches again when it
// resumes.
//
//   build/bin/bench_downloads [--files 20] [--min-kb 1024] [--max-kb 3072] [--runs 3]

#include "platform/download/DownloadBatch.h"
#include "platform/download/DownloadManager.h"
#include "platform/download/DownloadTask.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Pumps this thread's event loop in slices of up to 5 ms, because the signals and handlers the
// callers wait on run here and a blocking wait would hold them up.
bool runUntil(const std::function<bool()> &done, int timeoutMs = 120000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Asks the condition once more, so a state reached in the last pass still counts as success
    // even if the deadline has passed.
    return done();
}

// The same seed gives the same bytes, so every start of the program serves identical files. Only
// whole 32-bit words are filled: for a size of 1027, 256 words cover 1024 bytes and the last three
// stay zero.
QByteArray noise(qint64 size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator random(seed);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// Owns the server process for as long as the object lives. In main it is declared after the served
// folder, so it is destroyed first and the process has ended before the folder is removed.
struct Server {
    QProcess process;
    QString base;

    bool start(const QString &root)
    {
        process.start(
            QStringLiteral(CONTENT_SERVER_BINARY),
            {QStringLiteral("--root"), root, QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--quiet")});
        if (!process.waitForStarted())
            return false;
        // Ends on a complete line or when the process exits. In the second case the line lacks the
        // prefix and the start is reported as failed.
        while (!process.canReadLine() && process.state() == QProcess::Running)
            process.waitForReadyRead();
        const QString line = QString::fromUtf8(process.readLine().trimmed());
        const QString prefix = QStringLiteral("listening on ");
        if (!line.startsWith(prefix))
            return false;
        // The address comes from the server's own output, since the port passed above is 0.
        // Callers append a slash and the file name to it.
        base = line.mid(prefix.size());
        return true;
    }
    ~Server()
    {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        // Waits again after a kill, so the QProcess is not destroyed while its child is still
        // running.
        process.waitForFinished();
    }
};

struct BatchRun {
    double seconds = 0;
    double megabytesPerSecond = 0;
    qint64 batchGapMs = 0; // longest wait between two progress signals of the batch
    qint64 taskGapMs = 0; // longest wait between two progress signals of one running download
    int completed = 0;
};

// Queues every URL in a manager of its own, listens to the batch and to each task, then runs the
// event loop until the batch finishes or the default two minutes are over.
BatchRun downloadBatch(const QList<QUrl> &urls, qint64 totalBytes, const QString &outDir)
{
    BatchRun run;
    DownloadManager manager;
    QElapsedTimer clock;
    clock.start();
    for (const QUrl &url : urls)
        manager.add(url, outDir);
    DownloadBatch *batch = manager.batch(urls);
    // Starts at zero like the clock, so the first gap is the wait from queueing to the first
    // signal.
    qint64 lastBatchSignal = 0;
    QObject::connect(batch, &DownloadBatch::progressChanged, batch, [&] {
        const qint64 now = clock.elapsed();
        run.batchGapMs = std::max(run.batchGapMs, now - lastBatchSignal);
        lastBatchSignal = now;
    });
    for (const QUrl &url : urls) {
        DownloadTask *task = manager.task(url);
        // -1 means the task has not started downloading. The value is shared because both handlers
        // need it after this loop pass has ended.
        auto last = std::make_shared<qint64>(-1);
        QObject::connect(task, &DownloadTask::statusChanged, task, [task, last, &clock] {
            // Measuring starts here, so time spent queued is left out: downloading from 500 ms
            // with progress at 620 and 700 gives gaps of 120 and 80, and 120 is kept.
            if (task->status() == DownloadTask::Status::Downloading)
                *last = clock.elapsed();
        });
        QObject::connect(task, &DownloadTask::progressChanged, task, [last, &clock, &run] {
            const qint64 now = clock.elapsed();
            if (*last >= 0)
                run.taskGapMs = std::max(run.taskGapMs, now - *last);
            *last = now;
        });
    }
    runUntil([batch] { return batch->isFinished(); });
    run.seconds = clock.nsecsElapsed() / 1e9;
    // Uses the planned size of the batch, so the figure describes a run only when all its files
    // completed.
    run.megabytesPerSecond = totalBytes / 1048576.0 / run.seconds;
    for (const QUrl &url : urls)
        run.completed += manager.task(url)->status() == DownloadTask::Status::Completed ? 1 : 0;
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption filesOption(QStringLiteral("files"), QStringLiteral("Files in the batch."),
                                         QStringLiteral("n"), QStringLiteral("20"));
    const QCommandLineOption minOption(QStringLiteral("min-kb"), QStringLiteral("Smallest file."), QStringLiteral("kb"),
                                       QStringLiteral("1024"));
    const QCommandLineOption maxOption(QStringLiteral("max-kb"), QStringLiteral("Largest file."), QStringLiteral("kb"),
                                       QStringLiteral("3072"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Batch runs."), QStringLiteral("n"),
                                        QStringLiteral("3"));
    parser.addOptions({filesOption, minOption, maxOption, runsOption});
    parser.process(app);
    // Text that is not a number parses as 0 and becomes 1. At least one file and one run are
    // needed by the largest-file search and the median below.
    const int files = std::max(1, parser.value(filesOption).toInt());
    const qint64 minBytes = parser.value(minOption).toLongLong() * 1024;
    // Keeps the range from turning negative: a minimum of 4096 with a maximum of 3072 makes every
    // file 4096 KB.
    const qint64 maxBytes = std::max(minBytes, parser.value(maxOption).toLongLong() * 1024);
    const int runs = std::max(1, parser.value(runsOption).toInt());

    QTemporaryDir root;
    QRandomGenerator sizes(2024);
    qint64 totalBytes = 0;
    QStringList names;
    for (int i = 1; i <= files; ++i) {
        // The upper bound is exclusive, so the added 1 lets the largest size occur. With equal
        // limits the draw is below 1 and truncates to 0.
        const qint64 size = minBytes + qint64(sizes.bounded(double(maxBytes - minBytes + 1)));
        const QString name = QStringLiteral("audio/%1.mp3").arg(i, 3, 10, QLatin1Char('0'));
        QDir().mkpath(QFileInfo(root.filePath(name)).absolutePath());
        QFile file(root.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(noise(size, quint32(i))) != size)
            return 1;
        names.append(name);
        totalBytes += size;
    }
    Server server;
    if (!server.start(root.path())) {
        std::fprintf(stderr, "the content server did not start\n");
        return 1;
    }
    QList<QUrl> urls;
    for (const QString &name : names)
        urls.append(QUrl(server.base + QLatin1Char('/') + name));

    std::printf("batch: %d files, %.1f MB, default limits (3 at once, progress every 100 ms)\n", files,
                totalBytes / 1048576.0);
    QList<double> seconds;
    for (int r = 1; r <= runs; ++r) {
        // A fresh folder for each run, so no run finds files left by the one before.
        QTemporaryDir out;
        const BatchRun run = downloadBatch(urls, totalBytes, out.path());
        seconds.append(run.seconds);
        std::printf("  run %d: %d/%d completed in %.3f s, %.1f MB/s; longest gap between progress signals: "
                    "batch %lld ms, one download %lld ms\n",
                    r, run.completed, files, run.seconds, run.megabytesPerSecond, run.batchGapMs, run.taskGapMs);
    }
    std::sort(seconds.begin(), seconds.end());
    // With three runs this is index 1, the middle one; with four it is index 2, the slower of the
    // middle two.
    const double median = seconds[seconds.size() / 2];
    std::printf("  median: %.3f s, %.1f MB/s\n", median, totalBytes / 1048576.0 / median);

    // Pause the largest file at about 40 %, resume, and count what the second run fetched.
    const auto largest = std::max_element(names.cbegin(), names.cend(), [&root](const QString &a, const QString &b) {
        return QFileInfo(root.filePath(a)).size() < QFileInfo(root.filePath(b)).size();
    });
    const qint64 size = QFileInfo(root.filePath(*largest)).size();
    QTemporaryDir out;
    DownloadManager manager(DownloadManager::Limits {.progressIntervalMs = 0});
    DownloadTask *task = manager.add(QUrl(server.base + QLatin1Char('/') + *largest), out.path());
    bool paused = false;
    QObject::connect(task, &DownloadTask::progressChanged, task, [&] {
        // The handler stays connected after the resume, when progress is still above 0.4, so the
        // flag limits it to one pause.
        if (!paused && task->progress() >= 0.4 && task->status() == DownloadTask::Status::Downloading) {
            paused = true;
            task->pause();
        }
    });
    // Also stops if the download finishes first, in which case there is nothing to resume and the
    // program returns 1.
    runUntil([&] { return paused || task->isFinished(); });
    if (!paused) {
        std::printf("interrupted: finished before the pause\n");
        return 1;
    }
    // Read before resuming, while the partial file still has the size it had at the pause.
    const qint64 kept = QFileInfo(task->partialPath()).size();
    task->resume();
    runUntil([task] { return task->isFinished(); });
    // Takes the resume offset off the received count: 3,000,000 received and resumed from
    // 1,200,000 means 1,800,000 fetched.
    const qint64 after = task->bytesReceived() - task->resumedFrom();
    // The status alone is not enough; the target must also have the size of the served file, and
    // the exit code follows from both.
    const bool whole = task->status() == DownloadTask::Status::Completed && QFileInfo(task->target()).size() == size;
    std::printf("interrupted: %s, %lld bytes; paused at %.1f %% with %lld bytes kept; after resuming fetched "
                "%lld bytes = %.1f %% of the file (resumed from %lld)%s\n",
                qPrintable(QFileInfo(*largest).fileName()), size, 100.0 * kept / size, kept, after,
                100.0 * after / size, task->resumedFrom(), whole ? "" : " -- NOT COMPLETE");
    return whole ? 0 : 1;
}
