/*
 * Handles each request in a fixed order: it is recorded, then a held path is left unanswered, then
 * an exact route is tried, then the directories in the order they were added, and last comes a
 * 404. Everything runs on the event loop of the server's thread, so a test that blocks without
 * running one gets no answer. Routes are looked up afresh per request and may be added after
 * start(), but baseUrl() has a usable port only once start() has succeeded.
 */
#include "support/HttpTestServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QThread>

namespace {
QByteArray methodName(QHttpServerRequest::Method m)
{
    switch (m) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    default:
        return "OTHER";
    }
}
} // namespace

HttpTestServer::HttpTestServer(QObject *parent)
    : QAbstractHttpServer(parent)
{ }

bool HttpTestServer::start()
{
    m_port = listen(QHostAddress::LocalHost, 0);
    return m_port != 0;
}

QString HttpTestServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void HttpTestServer::serveDirectory(const QString &urlPrefix, const QString &dir)
{
    QString prefix = urlPrefix;
    // The slash keeps "/files" from matching "/filesystem/a"; a request for "/files/v1/a.bin" then
    // leaves "v1/a.bin" to look up under dir.
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    m_directories.append({prefix, dir});
}

void HttpTestServer::routeJson(const QString &path, const QJsonDocument &json, int status)
{
    routeBytes(path, json.toJson(QJsonDocument::Compact), "application/json", status);
}

void HttpTestServer::routeBytes(const QString &path, const QByteArray &body, const QByteArray &contentType, int status)
{
    // The lambda holds copies of status, type and body, so the caller's data may go away. A later
    // route for the same path replaces this one.
    m_routes.insert(path, [=](const Request &) { return Reply {status, contentType, body}; });
}

void HttpTestServer::route(const QString &path, Handler handler)
{
    m_routes.insert(path, std::move(handler));
}

void HttpTestServer::holdRoute(const QString &path)
{
    m_held.insert(path);
}

bool HttpTestServer::waitForRequests(int n, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Counts everything since the last clearRequests(), so requests recorded before this call can
    // satisfy it at once.
    while (m_requests.size() < n && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() returns immediately when nothing is pending; the sleep keeps the loop
        // from spinning.
        QThread::msleep(1);
    }
    return m_requests.size() >= n;
}

bool HttpTestServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    Request r;
    r.method = methodName(request.method());
    r.path = request.url().path();
    r.query = request.url().query();
    for (const auto &[name, value] : request.headers())
        r.headers.insert(name.toLower(), value);
    r.body = request.body();
    // Recorded before any reply is written, so a client that has its answer can rely on the
    // request being in requests().
    m_requests.append(r);
    // The connection stays open with nothing written until the client gives up.
    if (m_held.contains(r.path))
        return true;

    QHttpServerResponder responder = makeResponder(request, socket);
    const auto send = [&responder](const Reply &reply) {
        responder.write(reply.body, reply.contentType, static_cast<QHttpServerResponder::StatusCode>(reply.status));
    };

    if (auto it = m_routes.constFind(r.path); it != m_routes.constEnd()) {
        send((*it)(r));
        return true;
    }
    for (const auto &[prefix, dir] : std::as_const(m_directories)) {
        if (!r.path.startsWith(prefix))
            continue;
        const QString relative = r.path.mid(prefix.size());
        // Any ".." in the remainder, even inside a name such as "a..b", ends the search with the
        // 404; later directories are not tried.
        if (relative.contains(QLatin1String("..")))
            break;
        QFile file(QDir(dir).filePath(relative));
        // A file that is missing or cannot be opened moves the search on to the next directory, so
        // several can share one prefix.
        if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly)) {
            send(Reply {200, "application/octet-stream", file.readAll()});
            return true;
        }
    }
    send(Reply {404, "text/plain", "not found"});
    // True tells the base class that the request was dealt with, even by a 404; false would make
    // it call missingHandler().
    return true;
}

void HttpTestServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}
