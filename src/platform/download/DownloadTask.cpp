#include "platform/download/DownloadTask.h"

#include "platform/system/FileUtil.h"
#include "platform/system/LogCategories.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace {

// Reads through the reply in pieces of this size at most, so a disk slower than the
// network holds back the socket instead of filling memory.
constexpr qint64 kReadBufferBytes = 1024 * 1024;

QString seconds(int ms)
{
    return QString::number(ms / 1000.0);
}

// "bytes 100-199/1000" -> first byte and whole size (-1 for "*"); nullopt when unreadable.
std::optional<std::pair<qint64, qint64>> parseContentRange(const QByteArray &header)
{
    const QByteArray value = header.trimmed();
    if (!value.startsWith("bytes "))
        return std::nullopt;
    const QByteArray range = value.mid(6).trimmed();
    const qsizetype dash = range.indexOf('-');
    const qsizetype slash = range.indexOf('/');
    if (dash <= 0 || slash < dash)
        return std::nullopt;
    bool firstOk = false;
    const qint64 first = range.left(dash).toLongLong(&firstOk);
    const QByteArray size = range.mid(slash + 1);
    if (!firstOk)
        return std::nullopt;
    if (size == "*")
        return std::pair {first, qint64(-1)};
    bool sizeOk = false;
    const qint64 whole = size.toLongLong(&sizeOk);
    if (!sizeOk)
        return std::nullopt;
    return std::pair {first, whole};
}

QString statusName(DownloadTask::Status status)
{
    return QString::fromLatin1(QMetaEnum::fromType<DownloadTask::Status>().valueToKey(int(status)));
}

} // namespace

DownloadTask::DownloadTask(const QUrl &url, const QString &target, const DownloadManager::Limits &limits,
                           QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_target(target)
    , m_limits(limits)
{
    m_promise.start();
    m_connectTimer.setSingleShot(true);
    m_receiveTimer.setSingleShot(true);
    m_progressTimer.setSingleShot(true);
    connect(&m_connectTimer, &QTimer::timeout, this, [this] {
        giveUp(QStringLiteral("no connection within %1 s").arg(seconds(m_limits.connectTimeoutMs)), true);
    });
    connect(&m_receiveTimer, &QTimer::timeout, this,
            [this] { giveUp(QStringLiteral("no data for %1 s").arg(seconds(m_limits.receiveTimeoutMs)), true); });
    connect(&m_progressTimer, &QTimer::timeout, this, [this] {
        if (!m_progressPending)
            return;
        m_progressPending = false;
        Q_EMIT progressChanged();
        m_progressTimer.start(m_limits.progressIntervalMs);
    });
}

DownloadTask::~DownloadTask()
{
    // The partial stays for the next run to continue.
    dropReply();
    m_file.close();
}

double DownloadTask::progress() const
{
    if (m_status == Status::Completed)
        return 1.0;
    if (m_total <= 0)
        return 0.0;
    return std::clamp(double(m_received) / double(m_total), 0.0, 1.0);
}

bool DownloadTask::isFinished() const
{
    return m_status == Status::Completed || m_status == Status::Failed || m_status == Status::Cancelled;
}

void DownloadTask::cancel()
{
    if (isFinished())
        return;
    dropReply();
    m_file.close();
    removePartial();
    endRun(Status::Cancelled);
}

void DownloadTask::pause()
{
    if (m_status == Status::Queued) {
        setStatus(Status::Paused);
    } else if (m_status == Status::Downloading) {
        dropReply();
        m_file.close();
        endRun(Status::Paused);
    }
}

void DownloadTask::resume()
{
    // Back in the manager's queue, which starts it with a Range from the partial.
    if (m_status == Status::Paused)
        setStatus(Status::Queued);
}

void DownloadTask::start(QNetworkAccessManager *network)
{
    Q_ASSERT(m_status == Status::Queued);
    m_network = network;
    m_restarted = false;
    m_transferred = 0;
    m_error.clear();
    m_clock.start();
    sendRequest();
}

void DownloadTask::failBeforeStart(const QString &why)
{
    m_error = why;
    m_clock.start();
    endRun(Status::Failed);
}

void DownloadTask::sendRequest()
{
    const QString directory = QFileInfo(m_target).absolutePath();
    if (!QDir().mkpath(directory)) {
        m_error = QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(directory));
        endRun(Status::Failed);
        return;
    }

    const QFileInfo partial(partialPath());
    m_requestedFrom = partial.isFile() ? partial.size() : 0;
    m_received = m_requestedFrom;
    m_resumedFrom = 0;

    QNetworkRequest request(m_url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // Ranges count the bytes as sent; a transparently decompressed body would not match
    // them, nor Content-Length.
    request.setRawHeader("Accept-Encoding", "identity");
    if (m_requestedFrom > 0) {
        request.setRawHeader("Range", "bytes=" + QByteArray::number(m_requestedFrom) + '-');
        // Only the same file may be continued: a server whose file changed sends it whole.
        QFile validator(validatorPath());
        if (validator.open(QIODevice::ReadOnly)) {
            const QByteArray value = validator.readAll().trimmed();
            if (!value.isEmpty())
                request.setRawHeader("If-Range", value);
        }
    }

    setStatus(Status::Downloading);
    m_reply = m_network->get(request);
    m_reply->setReadBufferSize(kReadBufferBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &DownloadTask::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &DownloadTask::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &DownloadTask::onFinished);
    // Connected and asked: from here on the receive time-out applies.
    connect(m_reply, &QNetworkReply::requestSent, this, [this] {
        m_connectTimer.stop();
        m_receiveTimer.start(m_limits.receiveTimeoutMs);
    });
    m_connectTimer.start(m_limits.connectTimeoutMs);
}

void DownloadTask::onMetaData()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirect being followed, or headers seen twice: nothing to decide yet.
    if (status == 0 || (status >= 300 && status < 400) || m_file.isOpen())
        return;
    m_receiveTimer.start(m_limits.receiveTimeoutMs);

    // An error page is left to end by itself (it is not written anywhere): Qt has
    // finished such a reply already, and aborting it only earns a warning.
    if (status >= 400)
        return;

    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    qint64 total = -1;
    bool append = false;
    if (status == 206) {
        const auto range = parseContentRange(m_reply->rawHeader("Content-Range"));
        if (m_requestedFrom == 0 || !range || range->first != m_requestedFrom) {
            // Not the piece asked for: appending it would corrupt the file.
            if (m_restarted) {
                giveUp(QStringLiteral("the server sent a range that was not asked for"), false);
                return;
            }
            restartFromZero();
            return;
        }
        append = true;
        total = range->second >= 0 ? range->second
                                   : (length.isValid() ? m_requestedFrom + length.toLongLong() : qint64(-1));
        m_resumedFrom = m_requestedFrom;
    } else {
        // The whole file (a server that ignores Range, or one whose file changed).
        total = length.isValid() ? length.toLongLong() : -1;
        m_received = 0;
    }
    if (total > m_limits.maxBytes) {
        giveUp(QStringLiteral("the file is larger than %1 bytes").arg(m_limits.maxBytes), false);
        return;
    }
    m_total = total;
    if (!openPartial(append))
        return;

    // A weak tag may not be used in If-Range; the date may.
    QByteArray validator = m_reply->rawHeader("ETag");
    if (validator.isEmpty() || validator.startsWith("W/"))
        validator = m_reply->rawHeader("Last-Modified");
    if (validator.isEmpty()) {
        QFile::remove(validatorPath());
    } else {
        QFile file(validatorPath());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(validator);
    }
    noteProgress();
}

bool DownloadTask::openPartial(bool append)
{
    m_file.setFileName(partialPath());
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate);
    if (m_file.open(mode))
        return true;
    giveUp(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(partialPath()), m_file.errorString()),
           false);
    return false;
}

void DownloadTask::onReadyRead()
{
    // Before the headers were accepted (or after they were refused) nothing is written.
    if (!m_file.isOpen() || !m_reply)
        return;
    const QByteArray data = m_reply->readAll();
    if (data.isEmpty())
        return;
    m_receiveTimer.start(m_limits.receiveTimeoutMs);
    if (m_received + data.size() > m_limits.maxBytes) {
        giveUp(QStringLiteral("the file is larger than %1 bytes").arg(m_limits.maxBytes), false);
        return;
    }
    if (m_file.write(data) != data.size()) {
        giveUp(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(partialPath()), m_file.errorString()),
               false);
        return;
    }
    m_received += data.size();
    m_transferred += data.size();
    noteProgress();
}

void DownloadTask::onFinished()
{
    if (m_reply->error() == QNetworkReply::NoError)
        onReadyRead();
    if (!m_reply)
        return; // the last piece went past the cap or could not be written
    m_connectTimer.stop();
    m_receiveTimer.stop();

    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_reply->error() != QNetworkReply::NoError) {
        if (status == 416 && m_requestedFrom > 0 && !m_restarted) {
            // The partial is no prefix of what the server has now (the file shrank, or the
            // partial is already whole): start over.
            restartFromZero();
        } else if (status >= 400) {
            const QString reason = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            giveUp(QStringLiteral("HTTP %1 %2").arg(status).arg(reason).trimmed(), false);
        } else {
            giveUp(m_reply->errorString(), true);
        }
        return;
    }
    if (!m_file.isOpen()) {
        giveUp(QStringLiteral("unexpected answer HTTP %1").arg(status), false);
        return;
    }
    if (!m_file.flush()) {
        giveUp(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(partialPath()), m_file.errorString()),
               false);
        return;
    }
    m_file.close();
    if (m_total >= 0 && m_received != m_total) {
        // A connection closed early leaves a good prefix, which the next attempt continues.
        giveUp(QStringLiteral("the answer ended after %1 of %2 bytes").arg(m_received).arg(m_total),
               m_received < m_total);
        return;
    }
    dropReply();
    if (const auto failed = FileUtil::replaceFile(partialPath(), m_target)) {
        m_error = QStringLiteral("cannot move the download to %1: %2").arg(QDir::toNativeSeparators(m_target), *failed);
        removePartial();
        endRun(Status::Failed);
        return;
    }
    QFile::remove(validatorPath());
    m_total = m_received;
    endRun(Status::Completed);
}

void DownloadTask::giveUp(const QString &why, bool keepPartial)
{
    m_error = why;
    dropReply();
    m_file.close();
    if (!keepPartial)
        removePartial();
    endRun(Status::Failed);
}

void DownloadTask::restartFromZero()
{
    dropReply();
    m_file.close();
    removePartial();
    m_restarted = true;
    m_total = -1;
    sendRequest();
}

void DownloadTask::dropReply()
{
    m_connectTimer.stop();
    m_receiveTimer.stop();
    if (!m_reply)
        return;
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    disconnect(reply, nullptr, this, nullptr);
    // An answer that is an error has stopped already (aborting it again only warns).
    if (reply->isRunning() && reply->error() == QNetworkReply::NoError)
        reply->abort();
    reply->deleteLater();
}

void DownloadTask::removePartial()
{
    QFile::remove(partialPath());
    QFile::remove(validatorPath());
    m_received = 0;
}

void DownloadTask::endRun(Status status)
{
    const qint64 ms = m_clock.isValid() ? m_clock.elapsed() : 0;
    QString line = QStringLiteral("GET %1 -> %2, %3 bytes in %4 ms")
                       .arg(m_url.toString(QUrl::RemoveUserInfo), statusName(status))
                       .arg(m_transferred)
                       .arg(ms);
    if (m_resumedFrom > 0)
        line += QStringLiteral(" (resumed from %1)").arg(m_resumedFrom);
    if (status == Status::Failed)
        line += QStringLiteral(": ") + m_error;
    qCInfo(lcDownload).noquote() << line;

    setStatus(status);
    m_progressTimer.stop();
    m_progressPending = false;
    Q_EMIT progressChanged();
    if (isFinished()) {
        m_promise.addResult(status);
        m_promise.finish();
        Q_EMIT finished(status);
    }
}

void DownloadTask::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void DownloadTask::noteProgress()
{
    if (m_progressTimer.isActive()) {
        m_progressPending = true;
        return;
    }
    m_progressPending = false;
    Q_EMIT progressChanged();
    m_progressTimer.start(m_limits.progressIntervalMs);
}
