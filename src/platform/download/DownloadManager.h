#pragma once

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class DownloadBatch;
class DownloadTask;
class QNetworkAccessManager;

// The one download manager for recitations, timing archives, translations and word
// glosses. It lives on the UI thread and never blocks it: the transfers are asynchronous,
// at most maxConcurrent run at once and the rest wait their turn in the order they came.
// Every end of a transfer is logged as one line to quran.download (address, status,
// bytes, time); headers never are.
class DownloadManager : public QObject
{
    Q_OBJECT

public:
    struct Limits {
        int maxConcurrent = 3;
        int connectTimeoutMs = 10000;
        // A transfer with no data for this long fails (its partial is kept).
        int receiveTimeoutMs = 15000;
        // The largest file taken; more fails the download and deletes the partial.
        qint64 maxBytes = 512LL * 1024 * 1024;
        // progressChanged comes at most this often while data flows, and once at the end.
        int progressIntervalMs = 100;
    };

    explicit DownloadManager(QObject *parent = nullptr);
    DownloadManager(const Limits &limits, QObject *parent = nullptr);
    ~DownloadManager() override;

    [[nodiscard]] const Limits &limits() const { return m_limits; }

    // Starts (or queues) the download of url into target; a target that is an existing
    // directory gets the URL's file name appended. An unfinished task for an equal URL is
    // returned instead, whatever its target; a finished one is replaced by a new task (and
    // deleted later, so a holder of the old pointer should watch its destroyed()).
    DownloadTask *add(const QUrl &url, const QString &target);
    // nullptr when none.
    [[nodiscard]] DownloadTask *task(const QUrl &url) const;
    // The progress of the tasks these URLs have now; owned by the manager unless the
    // caller deletes it first.
    DownloadBatch *batch(const QList<QUrl> &urls);
    // Resolves when every task of these URLs has ended, with the tasks in the order of the
    // URLs; an entry is nullptr for a URL without a task.
    QFuture<QList<DownloadTask *>> waitForBatch(const QList<QUrl> &urls);
    void cancelBatch(const QList<QUrl> &urls);

private:
    void onStatusChanged(DownloadTask *task);
    void startWaiting();
    [[nodiscard]] int running() const;

    Limits m_limits;
    QNetworkAccessManager *m_network;
    QHash<QUrl, DownloadTask *> m_tasks;
    QList<DownloadTask *> m_waiting;
    bool m_starting = false;
};
