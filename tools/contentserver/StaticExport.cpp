/*
 * Copies the served files and writes the data answers below one target directory, stopping at the
 * first failure and handing its message back. write() copies the root first, then the media, and
 * writes the JSON answers last, so an answer replaces a copied file of the same path. Nothing is
 * rolled back: what was written before a failure stays, and so does any older file in the target
 * that this run does not write.
 */
#include "StaticExport.h"

#include "AnnouncementQuery.h"
#include "ContentServer.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>

Q_LOGGING_CATEGORY(lcExport, "contentserver.export")

namespace {

// The canonical form of a path that may not exist yet: its nearest existing ancestor
// resolved, with the rest appended.
QString canonicalTarget(const QString &path)
{
    // cleanPath removes ".." and a trailing slash as text, so each step of the loop takes off one
    // real name.
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList rest;
    while (!QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        // The walk goes from the leaf upwards, so prepending keeps the order: with only /srv
        // existing, /srv/a/b gives rest = [a, b], and the links in /srv are resolved before "/a/b"
        // is put back.
        rest.prepend(info.fileName());
        const QString parent = info.path();
        // The top of a path is its own parent; without this stop the loop would never end where
        // even that does not exist, such as an absent drive.
        if (parent == existing)
            break;
        existing = parent;
    }
    QString canonical = QFileInfo(existing).canonicalFilePath();
    for (const QString &part : std::as_const(rest))
        canonical += QLatin1Char('/') + part;
    return canonical;
}

// Returns nothing on success, else the message. QSaveFile replaces the old file only at commit(),
// so a failed write leaves the previous one whole.
std::optional<QString> writeFile(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return QStringLiteral("cannot create the directory of %1").arg(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return std::nullopt;
}

// Copies what the server would serve from `root`: regular files whose real location is
// inside it, links that lead out of it left behind.
std::optional<QString> copyServed(const RootPath &root, const QString &target)
{
    QDirIterator files(root.canonicalRoot(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString relative = QDir(root.canonicalRoot()).relativeFilePath(files.next());
        // The name is encoded because resolve() decodes it: a file called "a%20b" goes in as
        // "a%2520b" and comes back unchanged, where the bare name would be looked up as "a b".
        const std::optional<QString> source = root.resolve('/' + QUrl::toPercentEncoding(relative, "/"));
        if (!source)
            continue;
        // Built from the name in the tree and not from the resolved source, so a link inside the
        // root becomes a regular file at the link's own place.
        const QString destination = target + QLatin1Char('/') + relative;
        if (!QDir().mkpath(QFileInfo(destination).path()))
            return QStringLiteral("cannot create the directory of %1").arg(destination);
        // QFile::copy never overwrites, so a second export into the same directory needs this. The
        // result is ignored because the file is usually absent; one that cannot be removed makes
        // the copy fail.
        QFile::remove(destination);
        if (!QFile::copy(*source, destination))
            return QStringLiteral("cannot copy %1 to %2").arg(*source, destination);
    }
    return std::nullopt;
}

} // namespace

StaticExport::StaticExport(const RootPath &root, const std::optional<RootPath> &media, DataApi *data,
                           const QString &publicUrl)
    : m_root(root)
    , m_media(media)
    , m_data(data)
    , m_publicUrl(publicUrl.endsWith(QLatin1Char('/')) ? publicUrl.chopped(1) : publicUrl)
{ }

bool StaticExport::isInsideRoot(const QString &target) const
{
    const QString canonical = canonicalTarget(target);
    const QString root = m_root.canonicalRoot();
    // The added slash keeps a sibling out: with the root /srv/files, /srv/files/x is inside and
    // /srv/files-old is not.
    return canonical == root || canonical.startsWith(root + QLatin1Char('/'));
}

std::optional<QString> StaticExport::write(const QString &target) const
{
    if (isInsideRoot(target))
        return QStringLiteral("%1 lies inside the file root").arg(target);
    const QString base = canonicalTarget(target);
    if (const auto failed = copyServed(m_root, base))
        return failed;
    if (m_media) {
        if (const auto failed = copyServed(*m_media, base + QLatin1String(ContentServer::mediaPrefix)))
            return failed;
    }

    // A missing catalogue is only a warning and the export goes on without that file.
    QString problem;
    const std::optional<QByteArray> catalogue = m_data->catalogue(&problem);
    if (catalogue) {
        if (const auto failed = writeFile(base + QStringLiteral("/api/quran/audios/index.json"), *catalogue))
            return failed;
    } else {
        qCWarning(lcExport).noquote() << "no reciter catalogue exported:" << problem;
    }

    for (const QString &platform : DataApi::platforms()) {
        const QString path = base + QStringLiteral("/core/versions/quran-%1/index.json").arg(platform);
        if (const auto failed = writeFile(path, m_data->versionBody()))
            return failed;
    }

    QList<AnnouncementRecord> records = m_data->announcements(QDateTime::currentDateTimeUtc(), m_publicUrl);
    // The stable form keeps the given order within both groups: plain1, featured1, plain2,
    // featured2 becomes featured1, featured2, plain1, plain2.
    std::stable_partition(records.begin(), records.end(),
                          [](const AnnouncementRecord &record) { return record.isFeatured(); });
    // After the partition the first record alone tells whether any is featured.
    if (!records.isEmpty() && !records.first().isFeatured())
        qCWarning(lcExport) << "no featured announcement: a static host offers the newest one as featured";
    if (records.size() >= AnnouncementQuery::defaultLimit)
        qCWarning(lcExport) << "a static host cannot page, and clients page by" << AnnouncementQuery::defaultLimit
                            << "announcements: keep fewer than that";
    const QJsonObject page = AnnouncementQuery::everything().page(records);
    return writeFile(base + QStringLiteral("/api/core/announcements/index.json"),
                     QJsonDocument(page).toJson(QJsonDocument::Indented));
}
