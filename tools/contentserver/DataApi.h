#pragma once

#include "AnnouncementDirectory.h"
#include "AnnouncementQuery.h"
#include "ApiKey.h"

#include <QByteArray>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <optional>

// The JSON answers of the data server: the reciter catalogue, the announcements and the
// oldest supported build per system. Paths are those below the server's base address:
//   /api/quran/audios/           the catalogue file, as read
//   /api/core/announcements/     {"count": n, "results": [...]}, filtered and paged
//   /core/versions/quran-<os>/   {"minimum_required_version_code": n}
// each with or without the trailing slash. Every path under /api/ and /core/ belongs to
// the data server and needs the key, so a request there never falls through to a file.
class DataApi
{
public:
    struct Answer {
        QHttpServerResponder::StatusCode status;
        QByteArray body;
    };

    struct Settings {
        QByteArray key;
        QString recitersFile; // empty: no catalogue
        QString announcementsDirectory; // empty: no announcements, an empty list
        qint64 minimumVersion = 0;
    };

    explicit DataApi(const Settings &settings);

    // The systems the version endpoint answers for, as the client names them.
    [[nodiscard]] static QStringList platforms();
    // `path` decoded, starting with '/'.
    [[nodiscard]] static bool isDataPath(const QString &path);

    // `origin` is "http://host:port" as the client addressed us, for thumbnails written
    // from the root.
    [[nodiscard]] Answer answer(const QString &path, const QUrlQuery &query, const QByteArray &offeredKey,
                                const QString &origin);

    // The catalogue file's bytes when they hold a JSON object; otherwise nothing and why.
    [[nodiscard]] std::optional<QByteArray> catalogue(QString *problem) const;
    [[nodiscard]] QByteArray versionBody() const;
    [[nodiscard]] bool hasAnnouncementDirectory() const { return !m_announcements.path().isEmpty(); }
    [[nodiscard]] bool announcementDirectoryExists() const { return m_announcements.exists(); }
    [[nodiscard]] QList<AnnouncementRecord> announcements(const QDateTime &now, const QString &origin);

private:
    QString m_recitersFile;
    AnnouncementDirectory m_announcements;
    ApiKey m_key;
    qint64 m_minimumVersion;
};
