#pragma once

#include "model/Announcement.h"
#include "platform/network/HttpClient.h"

#include <QDateTime>
#include <QFuture>
#include <QJsonObject>
#include <QObject>

#include <memory>
#include <optional>

class AnnouncementRepository;
class DbWorker;

// The one front end to the data server: the reciter catalogue, pages of announcements
// (stored as they arrive) and the featured announcement, and the minimum build the
// server still supports. Every request carries the access key in "Api-Key"; the key is
// never logged. Endpoint paths are relative to the server's base address (see
// HttpClient::endpoint), however they are written.
class ServerUtil : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPageSize = 20;

    // An empty base address leaves the data server off: every request fails at once as
    // "no answer". The announcement pages are written to store through worker.
    ServerUtil(const QString &baseUrl, const QString &key, DbWorker *worker,
               std::shared_ptr<AnnouncementRepository> store, QObject *parent = nullptr);
    ServerUtil(const QString &baseUrl, const QString &key, const HttpClient::Limits &limits, DbWorker *worker,
               std::shared_ptr<AnnouncementRepository> store, QObject *parent = nullptr);

    [[nodiscard]] bool hasServer() const { return m_client->hasBase(); }
    [[nodiscard]] HttpClient &client() const { return *m_client; }

    // "android", "ios", "macos", "windows" or "linux"; empty on any other system.
    [[nodiscard]] static QString platformTag();
    // The first-run time as the announcement filter expects it: local time, "yyyy-MM-dd HH:mm:ss".
    [[nodiscard]] static QString sinceText(const QDateTime &since);

    // The reciter catalogue object, or none on any failure (no answer, an error status,
    // a body that is not a JSON object), so a caller keeps what it had.
    QFuture<std::optional<QJsonObject>> get(const HttpClient::Headers &headers = {});

    // One page of at most kPageSize announcements for this platform changed after since,
    // from offset, in server order; stored (texts replaced, new ids unread) before the
    // future finishes. No answer or an error status gives an empty page; a body that is
    // not a page fails the future with ServerError and stores nothing.
    QFuture<QList<Announcement>> getAnnouncement(int offset, const QDateTime &since);

    // The featured announcement, or none when there is none, when its id is seenId (the
    // reader dismissed it) or on any failure.
    QFuture<std::optional<Announcement>> getFeaturedAnnouncement(qint64 seenId);

    // Whether the data server answers at all (whatever the status): what "online" means
    // for the screens that fall back to what is stored.
    QFuture<bool> checkConnection();

    // "minimum_required_version_code" of this platform's version endpoint; none for any
    // status but 200, a body without the number, or no answer.
    QFuture<std::optional<qint64>> getMinimumVersion();

    // The records of an announcement page ("results"); throws ServerError for anything else.
    [[nodiscard]] static QList<QVariantMap> pageRecords(const QByteArray &body);

private:
    DbWorker *m_worker;
    std::shared_ptr<AnnouncementRepository> m_store;
    HttpClient *m_client;
};
