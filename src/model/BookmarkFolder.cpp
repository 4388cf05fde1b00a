/*
 * Converts a folder between its database row and its struct, and answers questions about its
 * colour and verses. Rows carry the folder's own columns only, so items stays empty after fromMap
 * and the verse lookups find nothing until it is filled.
 */
#include "model/BookmarkFolder.h"

#include <algorithm>

namespace {
// The fallback serves a missing key and a null value alike. A stored 0 is kept, and a value that
// cannot be converted gives 0, not the fallback.
qint64 number(const QVariantMap &row, const char *key, qint64 fallback = 0)
{
    const QVariant value = row.value(QLatin1String(key));
    return value.isValid() && !value.isNull() ? value.toLongLong() : fallback;
}
} // namespace

BookmarkFolder BookmarkFolder::fromMap(const QVariantMap &row)
{
    BookmarkFolder folder;
    folder.id = row.value(QStringLiteral("id")).toString();
    folder.title = row.value(QStringLiteral("title")).toString();
    folder.type = row.value(QStringLiteral("type")).toString();
    folder.color = number(row, "color", kDefaultColor);
    folder.customOrder = number(row, "customOrder");
    folder.createdAt = number(row, "createdAt");
    folder.updatedAt = number(row, "updatedAt");
    folder.isDeleted = number(row, "isDeleted");
    folder.isSynced = number(row, "isSynced");
    return folder;
}

QVariantMap BookmarkFolder::toMap() const
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("title"), title},
        {QStringLiteral("type"), type},
        {QStringLiteral("color"), color},
        {QStringLiteral("customOrder"), customOrder},
        {QStringLiteral("createdAt"), createdAt},
        {QStringLiteral("updatedAt"), updatedAt},
        {QStringLiteral("isDeleted"), isDeleted},
        {QStringLiteral("isSynced"), isSynced},
    };
}

int BookmarkFolder::colorIndex() const
{
    // The range is tested on the 64-bit value before narrowing, so a huge number cannot wrap into
    // a valid index. 5 stays 5; 6 and -1 both give 1.
    return color >= 0 && color < kColorCount ? int(color) : kDefaultColor;
}

bool BookmarkFolder::contains(const BookmarkItem &item) const
{
    // Only the verse id counts; the item's folderId and mode play no part.
    return containsVerse(item.id);
}

bool BookmarkFolder::containsVerse(int verseId) const
{
    return std::any_of(items.begin(), items.end(), [verseId](const BookmarkItem &i) { return i.id == verseId; });
}
