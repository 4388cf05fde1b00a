/*
 * Turns each event into a hand-assembled JSON body, posts it to the server's "/api/event" and
 * hands the outcome to the caller's done. The first event also settles the server address and the
 * user agent, which later events reuse. The network manager is a child of the object, and the
 * object is the context of both the timer and the reply's connection, so no done runs once it is
 * destroyed.
 */
#include "util/analytics/Plausible.h"

#include "platform/system/LogCategories.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>

namespace {
const QString kAppOrigin = QStringLiteral("app://localhost/");
const QString kScreenWidth = QStringLiteral("600");

// A JSON string literal with proper escaping.
QByteArray jsonString(const QString &text)
{
    // QJsonDocument takes only an array or an object at the top, so the text is wrapped in a
    // one-element array and the two brackets are cut off again.
    const QByteArray array = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}
} // namespace

Plausible::Plausible(const QString &serverUrl, const QString &domain, const QString &osVersionText, QObject *parent)
    : QObject(parent)
    , m_serverUrl(serverUrl)
    , m_domain(domain)
    , m_osVersionText(osVersionText)
    , m_network(new QNetworkAccessManager(this))
{ }

Plausible::Plausible(const QString &serverUrl, const QString &domain, QObject *parent)
    : Plausible(serverUrl, domain, QSysInfo::prettyProductName(), parent)
{ }

QByteArray Plausible::encodeProps(const QVariantMap &parameters)
{
    QJsonObject props;
    // Conversion goes through QVariant::toString, so 5 becomes "5" and true becomes "true"; a
    // value with no text form becomes an empty string.
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        props.insert(it.key(), it.value().toString());
    return QJsonDocument(props).toJson(QJsonDocument::Compact);
}

QByteArray Plausible::encodeBody(const QString &domain, const QString &name, const QString &page,
                                 const QVariantMap &parameters)
{
    // The event's name travels in "url", as "name" is the same for every event. "props" is JSON
    // text inside a JSON string, so it is escaped once more: {"a":"1"} is sent as "{\"a\":\"1\"}".
    const std::pair<const char *, QString> fields[] = {
        {"domain", domain},
        {"name", QStringLiteral("pageview")},
        {"url", kAppOrigin + name},
        {"referrer", kAppOrigin + page},
        {"screen_width", kScreenWidth},
        {"props", QString::fromUtf8(encodeProps(parameters))},
    };
    QByteArray body = "{";
    for (const auto &[key, value] : fields) {
        // The opening brace alone makes the size 1, so only the first field goes without a comma.
        if (body.size() > 1)
            body += ',';
        body += '"';
        // Keys are written without escaping and must stay plain literals; values go through
        // jsonString.
        body += key;
        body += "\":";
        body += jsonString(value);
    }
    body += '}';
    return body;
}

QString Plausible::userAgentFor(const QString &osVersionText)
{
    QString os = osVersionText;
    os.remove(QLatin1Char('"'));
    return QStringLiteral("Mozilla/5.0 (") + os + QStringLiteral("; rv:53.0) Gecko/20100101 Chrome/53.0");
}

void Plausible::event(const QString &name, const QVariantMap &parameters, const QString &page, Done done)
{
    // Keeps the joined address from having a double slash. The member itself is changed, so
    // serverUrl() returns the shortened form from then on.
    if (m_serverUrl.endsWith(QLatin1Char('/')))
        m_serverUrl.chop(1);
    // Built once and kept; userAgent() is empty until the first event.
    if (m_userAgent.isEmpty())
        m_userAgent = userAgentFor(m_osVersionText);

    const QUrl url(m_serverUrl + QStringLiteral("/api/event"));
    // An empty server address would leave just "/api/event", a relative URL with nowhere to go.
    if (m_serverUrl.isEmpty() || !url.isValid() || url.scheme().isEmpty()) {
        qCWarning(lcAnalytics).noquote() << "Cannot send event to" << url.toString();
        // The zero timer puts the failure off to the event loop, which keeps the promise that done
        // never runs inside this call.
        QTimer::singleShot(0, this, [done = std::move(done)] { done(1); });
        return;
    }

    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", m_userAgent.toUtf8());
    request.setRawHeader("Content-Type", "application/json; charset=utf-8");
    request.setRawHeader("X-Forwarded-For", "127.0.0.1");
    // The request takes the timeout as it is now, so a later setTransferTimeout affects only later
    // events. The lambda below copies the same value for its log text.
    request.setTransferTimeout(m_transferTimeoutMs);

    QNetworkReply *reply = m_network->post(request, encodeBody(m_domain, name, page, parameters));
    connect(reply, &QNetworkReply::finished, this, [reply, timeoutMs = m_transferTimeoutMs, done = std::move(done)] {
        // The reply is still emitting finished here, so it must not be deleted directly.
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // The attribute is missing only when no HTTP answer came. An error status such as 404 or
        // 500 is an answer: it goes to done as it is and no warning is logged.
        if (!status.isValid()) {
            qCWarning(lcAnalytics).noquote() << "Event not delivered:" << failureReason(*reply, timeoutMs);
            done(1);
            return;
        }
        done(status.toInt());
    });
}

QString Plausible::failureReason(const QNetworkReply &reply, int timeoutMs)
{
    switch (reply.error()) {
    // Qt gives up a request after its transfer timeout by aborting it, which reads
    // "Operation canceled"; nothing else aborts ours (a reply outliving this object
    // reaches nobody), so a cancelled request is one that timed out.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return QStringLiteral("timed out: no answer within %1 ms").arg(timeoutMs);
    default:
        return reply.errorString();
    }
}
