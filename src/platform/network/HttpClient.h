#pragma once

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

class QNetworkAccessManager;

// What a request came back with. status is the HTTP status, 0 when no answer arrived;
// error says in words why the request failed (no answer, too slow, too large), empty when
// an answer arrived whole, whatever its status.
struct HttpResponse {
    int status = 0;
    QByteArray body;
    QString error;

    [[nodiscard]] bool answered() const { return error.isEmpty() && status != 0; }
    [[nodiscard]] bool ok() const { return answered() && status >= 200 && status < 300; }
};

// A client of one JSON service: its base address, the headers every request carries and
// the limits a desktop app needs so a slow or faulty server never hangs a screen: a
// connect time-out, a receive time-out (no data for that long), a cap on the body, and
// redirects only within the same host (the headers may carry an access key). Requests
// are logged by method, address, status, size and time; headers never are.
class HttpClient : public QObject
{
    Q_OBJECT

public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Limits {
        int connectTimeoutMs = 5000;
        int receiveTimeoutMs = 3000;
        qint64 maxBodyBytes = 4 * 1024 * 1024;
    };

    HttpClient(const QString &baseUrl, const Headers &defaultHeaders, QObject *parent = nullptr);
    HttpClient(const QString &baseUrl, const Headers &defaultHeaders, const Limits &limits, QObject *parent = nullptr);

    [[nodiscard]] bool hasBase() const { return !m_baseUrl.isEmpty(); }
    [[nodiscard]] QString baseUrl() const { return m_baseUrl; }
    [[nodiscard]] const Limits &limits() const { return m_limits; }

    // GET base + path with the query. The default headers come first and win over the
    // caller's own of the same name. The future always finishes with a response (never
    // an exception); without a base address it finishes at once with an error.
    QFuture<HttpResponse> get(const QString &path, const QUrlQuery &query = {}, const Headers &headers = {});

    // The one rule for every endpoint: the path is relative to the base address whether
    // it is written "/api/..." or "core/...", joined with exactly one "/", so a base with
    // a path of its own (https://host/prefix/) keeps it.
    [[nodiscard]] static QUrl endpoint(const QString &baseUrl, const QString &path, const QUrlQuery &query = {});

private:
    QString m_baseUrl;
    Headers m_defaultHeaders;
    Limits m_limits;
    QNetworkAccessManager *m_network;
};
