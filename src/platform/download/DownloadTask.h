#pragma once

#include "platform/download/DownloadManager.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QNetworkAccessManager;
class QNetworkReply;

// One download, owned by the manager; observable from C++ and QML. The bytes go to
// "<target>.partial" (with the server's validator in "<target>.partial.validator") and the
// file is renamed into place only once it is whole, so a reader of target never sees half
// a file. A network failure (no answer, a time-out, a short body) keeps the partial, so the
// next attempt continues it; an HTTP error, a body past the cap or a cancel deletes it.
class DownloadTask : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Downloads come from the download manager")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    ~DownloadTask() override;

    enum class Status { Queued, Downloading, Completed, Failed, Paused, Cancelled };
    Q_ENUM(Status)

    [[nodiscard]] QUrl url() const { return m_url; }
    // The final file path.
    [[nodiscard]] QString target() const { return m_target; }
    [[nodiscard]] Status status() const { return m_status; }
    // 0..1; 0 while the size is unknown, 1 once completed.
    [[nodiscard]] double progress() const;
    // Bytes of the file so far, those resumed from included.
    [[nodiscard]] qint64 bytesReceived() const { return m_received; }
    // The whole file's size; -1 while unknown.
    [[nodiscard]] qint64 bytesTotal() const { return m_total; }
    // Bytes already on disk when this run started and kept (0 = fresh, or the server sent
    // the whole file again).
    [[nodiscard]] qint64 resumedFrom() const { return m_resumedFrom; }
    [[nodiscard]] QString errorString() const { return m_error; }
    // Completed, Failed or Cancelled.
    [[nodiscard]] bool isFinished() const;
    // Resolves with the final status (ready at once if finished). Cancelled as a future when
    // the manager goes away before the download ends.
    [[nodiscard]] QFuture<Status> whenFinished() const { return m_promise.future(); }

    [[nodiscard]] QString partialPath() const { return m_target + QStringLiteral(".partial"); }

    // Aborts and deletes the partial.
    Q_INVOKABLE void cancel();
    // Stops the transfer and keeps the partial; resume() continues it where it stopped.
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();

Q_SIGNALS:
    void statusChanged();
    void progressChanged();
    void finished(DownloadTask::Status status);

private:
    friend class DownloadManager;

    DownloadTask(const QUrl &url, const QString &target, const DownloadManager::Limits &limits,
                 QObject *parent = nullptr);

    // Called by the manager when a slot is free; the task must be Queued.
    void start(QNetworkAccessManager *network);
    // Fails before any transfer (a target the manager cannot use).
    void failBeforeStart(const QString &why);

    void sendRequest();
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void giveUp(const QString &why, bool keepPartial);
    void restartFromZero();
    bool openPartial(bool append);
    void dropReply();
    void endRun(Status status);
    void setStatus(Status status);
    void noteProgress();
    void removePartial();
    [[nodiscard]] QString validatorPath() const { return partialPath() + QStringLiteral(".validator"); }

    QUrl m_url;
    QString m_target;
    DownloadManager::Limits m_limits;
    QNetworkAccessManager *m_network = nullptr;
    QNetworkReply *m_reply = nullptr;
    QFile m_file;
    QTimer m_connectTimer;
    QTimer m_receiveTimer;
    QTimer m_progressTimer;
    QElapsedTimer m_clock;
    QPromise<Status> m_promise;
    Status m_status = Status::Queued;
    qint64 m_received = 0;
    qint64 m_total = -1;
    qint64 m_resumedFrom = 0;
    qint64 m_requestedFrom = 0;
    // Bytes that came over the network in this run, for the log.
    qint64 m_transferred = 0;
    bool m_progressPending = false;
    bool m_restarted = false;
    QString m_error;
};
