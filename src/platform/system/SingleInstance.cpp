#include "platform/system/SingleInstance.h"

#include "platform/system/LogCategories.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

namespace {
// A request is a few numbers and a search text; anything longer is not one of ours.
constexpr qint64 kMaxMessage = 64 * 1024;
constexpr int kConnectTimeoutMs = 1000;
// Two starts at the same moment take turns; one that still waits after this goes on
// without the lock rather than not start at all.
constexpr int kLockTimeoutMs = 5000;
const QByteArray kAcknowledgement = QByteArrayLiteral("ok");
} // namespace

SingleInstance::SingleInstance(const QString &profileDir, QObject *parent)
    : QObject(parent)
{
    // The canonical path exists only for a directory that exists; making it first gives
    // the first start on a new profile the same name as the ones after it.
    QDir().mkpath(profileDir);
    m_serverName = serverNameFor(profileDir);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverNameFor(const QString &profileDir)
{
    const QFileInfo info(profileDir);
    QString path = info.canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(info.absoluteFilePath());
    // Channels of different users share the temporary folder (and, on Windows, the pipe
    // namespace), so the user is part of the name.
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");

    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(path.toUtf8());
    hash.addData(QByteArrayView("\n"));
    hash.addData(user.toUtf8());
    // 96 bits keep the name short (a socket path has about 100 characters on macOS).
    return QStringLiteral("QuranReader-") + QString::fromLatin1(hash.result().toHex().left(24));
}

SingleInstance::Role SingleInstance::claim()
{
    // Without the lock two starts at the same moment could both find no channel, and the
    // second would clear the first's and listen in its place.
    QLockFile lock(QDir(QDir::tempPath()).filePath(m_serverName + QStringLiteral(".lock")));
    if (!lock.tryLock(kLockTimeoutMs))
        qCWarning(lcApp).noquote() << "Could not lock" << lock.fileName() << "- claiming the profile without it";

    auto *socket = new QLocalSocket(this);
    socket->connectToServer(m_serverName);
    if (socket->waitForConnected(kConnectTimeoutMs)) {
        m_socket = socket;
        return Role::Secondary;
    }
    delete socket;

    // Default socket options: with access options Qt binds elsewhere and renames the
    // socket over the name, which would replace even a live app's channel.
    m_server = new QLocalServer(this);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    // Nobody answered: what is left under the name (a socket file of a crashed app) is stale.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName)) {
        qCWarning(lcApp).noquote() << "Could not open the channel" << m_serverName
                                   << "of this profile:" << m_server->errorString();
    }
    return Role::Primary;
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxMessage) {
            qCWarning(lcApp) << "Dropped an over-long message on the profile's channel";
            socket->abort();
            socket->deleteLater();
        }
        return;
    }
    const QByteArray line = socket->readLine(kMaxMessage).trimmed();
    QJsonParseError error {};
    const QJsonDocument message = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !message.isObject()) {
        qCWarning(lcApp).noquote() << "Dropped a message on the profile's channel that is not a request:"
                                   << (error.error != QJsonParseError::NoError ? error.errorString()
                                                                               : QStringLiteral("not an object"));
        socket->abort();
        socket->deleteLater();
        return;
    }
    socket->write(kAcknowledgement + '\n');
    socket->disconnectFromServer();
    qCInfo(lcApp).noquote() << "Another start on this profile asks for" << line;
    Q_EMIT requestReceived(message.object());
}

void SingleInstance::forward(const QJsonObject &request, int timeoutMs)
{
    if (!m_socket) {
        // Reported from the event loop, as every other outcome is.
        QTimer::singleShot(0, this, [this] { finish(false, QStringLiteral("not connected to a running app")); });
        return;
    }
    connect(m_socket, &QLocalSocket::readyRead, this, &SingleInstance::readAnswer);
    // The answer may arrive with the close; it is read before the close counts as a failure.
    connect(m_socket, &QLocalSocket::disconnected, this, [this] {
        readAnswer();
        finish(false, QStringLiteral("the running app closed the channel without an answer"));
    });
    connect(m_socket, &QLocalSocket::errorOccurred, this, [this] {
        readAnswer();
        finish(false, m_socket ? m_socket->errorString() : QString());
    });
    m_answerTimeout = new QTimer(this);
    m_answerTimeout->setSingleShot(true);
    connect(m_answerTimeout, &QTimer::timeout, this,
            [this] { finish(false, QStringLiteral("the running app did not answer")); });
    m_answerTimeout->start(timeoutMs);

    m_socket->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    m_socket->flush();
}

void SingleInstance::readAnswer()
{
    if (m_finished || !m_socket || !m_socket->canReadLine())
        return;
    const QByteArray answer = m_socket->readLine(kMaxMessage).trimmed();
    finish(answer == kAcknowledgement,
           QStringLiteral("unexpected answer from the running app: ") + QString::fromUtf8(answer.left(80)));
}

void SingleInstance::finish(bool ok, const QString &reason)
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_answerTimeout)
        m_answerTimeout->stop();
    if (m_socket)
        m_socket->disconnectFromServer();
    if (ok)
        Q_EMIT delivered();
    else
        Q_EMIT failed(reason);
}
