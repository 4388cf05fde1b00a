#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One verse kept in a folder of the library: a row of the items table. A removed verse
// keeps its row, with the time of its removal in isDeleted.
struct BookmarkItem {
    // The view a kept verse opens in.
    enum Mode { notSet = 0, verseList = 1, pageView = 2 };

    // Reads the eight columns by name; a missing number reads as 0, a missing mode as absent.
    [[nodiscard]] static BookmarkItem fromMap(const QVariantMap &row);
    // The eight keys, an absent mode written as 0.
    [[nodiscard]] QVariantMap toMap() const;
    [[nodiscard]] QVariantMap toJson() const { return toMap(); }

    // The item of a verse, in no folder yet, made at now (whole seconds). A sura below 1
    // counts no earlier verses and an ayah below 1 counts as 1.
    [[nodiscard]] static BookmarkItem fromSuraAyah(int sura, int ayah, qint64 now);

    [[nodiscard]] bool isLive() const { return isDeleted == 0; }
    [[nodiscard]] int modeOrNotSet() const { return mode.value_or(notSet); }

    friend bool operator==(const BookmarkItem &, const BookmarkItem &) = default;

    // The verse id, 1 (1:1) to 6236 (114:6).
    int id = 0;
    QString folderId;
    std::optional<int> mode;
    qint64 customOrder = 0;
    qint64 createdAt = 0;
    qint64 updatedAt = 0;
    qint64 isDeleted = 0;
    qint64 isSynced = 0;
};
