#pragma once

#include "model/BookmarkItem.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// A pin, a collection or the "Last Read" list: a row of the folders table, with its live
// verses, newest first, when read through the store's getFolders.
struct BookmarkFolder {
    static constexpr const char *kPin = "p";
    static constexpr const char *kCollection = "c";
    static constexpr const char *kLastRead = "l";
    static constexpr const char *kLastReadTitle = "Last Read";
    static constexpr int kDefaultColor = 1;
    static constexpr int kColorCount = 6;

    // Reads the nine columns by name; a missing colour reads as the default.
    [[nodiscard]] static BookmarkFolder fromMap(const QVariantMap &row);
    // The nine keys, never the items.
    [[nodiscard]] QVariantMap toMap() const;
    [[nodiscard]] QVariantMap toJson() const { return toMap(); }

    // The palette index (Constants::colors) the folder is drawn with: its own, or the
    // default when the stored one is not a palette index.
    [[nodiscard]] int colorIndex() const;
    // Whether a verse with the item's id is among the folder's items.
    [[nodiscard]] bool contains(const BookmarkItem &item) const;
    [[nodiscard]] bool containsVerse(int verseId) const;

    [[nodiscard]] bool isPin() const { return type == QLatin1String(kPin); }
    [[nodiscard]] bool isCollection() const { return type == QLatin1String(kCollection); }
    [[nodiscard]] bool isLastRead() const { return type == QLatin1String(kLastRead); }

    friend bool operator==(const BookmarkFolder &, const BookmarkFolder &) = default;

    QString id;
    QString title;
    QString type;
    qint64 color = kDefaultColor;
    qint64 customOrder = 0;
    qint64 createdAt = 0;
    qint64 updatedAt = 0;
    qint64 isDeleted = 0;
    qint64 isSynced = 0;
    QList<BookmarkItem> items;
};
