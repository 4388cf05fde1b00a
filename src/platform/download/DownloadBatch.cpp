/*
 * Folds several downloads into one progress value and one finished flag. Progress and status
 * signals of the tasks lead to update, which recounts everything and emits only what changed. The
 * tasks are watched, not owned.
 */
#include "platform/download/DownloadBatch.h"

#include "platform/download/DownloadTask.h"

#include <algorithm>

DownloadBatch::DownloadBatch(const QList<DownloadTask *> &tasks, QObject *parent)
    : QObject(parent)
{
    for (DownloadTask *task : tasks) {
        m_tasks.append(task);
        if (!task)
            continue;
        connect(task, &DownloadTask::progressChanged, this, &DownloadBatch::update);
        connect(task, &DownloadTask::statusChanged, this, &DownloadBatch::update);
    }
    // An empty or already ended list becomes finished here, before a caller can connect, so read
    // isFinished first.
    update();
}

QList<DownloadTask *> DownloadBatch::tasks() const
{
    QList<DownloadTask *> tasks;
    tasks.reserve(m_tasks.size());
    for (const QPointer<DownloadTask> &task : m_tasks)
        tasks.append(task.data());
    return tasks;
}

void DownloadBatch::update()
{
    qsizetype ended = 0;
    double shares = 0; // each download's own progress, an ended one counting whole
    bool sizesKnown = true;
    qint64 done = 0;
    qint64 whole = 0;
    for (const QPointer<DownloadTask> &task : std::as_const(m_tasks)) {
        if (!task || task->isFinished()) {
            ++ended;
            shares += 1.0;
            // A failed download counts its full size on both sides, so it cannot hold the bar
            // back; an unknown size adds nothing.
            if (task && task->bytesTotal() >= 0) {
                done += task->bytesTotal();
                whole += task->bytesTotal();
            }
            continue;
        }
        shares += task->progress();
        // One unknown size in a running task switches the batch to shares: one task at 50 of 100
        // bytes plus one unsized gives 0.5 / 2 = 0.25.
        if (task->bytesTotal() < 0) {
            sizesKnown = false;
            continue;
        }
        done += std::min(task->bytesReceived(), task->bytesTotal());
        whole += task->bytesTotal();
    }
    // With no tasks 0 == 0 holds, so the division by the task count is never reached.
    const bool finished = ended == m_tasks.size();
    double progress = 1.0;
    if (!finished)
        progress = sizesKnown && whole > 0 ? double(done) / double(whole) : shares / double(m_tasks.size());

    // Sizes become known one by one as downloads start, which can lower the share a moment.
    progress = std::clamp(std::max(progress, m_progress), 0.0, 1.0);
    if (progress != m_progress) {
        m_progress = progress;
        Q_EMIT progressChanged();
    }
    if (finished != m_finished) {
        m_finished = finished;
        Q_EMIT finishedChanged();
    }
}
