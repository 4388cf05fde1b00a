#include "platform/download/DownloadManager.h"

#include "platform/download/DownloadBatch.h"
#include "platform/download/DownloadTask.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QPromise>

#include <algorithm>
#include <memory>

DownloadManager::DownloadManager(QObject *parent)
    : DownloadManager(Limits {}, parent)
{ }

DownloadManager::DownloadManager(const Limits &limits, QObject *parent)
    : QObject(parent)
    , m_limits(limits)
    , m_network(new QNetworkAccessManager(this))
{
    m_limits.maxConcurrent = std::max(1, m_limits.maxConcurrent);
    m_limits.progressIntervalMs = std::max(0, m_limits.progressIntervalMs);
}

DownloadManager::~DownloadManager()
{
    // The tasks abort their replies as they go, which must happen before the network
    // object (an older child) deletes them.
    m_waiting.clear();
    m_tasks.clear();
    qDeleteAll(findChildren<DownloadTask *>(Qt::FindDirectChildrenOnly));
}

DownloadTask *DownloadManager::add(const QUrl &url, const QString &target)
{
    DownloadTask *existing = m_tasks.value(url);
    if (existing && !existing->isFinished())
        return existing;

    QString path = target;
    QString problem;
    if (QFileInfo(target).isDir()) {
        const QString name = url.fileName();
        if (name.isEmpty())
            problem = QStringLiteral("the address names no file to save in %1").arg(QDir::toNativeSeparators(target));
        else
            path = QDir(target).filePath(name);
    } else if (target.isEmpty()) {
        problem = QStringLiteral("no file to save to");
    }

    auto *task = new DownloadTask(url, path, m_limits, this);
    connect(task, &DownloadTask::statusChanged, this, [this, task] { onStatusChanged(task); });
    m_tasks.insert(url, task);
    if (existing)
        existing->deleteLater();
    if (!problem.isEmpty()) {
        task->failBeforeStart(problem);
        return task;
    }
    m_waiting.append(task);
    startWaiting();
    return task;
}

DownloadTask *DownloadManager::task(const QUrl &url) const
{
    return m_tasks.value(url);
}

DownloadBatch *DownloadManager::batch(const QList<QUrl> &urls)
{
    QList<DownloadTask *> tasks;
    tasks.reserve(urls.size());
    for (const QUrl &url : urls)
        tasks.append(task(url));
    return new DownloadBatch(tasks, this);
}

QFuture<QList<DownloadTask *>> DownloadManager::waitForBatch(const QList<QUrl> &urls)
{
    struct Waiting {
        QPromise<QList<DownloadTask *>> promise;
        QList<DownloadTask *> tasks;
        qsizetype open = 0;
    };
    auto waiting = std::make_shared<Waiting>();
    waiting->promise.start();
    for (const QUrl &url : urls)
        waiting->tasks.append(task(url));
    const auto done = [](Waiting &state) {
        state.promise.addResult(state.tasks);
        state.promise.finish();
    };
    for (DownloadTask *t : std::as_const(waiting->tasks)) {
        if (!t || t->isFinished())
            continue;
        ++waiting->open;
        // The connection dies with the task, and with it the last hold on the promise,
        // which then ends cancelled rather than never. Single-shot, so that it drops only
        // itself: another batch may be waiting on the same task.
        connect(
            t, &DownloadTask::finished, t,
            [waiting, done] {
                if (--waiting->open == 0)
                    done(*waiting);
            },
            Qt::SingleShotConnection);
    }
    QFuture<QList<DownloadTask *>> future = waiting->promise.future();
    if (waiting->open == 0)
        done(*waiting);
    return future;
}

void DownloadManager::cancelBatch(const QList<QUrl> &urls)
{
    QList<DownloadTask *> tasks;
    for (const QUrl &url : urls) {
        if (DownloadTask *t = task(url))
            tasks.append(t);
    }
    // The waiting ones first, so a running one that ends does not start one of its batch.
    std::stable_partition(tasks.begin(), tasks.end(),
                          [](DownloadTask *t) { return t->status() != DownloadTask::Status::Downloading; });
    for (DownloadTask *t : std::as_const(tasks))
        t->cancel();
}

void DownloadManager::onStatusChanged(DownloadTask *task)
{
    if (task->status() == DownloadTask::Status::Queued) {
        if (!m_waiting.contains(task))
            m_waiting.append(task);
    } else {
        m_waiting.removeAll(task);
    }
    startWaiting();
}

void DownloadManager::startWaiting()
{
    // A task that fails as it starts reports back at once; the loop below sees to it.
    if (m_starting)
        return;
    m_starting = true;
    while (!m_waiting.isEmpty() && running() < m_limits.maxConcurrent)
        m_waiting.takeFirst()->start(m_network);
    m_starting = false;
}

int DownloadManager::running() const
{
    return int(std::count_if(m_tasks.cbegin(), m_tasks.cend(),
                             [](const DownloadTask *t) { return t->status() == DownloadTask::Status::Downloading; }));
}
