#pragma once

#include "AnnouncementRecord.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

// The announcements a self-hoster keeps as one JSON file each in a directory. The directory
// is read again for every request, so edits show at once; a file that cannot be read is
// left out and reported once (again only after it changes).
class AnnouncementDirectory
{
public:
    explicit AnnouncementDirectory(const QString &path);

    [[nodiscard]] QString path() const { return m_path; }
    [[nodiscard]] bool exists() const;

    // Every readable record, newest change first, resolved for a request made at `now`.
    [[nodiscard]] QList<AnnouncementRecord> read(const QDateTime &now, const QString &origin);

private:
    void reportOnce(const QString &fileName, const QString &key, const QString &reason);

    QString m_path;
    QSet<QString> m_reported;
};
