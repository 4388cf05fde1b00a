/*
 * Routes each request to the data answers, the announcement pictures or the file root, in that
 * order, and logs the outcome. The method is checked before any routing, so what is not GET or
 * HEAD is refused for every path alike. Each branch of respond writes through the one responder
 * and returns status and body size, which handleRequest needs for its log line.
 */
#include "ContentServer.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTcpSocket>

Q_LOGGING_CATEGORY(lcRequests, "contentserver.requests")

namespace {

using StatusCode = QHttpServerResponder::StatusCode;

// "http://host:port" as the client addressed us, so absolute links we hand out work from
// wherever it reached us. A Host header that is not a plain host and port is not trusted.
QString originOf(const QHttpServerRequest &request, const QTcpSocket *socket)
{
    // The first form takes names and IPv4 addresses such as "example.org:8080", the second
    // bracketed IPv6 such as "[::1]:8080". A missing header reads as empty, matches neither and
    // leads to the socket's own address below.
    static const QRegularExpression plainHost(QStringLiteral("^[A-Za-z0-9.\\-]+(:\\d{1,5})?$|^\\[[0-9A-Fa-f:.]+\\]"
                                                             "(:\\d{1,5})?$"));
    const QString host = QString::fromLatin1(request.value("Host"));
    if (plainHost.match(host).hasMatch())
        return QStringLiteral("http://") + host;
    const QHostAddress local = socket->localAddress();
    // The brackets keep the colons of an IPv6 address apart from the one before the port.
    const QString address = local.protocol() == QAbstractSocket::IPv6Protocol
        ? QLatin1Char('[') + local.toString() + QLatin1Char(']')
        : local.toString();
    return QStringLiteral("http://%1:%2").arg(address).arg(socket->localPort());
}

} // namespace

// The data pointer is kept but not deleted here, so its object must outlive the server. It may be
// null: paths under /api/ and /core/ then go to the file root like others.
ContentServer::ContentServer(const StaticFiles &files, std::optional<StaticFiles> media, DataApi *data, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_files(files)
    , m_media(std::move(media))
    , m_data(data)
{ }

bool ContentServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QElapsedTimer timer;
    timer.start();
    QHttpServerResponder responder = makeResponder(request, socket);
    const StaticFiles::Outcome outcome = respond(request, socket, responder);
    if (m_requestLog) {
        const QUrl url = request.url();
        QString target = url.path(QUrl::FullyEncoded);
        if (url.hasQuery())
            target += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
        qCInfo(lcRequests).noquote() << QString::fromLatin1(
            QVariant::fromValue(request.method()).toByteArray().toUpper())
                                     << target << int(outcome.status) << outcome.bytes << "bytes" << timer.elapsed()
                                     << "ms";
    }
    // On false, Qt would call missingHandler and a second answer would be written to the same
    // socket.
    return true;
}

void ContentServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(StatusCode::NotFound);
}

StaticFiles::Outcome ContentServer::respond(const QHttpServerRequest &request, QTcpSocket *socket,
                                            QHttpServerResponder &responder)
{
    // A request body is never read: nothing here takes one.
    const bool head = request.method() == QHttpServerRequest::Method::Head;
    if (!head && request.method() != QHttpServerRequest::Method::Get) {
        responder.write({{"Allow", "GET, HEAD"}}, StatusCode::MethodNotAllowed);
        return {StatusCode::MethodNotAllowed, 0};
    }
    // Data routes are compared decoded, so "/%61pi/" counts as "/api/" and needs the key too. The
    // file branches get the path still encoded.
    const QByteArray encodedPath = request.url().path(QUrl::FullyEncoded).toUtf8();
    const QString path = request.url().path(QUrl::FullyDecoded);

    if (m_data && DataApi::isDataPath(path)) {
        const DataApi::Answer answer
            = m_data->answer(path, request.query(), request.value("Api-Key"), originOf(request, socket));
        // The length is that of the body a GET would receive, though none is sent. The headers are
        // written one by one because write() would send the body along, and the empty writeBody
        // ends them.
        if (head) {
            responder.writeStatusLine(answer.status);
            responder.writeHeader("Content-Type", "application/json");
            responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
            responder.writeBody(QByteArray());
            return {answer.status, 0};
        }
        responder.write(answer.body, {{"Content-Type", "application/json"}, {"Cache-Control", "no-cache"}},
                        answer.status);
        return {answer.status, answer.body.size()};
    }

    // The closing slash keeps a path like "/demo-media2/x.svg" out of this branch. Taking one off
    // the size below leaves that slash in place, so "/demo-media/x.svg" is looked up as "/x.svg".
    const QByteArray mediaPrefixPath = QByteArray(mediaPrefix) + '/';
    if (m_media && encodedPath.startsWith(mediaPrefixPath))
        return m_media->respond(request, encodedPath.mid(mediaPrefixPath.size() - 1), responder);
    return m_files.respond(request, encodedPath, responder);
}
