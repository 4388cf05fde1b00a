#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>

// A real HTTP server on 127.0.0.1 for tests of networked code: it serves files from
// directories, fixed JSON or byte routes, and records every request it receives.
class HttpTestServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QString path;
        QString query;
        QHash<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
    };
    struct Reply {
        int status = 200;
        QByteArray contentType = "application/octet-stream";
        QByteArray body;
    };
    using Handler = std::function<Reply(const Request &)>;

    explicit HttpTestServer(QObject *parent = nullptr);

    // Starts listening on a free port of 127.0.0.1; returns false on failure.
    bool start();
    [[nodiscard]] quint16 port() const { return m_port; }
    // The base address, "http://127.0.0.1:<port>" without a trailing slash.
    [[nodiscard]] QString baseUrl() const;

    // Files under dir are served at urlPrefix + their relative path.
    void serveDirectory(const QString &urlPrefix, const QString &dir);
    void routeJson(const QString &path, const QJsonDocument &json, int status = 200);
    void routeBytes(const QString &path, const QByteArray &body, const QByteArray &contentType, int status = 200);
    void route(const QString &path, Handler handler);
    // Requests for path are recorded and never answered: a server that has hung.
    void holdRoute(const QString &path);

    [[nodiscard]] const QList<Request> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // Runs the event loop until n requests have arrived or the time is up.
    bool waitForRequests(int n, int timeoutMs = 5000);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    quint16 m_port = 0;
    QHash<QString, Handler> m_routes;
    QSet<QString> m_held;
    QList<QPair<QString, QString>> m_directories;
    QList<Request> m_requests;
};
