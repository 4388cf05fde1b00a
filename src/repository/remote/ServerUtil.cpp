/*
 * Asks the data server for JSON and turns each answer into a future the caller can wait on. Every
 * request goes through the one HttpClient, which is given the headers built from the key, and the
 * answer is read in a continuation. The catalogue, the featured announcement and the minimum
 * version report failure as an empty optional, while a page of announcements can fail its future
 * with ServerError. Only that page touches the database: its records are checked and converted
 * first, then written on the DbWorker, and the future finishes after the write.
 */
#include "repository/remote/ServerUtil.h"

#include "platform/system/LogCategories.h"
#include "repository/announcement/AnnouncementRepository.h"
#include "repository/db/DbWorker.h"
#include "repository/remote/ServerError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QPromise>

namespace {
const QString kCataloguePath = QStringLiteral("/api/quran/audios/");
const QString kAnnouncementsPath = QStringLiteral("/api/core/announcements/");
const QString kVersionPath = QStringLiteral("core/versions/quran-%1/");

// Built once, in the constructor, and handed to the client. The key goes out as UTF-8 bytes.
HttpClient::Headers jsonHeaders(const QString &key)
{
    return {
        {QByteArrayLiteral("Api-Key"), key.toUtf8()},
        {QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")},
        {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")},
    };
}

// Folds the kinds of bad answer into none: a failed request, a body that does not parse, and valid
// JSON of another shape, such as a list.
std::optional<QJsonObject> jsonObject(const HttpResponse &response)
{
    if (!response.ok())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(response.body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}
} // namespace

ServerUtil::ServerUtil(const QString &baseUrl, const QString &key, DbWorker *worker,
                       std::shared_ptr<AnnouncementRepository> store, QObject *parent)
    : ServerUtil(baseUrl, key, HttpClient::Limits {}, worker, std::move(store), parent)
{ }

// The client is a child of this object and goes with it. The worker is only pointed to, so it must
// outlive the requests that write through it.
ServerUtil::ServerUtil(const QString &baseUrl, const QString &key, const HttpClient::Limits &limits, DbWorker *worker,
                       std::shared_ptr<AnnouncementRepository> store, QObject *parent)
    : QObject(parent)
    , m_worker(worker)
    , m_store(std::move(store))
    , m_client(new HttpClient(baseUrl, jsonHeaders(key), limits, this))
{ }

// The order of the tests matters: Qt defines Q_OS_LINUX on Android as well, so Android has to be
// tested before Linux.
QString ServerUtil::platformTag()
{
#if defined(Q_OS_ANDROID)
    return QStringLiteral("android");
#elif defined(Q_OS_IOS)
    return QStringLiteral("ios");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("linux");
#else
    return QString();
#endif
}

// A time held in UTC is shifted to the local zone first: 22:30 UTC becomes 00:30 of the next day
// where the clock is two hours ahead. The text itself carries no zone.
QString ServerUtil::sinceText(const QDateTime &since)
{
    return since.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QFuture<std::optional<QJsonObject>> ServerUtil::get(const HttpClient::Headers &headers)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("json"));
    return m_client->get(kCataloguePath, query, headers).then([](const HttpResponse &response) {
        std::optional<QJsonObject> catalogue = jsonObject(response);
        // A request that got no answer is not logged here, so being offline adds no warning.
        if (!catalogue && response.answered())
            qCWarning(lcNet) << "The reciter catalogue came back unusable, status" << response.status;
        return catalogue;
    });
}

QList<QVariantMap> ServerUtil::pageRecords(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        throw ServerError(QStringLiteral("The announcements are not JSON: %1").arg(error.errorString()));
    // For a document that is not an object, object() is empty, so the lookup may come before the
    // check: it simply finds no list.
    const QJsonValue results = document.object().value(QStringLiteral("results"));
    if (!document.isObject() || !results.isArray())
        throw ServerError(QStringLiteral("The announcements came without a \"results\" list"));
    QList<QVariantMap> records;
    for (const QJsonValue &record : results.toArray()) {
        // The id must be a JSON number: 7 passes, "7" does not. One bad record refuses the whole
        // page, while an empty list is a valid page without records.
        if (!record.isObject() || !record.toObject().value(QStringLiteral("id")).isDouble())
            throw ServerError(QStringLiteral("An announcement came without its id"));
        records.append(record.toObject().toVariantMap());
    }
    return records;
}

QFuture<QList<Announcement>> ServerUtil::getAnnouncement(int offset, const QDateTime &since)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("tags"), QStringLiteral("quran-") + platformTag());
    query.addQueryItem(QStringLiteral("offset"), QString::number(offset));
    query.addQueryItem(QStringLiteral("limit"), QString::number(kPageSize));
    query.addQueryItem(QStringLiteral("last_modified__gt"), sinceText(since));

    // This future is finished by hand because it can end at different points: at once for a failed
    // request or a bad page, otherwise only when the worker is done with the records.
    auto promise = std::make_shared<QPromise<QList<Announcement>>>();
    promise->start();
    QFuture<QList<Announcement>> future = promise->future();
    // Passing this as the context runs the continuation on this object's thread and ties it to the
    // object's life, which it needs to reach m_worker and m_store.
    m_client->get(kAnnouncementsPath, query).then(this, [this, promise](const HttpResponse &response) {
        if (!response.ok()) {
            // No answer, or an error status: the paging ends here and nothing is stored.
            promise->addResult(QList<Announcement> {});
            promise->finish();
            return;
        }
        QList<Announcement> announcements;
        QList<AnnouncementStatus> statuses;
        try {
            // pageRecords runs once, before the first turn, so a bad record anywhere throws while
            // both lists are still empty. Each record then gives one entry to each list.
            for (const QVariantMap &record : pageRecords(response.body)) {
                announcements.append(Announcement::fromMap(record));
                statuses.append(AnnouncementStatus::fromMap(record));
            }
        } catch (const ServerError &e) {
            qCWarning(lcNet).noquote() << e.message();
            promise->setException(std::make_exception_ptr(e));
            promise->finish();
            return;
        }
        // The task holds its own share of the store and its own copies of the lists, so it needs
        // nothing from this object while it runs.
        m_worker
            ->run([store = m_store, announcements, statuses] {
                store->insertAnnouncement(announcements);
                store->insertAnnouncementStatus(statuses);
            })
            .then(this,
                  [promise, announcements] {
                      promise->addResult(announcements);
                      promise->finish();
                  })
            .onFailed(this,
                      [promise](const std::exception &e) {
                          // A failed write is passed on as ServerError, the same type a bad page
                          // gives, with the text of the original exception.
                          promise->setException(std::make_exception_ptr(ServerError(QString::fromUtf8(e.what()))));
                          promise->finish();
                      })
            .onCanceled(this, [promise] { promise->finish(); });
    });
    return future;
}

QFuture<std::optional<Announcement>> ServerUtil::getFeaturedAnnouncement(qint64 seenId)
{
    QUrlQuery query;
    // For Linux the filter reads "quran-linux,all". With a limit of 1, a dismissed announcement
    // gives none and no second one is looked for.
    query.addQueryItem(QStringLiteral("tags"), QStringLiteral("quran-%1,all").arg(platformTag()));
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("is_featured"), QStringLiteral("true"));
    return m_client->get(kAnnouncementsPath, query).then([seenId](const HttpResponse &response) {
        if (!response.ok())
            return std::optional<Announcement>();
        try {
            const QList<QVariantMap> records = pageRecords(response.body);
            if (records.isEmpty())
                return std::optional<Announcement>();
            const Announcement featured = Announcement::fromServerMap(records.first());
            if (featured.id == seenId)
                return std::optional<Announcement>();
            return std::optional<Announcement>(featured);
        } catch (const ServerError &e) {
            qCWarning(lcNet).noquote() << e.message();
            return std::optional<Announcement>();
        }
    });
}

QFuture<bool> ServerUtil::checkConnection()
{
    return m_client->get(kVersionPath.arg(platformTag())).then([](const HttpResponse &response) {
        return response.answered();
    });
}

QFuture<std::optional<qint64>> ServerUtil::getMinimumVersion()
{
    return m_client->get(kVersionPath.arg(platformTag())).then([](const HttpResponse &response) {
        if (response.status != 200)
            return std::optional<qint64>();
        // At most 512 bytes of the body are logged, so a large answer cannot flood the log.
        qCDebug(lcNet).noquote() << "Version answer:" << QString::fromUtf8(response.body.left(512));
        const std::optional<QJsonObject> body = jsonObject(response);
        // Without a usable body the value is null, so the one isDouble test covers a bad body, a
        // missing field and a number sent as text.
        const QJsonValue minimum = body ? body->value(QStringLiteral("minimum_required_version_code")) : QJsonValue();
        if (!minimum.isDouble())
            return std::optional<qint64>();
        return std::optional<qint64>(qint64(minimum.toDouble()));
    });
}
