/*
 * Checks that database jobs run one by one on the worker's own thread, while their results and
 * errors come back on the thread that asked. Each call returns a future, and its continuations are
 * tied to a QObject that decides the thread they run on. The waiting thread must therefore keep
 * its event loop turning until the continuation has run.
 */
#include "repository/content/QuranRepository.h"
#include "repository/db/DatabaseError.h"
#include "repository/db/DbWorker.h"
#include "support/StoreTestSupport.h"
#include "support/TempProfile.h"

#include <QCoreApplication>
#include <QTest>

#include <atomic>
#include <memory>

namespace {
struct Fixture {
    TempProfile profile;
    TempAssets assets;
    // Declared last so that it is destroyed first, before the directories that hold its files.
    // Jobs copy this pointer and so keep the repository alive while they run.
    std::shared_ptr<QuranRepository> repo;

    Fixture()
    {
        writeVersesDatabase(assets.filePath(QStringLiteral("quran.db")), 1, QStringLiteral("w"));
        repo = std::make_shared<QuranRepository>(profile.stores(assets.path()));
    }
};
} // namespace

TEST(DbWorker, StoreRunsOnTheWorkerAndTheResultArrivesOnTheCallingThread)
{
    Fixture f;
    DbWorker worker;
    QObject screen; // the state object that asked

    QThread *ranOn = nullptr;
    QThread *deliveredOn = nullptr;
    QList<Verse> received;
    worker
        .run([repo = f.repo, &ranOn] {
            ranOn = QThread::currentThread();
            return repo->getVerses(1);
        })
        .then(&screen, [&](const QList<Verse> &verses) {
            deliveredOn = QThread::currentThread();
            received = verses;
        });

    // qWaitFor processes events while it waits. A plain blocking wait would keep the continuation
    // from being delivered to this thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return deliveredOn != nullptr; }, 5000));
    EXPECT_EQ(ranOn, worker.workerThread());
    EXPECT_EQ(deliveredOn, QThread::currentThread());
    ASSERT_EQ(received.size(), 7);
    EXPECT_EQ(received.first().text, QStringLiteral("w verse 1 1"));
}

TEST(DbWorker, StoreErrorReachesTheCallerAsData)
{
    Fixture f;
    DbWorker worker;
    QObject screen;

    QString shown;
    QThread *deliveredOn = nullptr;
    // The opening quote is never closed, so the query is rejected. The exception passes over the
    // then step and lands in the onFailed handler for its type.
    worker.run([repo = f.repo] { return repo->searchTranslation(QStringLiteral("\"abc")); })
        .then(&screen, [](const QList<Verse> &) { ADD_FAILURE() << "a malformed query must fail"; })
        .onFailed(&screen, [&](const DatabaseError &e) {
            deliveredOn = QThread::currentThread();
            shown = e.message();
        });

    ASSERT_TRUE(QTest::qWaitFor([&] { return deliveredOn != nullptr; }, 5000));
    EXPECT_EQ(deliveredOn, QThread::currentThread());
    EXPECT_TRUE(shown.contains(QLatin1String("MATCH"))) << shown.toStdString();
}

TEST(DbWorker, JobsRunInOrderAndFinishBeforeTheWorkerGoes)
{
    std::atomic<int> last {0};
    // A plain bool is enough: the jobs on the worker write it, and it is read after the worker has
    // been destroyed.
    bool inOrder = true;
    {
        DbWorker worker;
        for (int i = 1; i <= 50; ++i) {
            (void)worker.run([i, &last, &inOrder] {
                // Job i must find the number of the job before it: job 1 finds 0 and job 2 finds
                // 1. A swapped or lost job breaks the chain.
                if (last.exchange(i) != i - 1)
                    inOrder = false;
            });
        }
    }
    EXPECT_EQ(last.load(), 50);
    EXPECT_TRUE(inOrder);
}
