#pragma once

#include <QVariantMap>

// The reader's own marks on one announcement. They live beside the announcement's text
// and survive every later download of it.
class AnnouncementStatus
{
public:
    // Reads "id", "is_read" and "is_deleted"; 1 means true, anything else or absent false.
    [[nodiscard]] static AnnouncementStatus fromMap(const QVariantMap &map);
    // "id", "is_read" and "is_deleted", the marks as 1 or 0.
    [[nodiscard]] QVariantMap toMap() const;

    friend bool operator==(const AnnouncementStatus &, const AnnouncementStatus &) = default;

    qint64 id = 0;
    bool isRead = false;
    bool isDeleted = false;
};
