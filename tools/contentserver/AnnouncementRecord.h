#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// One announcement as a client receives it, with the fields only the server filters on.
class AnnouncementRecord
{
public:
    // Reads one announcement file's object for a request made at `now`. Relative dates are
    // resolved, and a thumbnail written from the root ("/demo-media/x.svg") is made absolute
    // against `origin` ("http://host:port") when one is given. Nothing, with the reason in
    // `problem`, when the object lacks what a record needs.
    [[nodiscard]] static std::optional<AnnouncementRecord>
    fromFileObject(const QJsonObject &object, const QDateTime &now, const QString &origin, QString *problem);

    [[nodiscard]] qint64 id() const { return m_id; }
    [[nodiscard]] QDateTime lastModified() const { return m_lastModified; }
    [[nodiscard]] bool isFeatured() const { return m_featured; }
    [[nodiscard]] bool hasAnyTag(const QStringList &tags) const;
    // The record without the server's own keys.
    [[nodiscard]] QJsonObject publicObject() const { return m_public; }

    // Newest change first, then the higher id first.
    [[nodiscard]] static bool newerFirst(const AnnouncementRecord &a, const AnnouncementRecord &b);

private:
    AnnouncementRecord() = default;

    qint64 m_id = 0;
    QDateTime m_lastModified;
    QStringList m_tags;
    bool m_featured = false;
    QJsonObject m_public;
};
