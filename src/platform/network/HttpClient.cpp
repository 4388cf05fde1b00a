/*
 * Runs GET requests on one QNetworkAccessManager and hands each outcome, failure included, to the
 * caller through a QFuture. get() starts the request, then the reply's signals drive a shared
 * Exchange: requestSent swaps the connect timer for the receive timer, readyRead gathers the body
 * and restarts that timer, and finished settles the promise. Time-outs and the size cap record a
 * reason and abort the reply, so they end in the finished handler too. The client is that
 * handler's context and must outlive the request for a response to arrive.
 */
#include "platform/network/HttpClient.h"

#include "platform/system/LogCategories.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QTimer>

#include <memory>

HttpClient::HttpClient(const QString &baseUrl, const Headers &defaultHeaders, QObject *parent)
    : HttpClient(baseUrl, defaultHeaders, Limits {}, parent)
{ }

HttpClient::HttpClient(const QString &baseUrl, const Headers &defaultHeaders, const Limits &limits, QObject *parent)
    : QObject(parent)
    , m_baseUrl(baseUrl.trimmed())
    , m_defaultHeaders(defaultHeaders)
    , m_limits(limits)
    , m_network(new QNetworkAccessManager(this))
{ }

QUrl HttpClient::endpoint(const QString &baseUrl, const QString &path, const QUrlQuery &query)
{
    QString base = baseUrl.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QString relative = path;
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    QUrl url(base + QLatin1Char('/') + relative);
    // An empty query is not set, since that would wipe a query already written in the path.
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

namespace {
// The state of one request while it runs; the reply owns it through its timers.
struct Exchange {
    QPromise<HttpResponse> promise;
    QByteArray body;
    // Why this client gave up, empty if it did not. It wins over the reply's own error text, which
    // after an abort says only that the operation was canceled.
    QString failure;
    QElapsedTimer clock;
};

void finish(Exchange &exchange, HttpResponse response)
{
    exchange.promise.addResult(std::move(response));
    exchange.promise.finish();
}
} // namespace

QFuture<HttpResponse> HttpClient::get(const QString &path, const QUrlQuery &query, const Headers &headers)
{
    // Shared because the handlers below run after this call has returned and each needs the same
    // state.
    auto exchange = std::make_shared<Exchange>();
    exchange->promise.start();
    QFuture<HttpResponse> future = exchange->promise.future();
    if (!hasBase()) {
        finish(*exchange, HttpResponse {.status = 0, .body = {}, .error = QStringLiteral("no server address is set")});
        return future;
    }

    const QUrl url = endpoint(m_baseUrl, path, query);
    QNetworkRequest request(url);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    // Set after the caller's headers because setRawHeader replaces an earlier value of the same
    // name.
    for (const auto &[name, value] : m_defaultHeaders)
        request.setRawHeader(name, value);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    exchange->clock.start();
    QNetworkReply *reply = m_network->get(request);

    // Both timers are children of the reply, so they cannot fire once it is deleted.
    auto *connectTimer = new QTimer(reply);
    auto *receiveTimer = new QTimer(reply);
    connectTimer->setSingleShot(true);
    receiveTimer->setSingleShot(true);
    const Limits limits = m_limits;
    // The reason has to be stored before abort(), which makes the reply emit finished and so runs
    // the handler that reads it. The first reason is kept.
    const auto giveUp = [reply, exchange](const QString &why) {
        if (exchange->failure.isEmpty())
            exchange->failure = why;
        reply->abort();
    };
    connect(connectTimer, &QTimer::timeout, reply, [giveUp, limits] {
        giveUp(QStringLiteral("no connection within %1 s").arg(limits.connectTimeoutMs / 1000.0));
    });
    connect(receiveTimer, &QTimer::timeout, reply,
            [giveUp, limits] { giveUp(QStringLiteral("no data for %1 s").arg(limits.receiveTimeoutMs / 1000.0)); });
    // Connected and asked: from here on the receive time-out applies.
    connect(reply, &QNetworkReply::requestSent, reply, [connectTimer, receiveTimer, limits] {
        connectTimer->stop();
        receiveTimer->start(limits.receiveTimeoutMs);
    });
    // Turns away a body announced as too large before it is gathered. An answer without a declared
    // length is caught by the count in readyRead.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, giveUp, limits] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limits.maxBodyBytes)
            giveUp(QStringLiteral("the answer is larger than %1 bytes").arg(limits.maxBodyBytes));
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, exchange, receiveTimer, giveUp, limits] {
        receiveTimer->start(limits.receiveTimeoutMs);
        // Read as it arrives and stop at the cap, so an endless body never fills memory.
        exchange->body += reply->read(limits.maxBodyBytes + 1 - exchange->body.size());
        // The read asks for at most one byte past the cap. With a cap of 100 and 90 bytes held it
        // asks for 11, so a body of exactly 100 passes and the 101st byte gives a longer one away.
        if (exchange->body.size() > limits.maxBodyBytes) {
            exchange->body.clear();
            giveUp(QStringLiteral("the answer is larger than %1 bytes").arg(limits.maxBodyBytes));
        }
    });
    connect(reply, &QNetworkReply::finished, this, [reply, exchange, connectTimer, receiveTimer, url] {
        connectTimer->stop();
        receiveTimer->stop();
        HttpResponse response;
        response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (exchange->failure.isEmpty() && reply->error() != QNetworkReply::OperationCanceledError)
            exchange->body += reply->readAll();
        // A 404 sets an error on the reply as well, but its status is not 0, so it is passed on as
        // an answer with its body.
        if (!exchange->failure.isEmpty())
            response.error = exchange->failure;
        else if (response.status == 0)
            response.error = reply->errorString();
        // Giving up on a request resets the status to 0 even if the headers had already brought a
        // 200.
        if (response.error.isEmpty())
            response.body = std::move(exchange->body);
        else
            response.status = 0;
        const qint64 ms = exchange->clock.elapsed();
        if (response.error.isEmpty())
            qCDebug(lcNet).noquote() << "GET" << url.toString() << "->" << response.status << response.body.size()
                                     << "bytes," << ms << "ms";
        else
            qCInfo(lcNet).noquote() << "GET" << url.toString() << "failed after" << ms << "ms:" << response.error;
        // Deleted later because the reply is still emitting the signal handled here.
        reply->deleteLater();
        // Comes last because a continuation attached to the future may run inside this call.
        finish(*exchange, std::move(response));
    });
    connectTimer->start(limits.connectTimeoutMs);
    return future;
}
