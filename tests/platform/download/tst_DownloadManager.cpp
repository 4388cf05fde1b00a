/*
 * Runs real downloads against local servers and checks the bytes on disk, the task states, the
 * batches and the requests the servers saw. A manager turns an address and a target into a task,
 * tasks write to a partial file beside the target, and batches gather tasks by address. A separate
 * server process covers ordinary files and resuming, while in-process servers supply the faults,
 * held answers and redirects. Work is asynchronous, so tests wait for a state before they read
 * results, and connect to signals before they wait.
 */
#include "platform/download/DownloadBatch.h"
#include "platform/download/DownloadManager.h"
#include "platform/download/DownloadTask.h"

#include "ScriptedHttpServer.h"
#include "support/HttpTestServer.h"
#include "support/PrintQString.h"
#include "support/ServerProcess.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using Status = DownloadTask::Status;
using namespace Qt::StringLiterals;

// Readable strings after a failed expectation's <<.
inline std::ostream &operator<<(std::ostream &out, const QString &text)
{
    return out << text.toStdString();
}

namespace {

// Bytes that differ from file to file and from offset to offset, so a piece written twice
// or at the wrong place shows.
QByteArray content(qint64 size, quint32 seed)
{
    // Left uninitialised because the loop sets each byte. A fixed seed makes the content
    // repeatable: the same size and seed give the same bytes on every run.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(random.generate() & 0xff);
    return bytes;
}

// The assertions return from this helper alone. The calling test records the failure but carries
// on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so comparing it with a non-empty body fails
    // without a separate check for existence.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool waitFinished(const DownloadTask *task)
{
    // Finished covers failure and cancellation too, so callers check the status separately.
    return waitFor([task] { return task->isFinished(); });
}

// The files a folder holds, partials and validators included.
QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The built content server over a temporary root the test fills.
class FileHost
{
public:
    bool start() { return m_root.isValid() && m_server.start({QStringLiteral("--root"), m_root.path()}); }
    // May be called while the server is running: the tests add their files after SetUp has started
    // it.
    QUrl put(const QString &path, const QByteArray &bytes)
    {
        writeFile(m_root.filePath(path), bytes);
        return QUrl(m_server.base() + QLatin1Char('/') + path);
    }
    // Its log: one line per request, "GET /path STATUS BYTES bytes ...".
    QString stop() { return QString::fromUtf8(m_server.stop()); }

private:
    // Declared before the server, so it is destroyed after it and the folder outlives the process
    // that serves from it.
    QTemporaryDir m_root;
    ServerProcess m_server;
};

class DownloadManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on the
        // folder and the host.
        ASSERT_TRUE(out.isValid());
        ASSERT_TRUE(host.start());
    }

    QTemporaryDir out;
    FileHost host;
};

} // namespace

TEST_F(DownloadManagerTest, BatchOfFilesArrivesWholeIntoTheFolder)
{
    QList<QUrl> urls;
    QList<QByteArray> bodies;
    for (int i = 0; i < 7; ++i) {
        // Sizes run from 40,000 to 1,060,000 bytes and each file has its own seed, so bodies that
        // got swapped or cut short would not match.
        bodies.append(content(40'000 + i * 170'000, i + 1));
        urls.append(
            host.put(QStringLiteral("audio/reciter/%1.mp3").arg(i + 1, 3, 10, QLatin1Char('0')), bodies.last()));
    }
    DownloadManager manager;
    for (const QUrl &url : urls)
        manager.add(url, out.path()); // a folder: each keeps its own name
    DownloadBatch *batch = manager.batch(urls);
    QList<double> seen;
    // Connected before the first wait, so that early progress is recorded too.
    QObject::connect(batch, &DownloadBatch::progressChanged, batch, [&] { seen.append(batch->progress()); });
    QFuture<QList<DownloadTask *>> ended = manager.waitForBatch(urls);

    ASSERT_TRUE(waitFor([&] { return batch->isFinished(); }));
    // The future is awaited apart from the batch's own flag, because QFuture::result() below
    // blocks until there is a result.
    ASSERT_TRUE(waitFor([&] { return ended.isFinished(); }));
    EXPECT_DOUBLE_EQ(batch->progress(), 1.0);
    // Equal neighbours pass; only a drop fails.
    EXPECT_TRUE(std::is_sorted(seen.cbegin(), seen.cend())) << "a progress bar must not go back";
    EXPECT_GE(seen.size(), 2);
    const QList<DownloadTask *> tasks = ended.result();
    // The result holds one task per address in the order asked, which is what lets the loop pair
    // them by index. A wrong count must stop the test before that.
    ASSERT_EQ(tasks.size(), urls.size());
    for (int i = 0; i < urls.size(); ++i) {
        SCOPED_TRACE(urls[i].toString().toStdString());
        ASSERT_NE(tasks[i], nullptr);
        EXPECT_EQ(tasks[i]->status(), Status::Completed) << tasks[i]->errorString();
        EXPECT_EQ(tasks[i]->url(), urls[i]);
        EXPECT_EQ(tasks[i]->target(), QDir(out.path()).filePath(urls[i].fileName()));
        EXPECT_EQ(tasks[i]->bytesTotal(), bodies[i].size());
        EXPECT_DOUBLE_EQ(tasks[i]->progress(), 1.0);
        EXPECT_EQ(readFile(tasks[i]->target()), bodies[i]);
    }
    // Nothing but the files themselves: no partial or validator left behind.
    EXPECT_EQ(filesIn(out.path()).size(), urls.size()) << filesIn(out.path()).join(u' ');
}

TEST_F(DownloadManagerTest, EqualUrlsShareATaskUntilItHasEnded)
{
    const QByteArray body = content(300'000, 7);
    const QUrl url = host.put(QStringLiteral("translations/en.zip"), body);
    DownloadManager manager;
    DownloadTask *first = manager.add(url, out.filePath(QStringLiteral("a.zip")));
    // The second request joins the running task, and its own target is ignored: b.zip must not
    // appear.
    DownloadTask *again = manager.add(QUrl(url.toString()), out.filePath(QStringLiteral("b.zip")));
    EXPECT_EQ(again, first);
    EXPECT_EQ(manager.task(url), first);
    ASSERT_TRUE(waitFinished(first));
    EXPECT_EQ(first->status(), Status::Completed);
    EXPECT_FALSE(QFileInfo::exists(out.filePath(QStringLiteral("b.zip"))));

    // An ended task is not handed out again: the file is fetched anew.
    const QFuture<Status> firstEnd = first->whenFinished();
    EXPECT_TRUE(firstEnd.isFinished()) << "an ended task's future is ready at once";
    EXPECT_EQ(firstEnd.result(), Status::Completed);
    DownloadTask *fresh = manager.add(url, out.filePath(QStringLiteral("b.zip")));
    // The old task is still used here after its end; the manager's lookup by address now gives the
    // new one.
    EXPECT_NE(fresh, first);
    EXPECT_EQ(manager.task(url), fresh);
    QFuture<Status> freshEnd = fresh->whenFinished();
    ASSERT_TRUE(waitFor([&] { return freshEnd.isFinished(); }));
    EXPECT_EQ(freshEnd.result(), Status::Completed);
    EXPECT_EQ(readFile(out.filePath(QStringLiteral("b.zip"))), body);
    // An address that was never added gives a null pointer, so callers of task() have to check it.
    EXPECT_EQ(manager.task(QUrl(QStringLiteral("http://127.0.0.1:1/unknown"))), nullptr);
}

TEST_F(DownloadManagerTest, BatchesSharingADownloadBothEnd)
{
    const QUrl shared = host.put(QStringLiteral("shared.zip"), content(200'000, 3));
    const QUrl own = host.put(QStringLiteral("own.mp3"), content(1000, 4));
    DownloadManager manager;
    manager.add(shared, out.filePath(QStringLiteral("shared.zip")));
    manager.add(own, out.filePath(QStringLiteral("own.mp3")));
    // A request replaced while it downloads still waits on the archive its successor needs.
    const QFuture<QList<DownloadTask *>> older = manager.waitForBatch({shared, own});
    // Both waits depend on the same running task. Its end has to complete each of them, and the
    // later call must not replace the earlier one.
    const QFuture<QList<DownloadTask *>> newer = manager.waitForBatch({shared});
    ASSERT_TRUE(waitFor([&] { return older.isFinished() && newer.isFinished(); }));
    ASSERT_EQ(newer.result().size(), 1);
    EXPECT_EQ(newer.result().first()->status(), Status::Completed);
}

TEST_F(DownloadManagerTest, AFolderTargetNeedsAFileNameInTheAddress)
{
    DownloadManager manager;
    // The path ends in a slash, so there is no last part to name the file by. The task is still
    // returned, and the error is reported through its status, not by a null pointer.
    DownloadTask *task = manager.add(QUrl(QStringLiteral("http://127.0.0.1:1/files/")), out.path());
    ASSERT_TRUE(waitFinished(task));
    EXPECT_EQ(task->status(), Status::Failed);
    EXPECT_TRUE(task->errorString().contains(QStringLiteral("no file"))) << task->errorString();
    EXPECT_TRUE(filesIn(out.path()).isEmpty());
}

namespace {
struct ResumeCase {
    const char *name;
    qint64 size;
    // The partial on disk before the download starts.
    std::function<QByteArray(const QByteArray &body)> partial;
    // The offset the finished file was continued from, or 0 when it was fetched whole.
    qint64 resumedFrom;
    // What the server's log shows for the request the file came with.
    const char *served;
};
} // namespace

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DownloadResumeTest : public DownloadManagerTest, public ::testing::WithParamInterface<ResumeCase>
{
};

TEST_P(DownloadResumeTest, PartialOnDiskIsContinued)
{
    const ResumeCase &c = GetParam();
    const QByteArray body = content(c.size, 11);
    const QUrl url = host.put(QStringLiteral("audio/002.mp3"), body);
    const QString target = out.filePath(QStringLiteral("002.mp3"));
    // The partial is found by its name alone, the target plus ".partial". No validator file lies
    // beside it, and a resume must work without one.
    writeFile(target + QStringLiteral(".partial"), c.partial(body));

    DownloadManager manager;
    DownloadTask *task = manager.add(url, target);
    ASSERT_TRUE(waitFinished(task));
    EXPECT_EQ(task->status(), Status::Completed) << task->errorString();
    EXPECT_EQ(task->resumedFrom(), c.resumedFrom);
    // Bytes that were already on disk count as received, so this is the full size even after a
    // resume.
    EXPECT_EQ(task->bytesReceived(), c.size);
    EXPECT_EQ(readFile(target), body) << "the finished file must be byte-identical";
    EXPECT_EQ(filesIn(out.path()), QStringList {QStringLiteral("002.mp3")});
    // Stopping the server is what yields the log, so this comes after the download has ended.
    const QString log = host.stop();
    EXPECT_TRUE(log.contains(QLatin1String(c.served))) << log;
}

// The served size is what the partial lacks: 900,000 - 300,000 = 600,000, and 50,000 - 49,999 = 1.
// A partial as long as the file leaves nothing to ask for, and it too ends in a full fetch with an
// offset of 0.
INSTANTIATE_TEST_SUITE_P(
    Partials, DownloadResumeTest,
    ::testing::Values(ResumeCase {"first_third", 900'000, [](const QByteArray &b) { return b.left(300'000); }, 300'000,
                                  "/audio/002.mp3 206 600000 bytes"},
                      ResumeCase {"all_but_one_byte", 50'000, [](const QByteArray &b) { return b.left(49'999); },
                                  49'999, "/audio/002.mp3 206 1 bytes"},
                      // Longer than the file now on the server: 416, then the whole file afresh.
                      ResumeCase {"longer_than_the_file", 50'000, [](const QByteArray &b) { return b + b; }, 0,
                                  "/audio/002.mp3 200 50000 bytes"},
                      ResumeCase {"already_whole", 50'000, [](const QByteArray &b) { return b; }, 0,
                                  "/audio/002.mp3 200 50000 bytes"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DownloadManagerTest, PausedDownloadResumesWhereItStopped)
{
    // 24 MiB, so that the first progress signal comes long before the end and the pause falls
    // inside the body.
    const QByteArray body = content(24 * 1024 * 1024, 5);
    const QUrl url = host.put(QStringLiteral("big.bin"), body);
    const QString target = out.filePath(QStringLiteral("big.bin"));
    // Every arrival signalled, so the pause comes with the first bytes.
    DownloadManager manager(DownloadManager::Limits {.progressIntervalMs = 0});
    DownloadTask *task = manager.add(url, target);
    bool paused = false;
    QObject::connect(task, &DownloadTask::progressChanged, task, [&] {
        // The flag keeps the pause to a single call, since the signal goes on firing after the
        // resume.
        if (!paused && task->bytesReceived() > 0) {
            paused = true;
            task->pause();
        }
    });
    ASSERT_TRUE(waitFor([&] { return paused; }));
    ASSERT_EQ(task->status(), Status::Paused);
    // Measured on disk, not taken from the task's counter, because the resume has to start from
    // what was really written.
    const qint64 kept = QFileInfo(task->partialPath()).size();
    ASSERT_GT(kept, 0);
    ASSERT_LT(kept, body.size()) << "the file arrived whole before the pause";
    // The partial must be an exact prefix of the body; a gap or a lost tail would end up inside
    // the finished file.
    EXPECT_EQ(readFile(task->partialPath()), body.left(kept));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(task->isFinished());
    // A pause is not an end: the future stays open and completes after the resume.
    EXPECT_FALSE(task->whenFinished().isFinished());

    task->resume();
    ASSERT_TRUE(waitFinished(task));
    EXPECT_EQ(task->status(), Status::Completed) << task->errorString();
    EXPECT_EQ(task->resumedFrom(), kept);
    EXPECT_EQ(readFile(target), body);
    EXPECT_EQ(filesIn(out.path()), QStringList {QStringLiteral("big.bin")});
    // The second request must fetch just the remainder. Its size depends on where the pause fell,
    // so it is computed from the kept bytes.
    EXPECT_TRUE(host.stop().contains(QStringLiteral("/big.bin 206 %1 bytes").arg(body.size() - kept)));
}

TEST_F(DownloadManagerTest, CancellingABatchLeavesNoFile)
{
    QList<QUrl> urls;
    for (int i = 0; i < 5; ++i)
        urls.append(host.put(QStringLiteral("db/%1.db").arg(i), content(8 * 1024 * 1024, 20 + i)));
    // With two slots for five files, the cancel meets tasks that are running and tasks that still
    // wait in the queue.
    DownloadManager manager(DownloadManager::Limits {.maxConcurrent = 2, .progressIntervalMs = 0});
    for (const QUrl &url : urls)
        manager.add(url, out.path());
    DownloadBatch *batch = manager.batch(urls);
    bool cancelled = false;
    for (const QUrl &url : urls) {
        QObject::connect(manager.task(url), &DownloadTask::progressChanged, batch, [&] {
            // Any task's signal can run this, but it acts once, when the first file has bytes on
            // disk or on the way. The batch is cancelled from inside a task's own signal, so the
            // manager has to cope with that re-entry.
            if (!cancelled && manager.task(urls[0])->bytesReceived() > 0) {
                cancelled = true;
                manager.cancelBatch(urls);
            }
        });
    }
    QFuture<QList<DownloadTask *>> ended = manager.waitForBatch(urls);
    ASSERT_TRUE(waitFor([&] { return ended.isFinished(); }));
    // Shows that the batch ended through the cancel and not by finishing first.
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(batch->isFinished());
    for (DownloadTask *task : ended.result())
        EXPECT_EQ(task->status(), Status::Cancelled) << task->url().toString();
    // Let any late answer arrive: it must not bring a file back.
    waitFor([] { return false; }, 200);
    EXPECT_TRUE(filesIn(out.path()).isEmpty()) << filesIn(out.path()).join(u' ');
}

TEST_F(DownloadManagerTest, EachEndIsLoggedOnceWithoutHeaders)
{
    // Static because the message handler is a plain function pointer: its lambda can capture
    // nothing. The list outlives the test, so it is cleared for a repeated run.
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &message) {
              // Messages of other categories are ignored, or an unrelated Qt warning would upset
              // the count.
              if (QLatin1String(context.category) == QLatin1String("quran.download"))
                  lines.append(message);
          });
    const QByteArray body = content(70'000, 3);
    const QUrl url = host.put(QStringLiteral("a.db"), body);
    const QString target = out.filePath(QStringLiteral("a.db"));
    writeFile(target + QStringLiteral(".partial"), body.left(1000));
    writeFile(target + QStringLiteral(".partial.validator"), "\"some-etag\"");
    DownloadManager manager;
    DownloadTask *task = manager.add(url, target);
    // The outcome is kept and asserted only after the old handler is back. An assertion that
    // failed here would leave the test with its own handler still installed.
    const bool ended = waitFinished(task);
    qInstallMessageHandler(previous);
    ASSERT_TRUE(ended);

    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n');
    EXPECT_TRUE(lines[0].contains(url.toString())) << lines[0];
    EXPECT_TRUE(lines[0].contains(QLatin1String("Completed"))) << lines[0];
    // The line reports the bytes this download fetched: 70,000 less the 1,000 already on disk.
    EXPECT_TRUE(lines[0].contains(QLatin1String("69000 bytes"))) << lines[0];
    for (const char *header : {"Range", "If-Range", "some-etag", "ETag"})
        EXPECT_FALSE(lines[0].contains(QLatin1String(header), Qt::CaseInsensitive)) << lines[0];
}

namespace {

// A server that misbehaves, and what the download must make of it.
struct FailureCase {
    const char *name;
    // Sets the server up and gives the address to fetch.
    std::function<QUrl(HttpTestServer &, ScriptedHttpServer &)> serve;
    // A part of the message that must appear in the task's error text.
    const char *error;
    // A network failure keeps the bytes so far for the next attempt; an answer that is
    // wrong in itself does not.
    bool partialKept;
};

// 4000 bytes exceed the 3000-byte cap the failure test sets. Cases about a broken connection use
// the first 2500, which fit, so the cap cannot be what stops them.
const QByteArray kBody = content(4000, 99);

const FailureCase kFailures[] = {
    {"not_found",
     [](HttpTestServer &http, ScriptedHttpServer &) { return QUrl(http.baseUrl() + QStringLiteral("/missing.mp3")); },
     "HTTP 404", false},
    {"server_error",
     [](HttpTestServer &http, ScriptedHttpServer &) {
         // The error page's body must not end up in a partial, or a later attempt would continue
         // from "boom".
         http.routeBytes(QStringLiteral("/f.mp3"), "boom", "text/plain", 500);
         return QUrl(http.baseUrl() + QStringLiteral("/f.mp3"));
     },
     "HTTP 500", false},
    {"hangs",
     [](HttpTestServer &http, ScriptedHttpServer &) {
         // The request is accepted but gets no answer, so the 300 ms receive timeout ends it,
         // which the message gives as 0.3 s. No body arrived, hence no partial.
         http.holdRoute(QStringLiteral("/f.mp3"));
         return QUrl(http.baseUrl() + QStringLiteral("/f.mp3"));
     },
     "no data for 0.3 s", false},
    {"stalls_mid_body",
     [](HttpTestServer &, ScriptedHttpServer &raw) {
         // The headers promise 2500 bytes, 1500 come, and the connection stays open. Silence is
         // the only sign of trouble, so this ends by the receive timeout as well.
         raw.serve(QStringLiteral("/f.mp3"), {.body = kBody.left(2500), .stallAfter = 1500});
         return QUrl(raw.url(QStringLiteral("/f.mp3")));
     },
     "no data for 0.3 s", true},
    {"closes_mid_body",
     [](HttpTestServer &, ScriptedHttpServer &raw) {
         // The same 1500 of 2500 bytes, but here the connection closes. The announced length is
         // what tells this from a complete body.
         raw.serve(QStringLiteral("/f.mp3"), {.body = kBody.left(2500), .closeAfter = 1500});
         return QUrl(raw.url(QStringLiteral("/f.mp3")));
     },
     "", true},
    {"past_the_cap_by_its_length",
     [](HttpTestServer &http, ScriptedHttpServer &) {
         http.routeBytes(QStringLiteral("/f.mp3"), kBody, "audio/mpeg");
         return QUrl(http.baseUrl() + QStringLiteral("/f.mp3"));
     },
     "larger than 3000 bytes", false},
    {"past_the_cap_without_a_length",
     [](HttpTestServer &, ScriptedHttpServer &raw) {
         // Without a Content-Length the excess shows only by counting the bytes as they come. What
         // was stored up to then must be removed.
         raw.serve(QStringLiteral("/f.mp3"), {.body = kBody, .sendLength = false});
         return QUrl(raw.url(QStringLiteral("/f.mp3")));
     },
     "larger than 3000 bytes", false},
    {"redirect_to_another_origin",
     [](HttpTestServer &http, ScriptedHttpServer &raw) {
         http.routeBytes(QStringLiteral("/f.mp3"), kBody, "audio/mpeg");
         // Both servers listen on the same host but on different ports, and the port is part of an
         // origin, so this redirect leaves it.
         raw.serve(QStringLiteral("/f.mp3"), {.redirectTo = (http.baseUrl() + QStringLiteral("/f.mp3")).toLatin1()});
         return QUrl(raw.url(QStringLiteral("/f.mp3")));
     },
     "", false},
};

} // namespace

class DownloadFailureTest : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(DownloadFailureTest, FailsAndLeavesNoFileAtTheTarget)
{
    const FailureCase &c = GetParam();
    QTemporaryDir out;
    HttpTestServer http;
    ScriptedHttpServer raw;
    ASSERT_TRUE(http.start());
    ASSERT_TRUE(raw.start());
    // Called once both servers are listening, because their addresses contain a port that is
    // unknown before that.
    const QUrl url = c.serve(http, raw);
    // The receive timeout is short to keep the silent cases quick, and the cap lies between the
    // 2500-byte and the 4000-byte bodies.
    DownloadManager manager(
        DownloadManager::Limits {.connectTimeoutMs = 2000, .receiveTimeoutMs = 300, .maxBytes = 3000});
    const QString target = out.filePath(QStringLiteral("f.mp3"));
    DownloadTask *task = manager.add(url, target);
    ASSERT_TRUE(waitFinished(task));

    EXPECT_EQ(task->status(), Status::Failed);
    EXPECT_FALSE(task->errorString().isEmpty());
    EXPECT_TRUE(task->errorString().contains(QLatin1String(c.error))) << task->errorString();
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(QFileInfo::exists(task->partialPath()), c.partialKept);
    if (c.partialKept) {
        // Both cases that keep a partial break off after 1500 bytes, and exactly those must be
        // there for the next attempt.
        EXPECT_EQ(readFile(task->partialPath()), kBody.left(1500));
    }
    // A failed download still delivers a result through its future, so a waiter reads the status
    // and needs no exception handling.
    EXPECT_EQ(task->whenFinished().result(), Status::Failed);
}

INSTANTIATE_TEST_SUITE_P(Servers, DownloadFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DownloadRangeTest, ServerThatIgnoresRangeRestartsFromZero)
{
    QTemporaryDir out;
    QTemporaryDir files;
    const QByteArray body = content(200'000, 8);
    writeFile(files.filePath(QStringLiteral("t.zip")), body);
    HttpTestServer http;
    ASSERT_TRUE(http.start());
    http.serveDirectory(QStringLiteral("/files/"), files.path()); // always 200 and the whole file
    const QString target = out.filePath(QStringLiteral("t.zip"));
    // Bytes that are not the file's: appending the whole file to them would show.
    writeFile(target + QStringLiteral(".partial"), content(50'000, 1234));

    DownloadManager manager;
    DownloadTask *task = manager.add(QUrl(http.baseUrl() + QStringLiteral("/files/t.zip")), target);
    ASSERT_TRUE(waitFinished(task));
    EXPECT_EQ(task->status(), Status::Completed) << task->errorString();
    // A range was asked for, but the 200 answer means the body starts at byte 0. The offset must
    // be reset and the old partial discarded before writing.
    EXPECT_EQ(task->resumedFrom(), 0);
    EXPECT_EQ(readFile(target), body);
    // The full answer is used as it comes, without a second request. The count is asserted because
    // the next line reads the first entry.
    ASSERT_EQ(http.requests().size(), 1);
    EXPECT_EQ(http.requests()[0].headers.value("range"), "bytes=50000-");
}

TEST(DownloadRangeTest, ValidatorOfThePausedFileGoesWithTheRange)
{
    QTemporaryDir out;
    ScriptedHttpServer raw;
    ASSERT_TRUE(raw.start());
    const QByteArray body = content(5000, 4);
    // Sends 2000 of 5000 bytes and then falls silent, which makes the paused offset an exact
    // number.
    raw.serve(QStringLiteral("/v.db"), {.body = body, .stallAfter = 2000});
    DownloadManager manager;
    DownloadTask *task = manager.add(QUrl(raw.url(QStringLiteral("/v.db"))), out.filePath(QStringLiteral("v.db")));
    ASSERT_TRUE(waitFor([&] { return task->bytesReceived() == 2000; }));
    task->pause();
    ASSERT_EQ(task->status(), Status::Paused);

    // Replaces the script for the same path, so the resumed request gets a complete answer.
    raw.serve(QStringLiteral("/v.db"), {.body = body});
    task->resume();
    ASSERT_TRUE(waitFinished(task));
    EXPECT_EQ(task->status(), Status::Completed) << task->errorString();
    EXPECT_EQ(task->resumedFrom(), 2000);
    EXPECT_EQ(readFile(task->target()), body);
    ASSERT_EQ(raw.requests().size(), 2);
    EXPECT_EQ(raw.requests()[1].range, "bytes=2000-");
    // The scripted server sends the ETag "v1" with its file answers. It has to come back
    // unchanged, quotes included, so that a server can tell whether the partial still belongs to
    // its file.
    EXPECT_EQ(raw.requests()[1].ifRange, "\"v1\"");
}

TEST(DownloadQueueTest, NoMoreThanTheLimitRunAtOnceAndTheRestStartInOrder)
{
    QTemporaryDir out;
    ScriptedHttpServer raw;
    ASSERT_TRUE(raw.start());
    QList<QUrl> urls;
    for (int i = 0; i < 5; ++i) {
        const QString path = QStringLiteral("/q/%1.mp3").arg(i);
        // Held requests stay open until release(), so the number waiting at the server is the
        // number the manager runs at once.
        raw.serve(path, {.body = content(10'000, 40 + i), .hold = true});
        urls.append(QUrl(raw.url(path)));
    }
    DownloadManager manager(DownloadManager::Limits {.maxConcurrent = 2});
    for (const QUrl &url : urls)
        manager.add(url, out.path());
    // The first two take the slots, so the third is queued as soon as it is added.
    EXPECT_EQ(manager.task(urls[2])->status(), Status::Queued);

    QFuture<QList<DownloadTask *>> ended = manager.waitForBatch(urls);
    qsizetype answered = 0;
    while (answered < urls.size()) {
        // Five files with a limit of two go in rounds of 2, 2 and 1.
        const qsizetype expected = std::min<qsizetype>(2, urls.size() - answered);
        ASSERT_TRUE(waitFor([&] { return raw.held() == expected; }));
        // Room for a request past the limit to arrive, had one been sent.
        waitFor([] { return false; }, 150);
        // Checked again after the pause: the first wait ends as soon as the count is reached and
        // would miss a request that came just after.
        ASSERT_EQ(raw.held(), expected);
        answered += expected;
        // Answering closes these connections, which frees the slots for the next round.
        raw.release();
    }
    ASSERT_TRUE(waitFor([&] { return ended.isFinished(); }));
    // The peak over the whole run, so a brief overlap between two rounds would show here even if
    // each round's count was right.
    EXPECT_EQ(raw.mostOpen(), 2);
    for (DownloadTask *task : ended.result())
        EXPECT_EQ(task->status(), Status::Completed) << task->errorString();
    QStringList order;
    for (const auto &request : raw.requests())
        order.append(request.path);
    EXPECT_EQ(order, (QStringList {u"/q/0.mp3"_s, u"/q/1.mp3"_s, u"/q/2.mp3"_s, u"/q/3.mp3"_s, u"/q/4.mp3"_s}));
}

namespace {
struct BatchShareCase {
    const char *name;
    ScriptedHttpServer::Script second;
    // The batch progress expected while the first file stands at 500 of its 1000 bytes.
    double progress;
};
} // namespace

class DownloadBatchShareTest : public ::testing::TestWithParam<BatchShareCase>
{
};

// The first file is half there; what the second shows decides how the halves weigh.
TEST_P(DownloadBatchShareTest, ProgressWeighsByBytesOnlyWhenEverySizeIsKnown)
{
    const BatchShareCase &c = GetParam();
    QTemporaryDir out;
    ScriptedHttpServer raw;
    ASSERT_TRUE(raw.start());
    // The stall freezes the first file at half, so the progress does not move while it is being
    // compared.
    raw.serve(u"/1.mp3"_s, {.body = content(1000, 1), .stallAfter = 500});
    raw.serve(u"/2.mp3"_s, c.second);
    const QList<QUrl> urls {QUrl(raw.url(u"/1.mp3"_s)), QUrl(raw.url(u"/2.mp3"_s))};
    DownloadManager manager(DownloadManager::Limits {.progressIntervalMs = 0});
    for (const QUrl &url : urls)
        manager.add(url, out.path());
    ASSERT_TRUE(waitFor([&] { return manager.task(urls[0])->bytesReceived() == 500 && raw.requests().size() == 2; }));
    waitFor([] { return false; }, 100); // the second's headers, if it sends any

    // The batch is asked for after the bytes have arrived, so its progress must come from the
    // present state of its tasks and not from signals it has seen.
    DownloadBatch *batch = manager.batch(urls);
    EXPECT_DOUBLE_EQ(batch->progress(), c.progress);
    EXPECT_FALSE(batch->isFinished());
    bool finishedSignalled = false;
    QObject::connect(batch, &DownloadBatch::finishedChanged, batch, [&] { finishedSignalled = true; });
    // No wait follows: the batch must be finished, and have signalled it, by the time cancelBatch
    // returns.
    manager.cancelBatch(urls);
    EXPECT_TRUE(batch->isFinished());
    EXPECT_TRUE(finishedSignalled);
    // A cancelled task counts as done, so the bar ends full and does not stop partway.
    EXPECT_DOUBLE_EQ(batch->progress(), 1.0);
}

// With both sizes known the share is 500 / 4000 = 0.125, while an average per file would give
// 0.25. A stall after 0 bytes still sends the headers with the length; a held request sends
// nothing, so each file counts as one half and 0.5 / 2 = 0.25.
INSTANTIATE_TEST_SUITE_P(Sizes, DownloadBatchShareTest,
                         ::testing::Values(
                             // 500 of 1000 + 0 of 3000 bytes.
                             BatchShareCase {
                                 "every_size_known", {.body = content(3000, 2), .stallAfter = 0}, 500.0 / 4000.0},
                             // No size for the second yet: half of one download of two.
                             BatchShareCase {"a_size_unknown", {.body = content(3000, 2), .hold = true}, 0.25}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DownloadRedirectTest, ARedirectOnTheSameOriginIsFollowed)
{
    QTemporaryDir out;
    ScriptedHttpServer raw;
    ASSERT_TRUE(raw.start());
    const QByteArray body = content(6000, 6);
    // The new address is absolute but keeps the host and port, which makes it the same origin.
    raw.serve(u"/old/1.mp3"_s, {.redirectTo = raw.url(u"/new/1.mp3"_s).toLatin1()});
    raw.serve(u"/new/1.mp3"_s, {.body = body});
    DownloadManager manager;
    DownloadTask *task = manager.add(QUrl(raw.url(u"/old/1.mp3"_s)), out.path());
    ASSERT_TRUE(waitFinished(task));
    EXPECT_EQ(task->status(), Status::Completed) << task->errorString();
    // The file keeps the name it was asked by, and the redirect's own body is no part of it.
    EXPECT_EQ(task->target(), out.filePath(u"1.mp3"_s));
    EXPECT_EQ(readFile(task->target()), body);
    // One request for the old path and one for the new: the redirect is followed once and the file
    // is fetched once.
    ASSERT_EQ(raw.requests().size(), 2);
    EXPECT_EQ(raw.requests()[1].path, u"/new/1.mp3"_s);
}
