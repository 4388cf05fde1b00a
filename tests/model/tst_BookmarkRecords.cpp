/*
 * Checks that bookmark and folder records survive the trip between database rows and objects, and
 * that bad values are brought into range. Verse addresses become running ids, rows are read and
 * written by column name, and missing columns get their defaults.
 */
#include "model/BookmarkFolder.h"
#include "model/BookmarkItem.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// An id counts verses from 1:1, so 2:1 is 8 after the seven verses of sura 1. Numbers below 1 are
// raised to 1: 0:3 is read as 1:3, and 2:0 as 2:1.
TEST(BookmarkItem, VerseIdsOfAddresses)
{
    const struct {
        int sura;
        int ayah;
        int id;
    } cases[] = {{1, 1, 1}, {2, 1, 8}, {2, 255, 262}, {114, 6, 6236}, {0, 3, 3}, {2, 0, 8}, {-4, -1, 1}};
    for (const auto &c : cases) {
        const BookmarkItem item = BookmarkItem::fromSuraAyah(c.sura, c.ayah, 77);
        EXPECT_EQ(item.id, c.id) << c.sura << ":" << c.ayah;
        EXPECT_EQ(item.createdAt, 77);
        EXPECT_EQ(item.modeOrNotSet(), BookmarkItem::notSet);
    }
}

TEST(BookmarkRecords, RowsReadAndWrittenByName)
{
    const QVariantMap row {{u"id"_s, 262},      {u"folderId"_s, u"f"_s}, {u"mode"_s, 2},      {u"customOrder"_s, 0},
                           {u"createdAt"_s, 5}, {u"updatedAt"_s, 6},     {u"isDeleted"_s, 0}, {u"isSynced"_s, 0}};
    const BookmarkItem item = BookmarkItem::fromMap(row);
    EXPECT_EQ(item.mode, 2);
    EXPECT_EQ(item.toMap(), row);
    QVariantMap noMode = row;
    noMode.remove(u"mode"_s);
    EXPECT_FALSE(BookmarkItem::fromMap(noMode).mode.has_value());
    EXPECT_EQ(BookmarkItem::fromMap(noMode).toMap().value(u"mode"_s), 0) << "an absent mode is written as 0";

    // A colour outside the palette is drawn with the default, never an index past it.
    for (const qint64 stored : {-1LL, 6LL, 1000LL}) {
        BookmarkFolder folder = BookmarkFolder::fromMap({{u"id"_s, u"x"_s}, {u"color"_s, stored}});
        EXPECT_EQ(folder.colorIndex(), BookmarkFolder::kDefaultColor) << stored;
    }
    // 5 is the last colour in the palette, next to the 6 rejected above.
    EXPECT_EQ(BookmarkFolder::fromMap({{u"color"_s, 5}}).colorIndex(), 5);
    EXPECT_EQ(BookmarkFolder::fromMap({}).color, BookmarkFolder::kDefaultColor);
    EXPECT_FALSE(BookmarkFolder::fromMap({{u"id"_s, u"x"_s}}).toMap().contains(u"items"_s));
}
