/*
 * Answers the data routes with a status and a JSON body and leaves the sending to the caller. The
 * key is checked first, then the path is matched against the routes, and what matches none gets a
 * 404 in the same JSON form as the other errors. Catalogue and announcements are read from disk
 * for each request, so changed files take effect without a restart.
 */
#include "DataApi.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>

namespace {

using StatusCode = QHttpServerResponder::StatusCode;

DataApi::Answer error(StatusCode status, const QString &detail)
{
    return {status, QJsonDocument(QJsonObject {{QStringLiteral("detail"), detail}}).toJson(QJsonDocument::Compact)};
}

// Only one slash is dropped, so a path ending in two matches no route.
QString withoutTrailingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
}

} // namespace

DataApi::DataApi(const Settings &settings)
    : m_recitersFile(settings.recitersFile)
    , m_announcements(settings.announcementsDirectory)
    , m_key(settings.key)
    , m_minimumVersion(settings.minimumVersion)
{ }

QStringList DataApi::platforms()
{
    return {QStringLiteral("android"), QStringLiteral("ios"), QStringLiteral("macos"), QStringLiteral("windows"),
            QStringLiteral("linux")};
}

// The prefixes are tested with their slash and the bare names apart, so "/apiary" is not taken for
// a data path.
bool DataApi::isDataPath(const QString &path)
{
    return path == QLatin1String("/api") || path == QLatin1String("/core") || path.startsWith(QLatin1String("/api/"))
        || path.startsWith(QLatin1String("/core/"));
}

DataApi::Answer DataApi::answer(const QString &path, const QUrlQuery &query, const QByteArray &offeredKey,
                                const QString &origin)
{
    // Because this comes before routing, a request without the key gets 403 for an unknown path as
    // well as for a known one.
    if (!m_key.accepts(offeredKey))
        return error(StatusCode::Forbidden, QStringLiteral("A valid Api-Key header is required."));

    const QString route = withoutTrailingSlash(path);
    if (route == QLatin1String("/api/quran/audios")) {
        QString problem;
        const std::optional<QByteArray> body = catalogue(&problem);
        if (!body)
            return error(StatusCode::ServiceUnavailable, problem);
        return {StatusCode::Ok, *body};
    }
    if (route == QLatin1String("/api/core/announcements")) {
        QString problem;
        const std::optional<AnnouncementQuery> filter = AnnouncementQuery::parse(query, &problem);
        if (!filter)
            return error(StatusCode::BadRequest, problem);
        // Reading a missing directory would give an empty list, which a client could not tell from
        // having no announcements. A directory that is configured but absent is therefore a 503,
        // while none configured is a 200 with a count of 0.
        if (hasAnnouncementDirectory() && !announcementDirectoryExists())
            return error(StatusCode::ServiceUnavailable, QStringLiteral("The announcements are not available."));
        // The time is taken once per request, so all relative dates are resolved against the same
        // moment and sort consistently.
        const QJsonObject page = filter->page(announcements(QDateTime::currentDateTimeUtc(), origin));
        return {StatusCode::Ok, QJsonDocument(page).toJson(QJsonDocument::Compact)};
    }
    constexpr QLatin1String versionPrefix("/core/versions/quran-");
    // The whole rest of the route must be a platform name: "quran-ios" matches, "quran-ios2" or
    // "quran-iOS" gets the 404.
    if (route.startsWith(versionPrefix) && platforms().contains(route.mid(versionPrefix.size())))
        return {StatusCode::Ok, versionBody()};
    return error(StatusCode::NotFound, QStringLiteral("Not found."));
}

std::optional<QByteArray> DataApi::catalogue(QString *problem) const
{
    const auto fail = [problem](const QString &reason) -> std::optional<QByteArray> {
        if (problem)
            *problem = reason;
        return std::nullopt;
    };
    if (m_recitersFile.isEmpty())
        return fail(QStringLiteral("No reciter catalogue is configured."));
    QFile file(m_recitersFile);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The reciter catalogue cannot be read."));
    // Parsing serves only as a check. The bytes go out as read, so number formats and key order
    // reach the client unchanged.
    const QByteArray bytes = file.readAll();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(QStringLiteral("The reciter catalogue is not a JSON object."));
    return bytes;
}

QByteArray DataApi::versionBody() const
{
    return QJsonDocument(QJsonObject {{QStringLiteral("minimum_required_version_code"), m_minimumVersion}})
        .toJson(QJsonDocument::Compact);
}

QList<AnnouncementRecord> DataApi::announcements(const QDateTime &now, const QString &origin)
{
    // An empty path must not get as far as read(): QDir takes it for the working directory, and
    // any JSON files there would be offered as announcements.
    if (!hasAnnouncementDirectory())
        return {};
    return m_announcements.read(now, origin);
}
