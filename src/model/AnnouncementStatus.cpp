/*
 * Converts the reader's marks between flags and map values; writing them as 1 and 0 matches the
 * test for 1 in fromMap(), so they survive a round trip.
 */
#include "model/AnnouncementStatus.h"

AnnouncementStatus AnnouncementStatus::fromMap(const QVariantMap &map)
{
    AnnouncementStatus status;
    status.id = map.value(QStringLiteral("id")).toLongLong();
    status.isRead = map.value(QStringLiteral("is_read")).toInt() == 1;
    status.isDeleted = map.value(QStringLiteral("is_deleted")).toInt() == 1;
    return status;
}

QVariantMap AnnouncementStatus::toMap() const
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("is_read"), isRead ? 1 : 0},
        {QStringLiteral("is_deleted"), isDeleted ? 1 : 0},
    };
}
