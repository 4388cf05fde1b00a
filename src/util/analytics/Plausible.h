#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Client of an analytics server that speaks the Plausible events protocol. Every
// event becomes one POST, reported to the server as a page view of
// app://localhost/<event> coming from app://localhost/<page>.
class Plausible : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(int status)>;

    // osVersionText feeds the user agent; tests pass their own.
    Plausible(const QString &serverUrl, const QString &domain, const QString &osVersionText, QObject *parent = nullptr);
    Plausible(const QString &serverUrl, const QString &domain, QObject *parent = nullptr);

    [[nodiscard]] bool hasServer() const { return !m_serverUrl.isEmpty(); }
    [[nodiscard]] QString serverUrl() const { return m_serverUrl; }
    [[nodiscard]] QString userAgent() const { return m_userAgent; }

    // Sends the event; done receives the server's status code, or 1 when the request
    // could not be made or was not answered (the reason is logged: a request that got
    // no data for transferTimeout() "timed out"). done runs later, never inside this call.
    void event(const QString &name, const QVariantMap &parameters, const QString &page, Done done);

    // The parameters as a JSON object text with every value as a string ("{}" when empty).
    [[nodiscard]] static QByteArray encodeProps(const QVariantMap &parameters);
    // The request body: a JSON object whose keys come in the order the server's
    // reference client sends them, which QJsonObject (sorted keys) cannot keep.
    [[nodiscard]] static QByteArray encodeBody(const QString &domain, const QString &name, const QString &page,
                                               const QVariantMap &parameters);
    [[nodiscard]] static QString userAgentFor(const QString &osVersionText);
    // Why a request that got no HTTP answer failed, in words for the log.
    [[nodiscard]] static QString failureReason(const QNetworkReply &reply, int timeoutMs);

    static constexpr int kTransferTimeoutMs = 10000;
    // How long a request may go without data before it is given up (tests shorten it).
    void setTransferTimeout(int ms) { m_transferTimeoutMs = ms; }
    [[nodiscard]] int transferTimeout() const { return m_transferTimeoutMs; }

private:
    QString m_serverUrl;
    QString m_domain;
    QString m_osVersionText;
    QString m_userAgent;
    QNetworkAccessManager *m_network;
    int m_transferTimeoutMs = kTransferTimeoutMs;
};
