/*
 * Lists, parses and sorts the announcement files afresh on every read, keeping no records in
 * between. A file that fails to open, parse or convert is skipped with a warning, and the others
 * still go through. What does last between calls is the set of keys already reported, which stops
 * one broken file from filling the log at every request.
 */
#include "AnnouncementDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcAnnouncements, "contentserver.announcements")

AnnouncementDirectory::AnnouncementDirectory(const QString &path)
    : m_path(path)
{ }

bool AnnouncementDirectory::exists() const
{
    return QFileInfo(m_path).isDir();
}

QList<AnnouncementRecord> AnnouncementDirectory::read(const QDateTime &now, const QString &origin)
{
    QList<AnnouncementRecord> records;
    // A missing directory gives an empty list, just like one without matching files, so a caller
    // that must tell the two apart asks exists() first.
    const QFileInfoList files
        = QDir(m_path).entryInfoList({QStringLiteral("*.json")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &info : files) {
        // Size and time identify this version of the file, so a fixed file is read again
        // and a newly broken one is reported again.
        const QString key = info.fileName() + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|')
            + QString::number(info.lastModified().toMSecsSinceEpoch());
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            reportOnce(info.fileName(), key, file.errorString());
            continue;
        }
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError) {
            reportOnce(info.fileName(), key,
                       QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset));
            continue;
        }
        if (!document.isObject()) {
            reportOnce(info.fileName(), key, QStringLiteral("not a JSON object"));
            continue;
        }
        QString problem;
        std::optional<AnnouncementRecord> record
            = AnnouncementRecord::fromFileObject(document.object(), now, origin, &problem);
        if (!record) {
            reportOnce(info.fileName(), key, problem);
            continue;
        }
        records.append(std::move(*record));
    }
    // This replaces the order by file name. AnnouncementQuery::page counts its offset along the
    // list as it stands, so the order has to be settled before paging.
    std::sort(records.begin(), records.end(), AnnouncementRecord::newerFirst);
    return records;
}

void AnnouncementDirectory::reportOnce(const QString &fileName, const QString &key, const QString &reason)
{
    // The key is name, size and time in one, so "a.json" broken in two different ways is reported
    // twice. Keys are not removed again.
    if (m_reported.contains(key))
        return;
    m_reported.insert(key);
    qCWarning(lcAnnouncements).noquote() << "skipping announcement" << fileName << "-" << reason;
}
