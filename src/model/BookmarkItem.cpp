/*
 * Converts a kept verse between its table row and its struct, and makes new items from a sura and
 * ayah by turning the pair into one running verse id.
 */
#include "model/BookmarkItem.h"

#include "model/SuraList.h"

#include <algorithm>

namespace {
// A missing key yields an invalid QVariant, which converts to 0, so no separate check is needed.
qint64 number(const QVariantMap &row, const char *key)
{
    return row.value(QLatin1String(key)).toLongLong();
}
} // namespace

BookmarkItem BookmarkItem::fromMap(const QVariantMap &row)
{
    BookmarkItem item;
    item.id = int(number(row, "id"));
    item.folderId = row.value(QStringLiteral("folderId")).toString();
    const QVariant mode = row.value(QStringLiteral("mode"));
    // The check keeps an absent mode apart from a stored 0, which toInt alone would merge. toMap
    // does not keep that difference: an absent mode comes back from a round trip as a present 0.
    if (mode.isValid() && !mode.isNull())
        item.mode = mode.toInt();
    item.customOrder = number(row, "customOrder");
    item.createdAt = number(row, "createdAt");
    item.updatedAt = number(row, "updatedAt");
    item.isDeleted = number(row, "isDeleted");
    item.isSynced = number(row, "isSynced");
    return item;
}

QVariantMap BookmarkItem::toMap() const
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("folderId"), folderId},
        {QStringLiteral("mode"), mode.value_or(0)},
        {QStringLiteral("customOrder"), customOrder},
        {QStringLiteral("createdAt"), createdAt},
        {QStringLiteral("updatedAt"), updatedAt},
        {QStringLiteral("isDeleted"), isDeleted},
        {QStringLiteral("isSynced"), isSynced},
    };
}

BookmarkItem BookmarkItem::fromSuraAyah(int sura, int ayah, qint64 now)
{
    // versesBefore[k] counts suras 1..k; past sura 114 every verse is before.
    const int before = sura < 1       ? 0
        : sura > SuraList::kSuraCount ? SuraList::kVerseCount
                                      : SuraList::versesBefore[std::size_t(sura - 1)];
    BookmarkItem item;
    // For 2:255, versesBefore[1] is 7, so the id is 7 + 255 = 262. For 1:1 it is 0 + 1 = 1.
    item.id = before + std::max(1, ayah);
    // Stored as a present 0, not left absent, so a new item's mode survives toMap and fromMap
    // unchanged.
    item.mode = notSet;
    item.createdAt = now;
    item.updatedAt = now;
    return item;
}
