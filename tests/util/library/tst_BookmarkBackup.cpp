// The library's backup file: what is written reads back the same, and a file that is not a
// backup, or a hostile one, is refused whole or mended where nothing has to be guessed.
#include "util/library/BookmarkBackup.h"

#include "support/PrintQString.h"
#include "support/TempProfile.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Seconds, handed to the reader and the writer as the current time so that default times can be
// checked exactly. Memorised verses use milliseconds, so their default is this value times 1000.
constexpr qint64 kNow = 1766000000;

// Builds a folder whose items run from newest to oldest in the order the verses are given. The
// reader returns items newest first, so a folder built this way can be compared directly with what
// was read back.
BookmarkFolder folder(const QString &id, const QString &title, const char *type, QList<int> verses)
{
    BookmarkFolder f;
    f.id = id;
    f.title = title;
    f.type = QLatin1String(type);
    f.color = 3;
    f.createdAt = 10;
    f.updatedAt = 20;
    // Counts down by one per verse, so {6236, 8, 1} gets the times 1000, 999 and 998 and no two
    // items tie.
    qint64 time = 1000;
    for (int verse : verses) {
        BookmarkItem item;
        item.id = verse;
        item.folderId = id;
        item.mode = BookmarkItem::pageView;
        item.createdAt = time;
        // The decrement happens after the value is used, so both times of one item are equal.
        item.updatedAt = time--;
        f.items.append(item);
    }
    return f;
}

// Wraps two JSON lists in a valid header, so that a case is wrong only in the list it passes. The
// text is pasted in as it stands, without escaping, so a broken list gives a broken file.
QByteArray backup(const QByteArray &folders, const QByteArray &items)
{
    return R"({"format": "quran-reader-library", "version": 1, "folders": )" + folders + R"(, "items": )" + items + "}";
}
} // namespace

TEST(BookmarkBackup, WhatIsWrittenReadsBackTheSame)
{
    // The pin holds one verse because reading keeps only a pin's newest, and the Last Read folder
    // already carries the title that reading gives to its type. With other values the round trip
    // would change them. The titles also try markup, quotes and Arabic, and the last folder has no
    // items.
    const QList<BookmarkFolder> library {
        folder(u"l1"_s, u"Last Read"_s, BookmarkFolder::kLastRead, {262, 1}),
        folder(u"c1"_s, u"<b>Du'a</b> & \"dhikr\""_s, BookmarkFolder::kCollection, {6236, 8, 1}),
        folder(u"p1"_s, u"صلاة"_s, BookmarkFolder::kPin, {300}),
        folder(u"c2"_s, u"Empty"_s, BookmarkFolder::kCollection, {}),
    };
    const QByteArray text = BookmarkBackup::write(library, kNow);
    // Id 262 is verse 2:255, since sura 1 has 7 verses and 7 + 255 = 262.
    EXPECT_TRUE(text.contains("\"verse\": \"2:255\"")) << "each verse named for a reader of the file";
    const BookmarkBackup::Contents read = BookmarkBackup::read(text, kNow);
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    EXPECT_TRUE(read.notes.isEmpty());
    // The four folders hold 2 + 3 + 1 + 0 verses.
    EXPECT_EQ(read.itemCount, 6);
    EXPECT_EQ(read.folders, library);

    TempProfile profile;
    const QString path = profile.filePath(u"library.json"_s);
    // An empty result means the write succeeded.
    EXPECT_TRUE(BookmarkBackup::writeFile(path, library, kNow).isEmpty());
    EXPECT_EQ(BookmarkBackup::readFile(path, kNow).folders, library);
}

// Files that must be refused whole, each with the reason a reader can act on.
TEST(BookmarkBackup, RefusesWhatIsNotABackupOrIsInconsistent)
{
    // A valid folder "a" for the item cases to point at, so that only the item can cause the
    // refusal.
    const QByteArray good = R"([{"id": "a", "title": "A", "type": "c"}])";
    // The truncated case keeps 60 bytes, which end just before the value of "folders". Verses 0
    // and 6237 lie one step outside the ids 1 to 6236. The id 3.0 is refused too, so being equal
    // to a whole number is not enough.
    const struct {
        const char *name;
        QByteArray text;
        const char *key;
    } cases[] = {
        {"empty", "", "backup_not_json"},
        {"not json", "<html>not json", "backup_not_json"},
        {"truncated", backup(good, "[{\"id\": 1, \"folderId\": \"a\"}").left(60), "backup_not_json"},
        {"another format", R"({"format": "something else", "version": 1, "folders": []})", "backup_wrong_format"},
        {"no version", R"({"format": "quran-reader-library", "folders": []})", "backup_wrong_format"},
        {"an array", "[1, 2, 3]", "backup_wrong_format"},
        {"newer version", R"({"format": "quran-reader-library", "version": 2, "folders": []})", "backup_newer_version"},
        {"folders not a list", R"({"format": "quran-reader-library", "version": 1, "folders": {}})",
         "backup_bad_value_file"},
        {"folder id a number", backup(R"([{"id": 5, "title": "A", "type": "c"}])", "[]"), "backup_bad_folder_value"},
        {"unknown type", backup(R"([{"id": "a", "title": "A", "type": "x"}])", "[]"), "backup_bad_folder_value"},
        {"colour a text", backup(R"([{"id": "a", "title": "A", "type": "c", "color": "red"}])", "[]"),
         "backup_bad_folder_value"},
        {"blank name", backup(R"([{"id": "a", "title": " \n\t ", "type": "c"}])", "[]"), "backup_no_title"},
        {"same id twice",
         backup(R"([{"id": "a", "title": "A", "type": "c"}, {"id": "a", "title": "B", "type": "p"}])", "[]"),
         "backup_duplicate_folder"},
        {"unknown folder", backup(good, R"([{"id": 1, "folderId": "nobody"}])"), "backup_unknown_folder"},
        {"verse 0", backup(good, R"([{"id": 0, "folderId": "a"}])"), "backup_bad_verse"},
        {"verse 6237", backup(good, R"([{"id": 6237, "folderId": "a"}])"), "backup_bad_verse"},
        {"verse a fraction", backup(good, R"([{"id": 3.0, "folderId": "a"}])"), "backup_bad_item_value"},
        {"verse a text", backup(good, R"([{"id": "262", "folderId": "a"}])"), "backup_bad_item_value"},
        {"time a text", backup(good, R"([{"id": 1, "folderId": "a", "updatedAt": "today"}])"), "backup_bad_item_value"},
        {"memorised not a list", R"({"format": "quran-reader-library", "version": 1, "folders": [], "memorised": {}})",
         "backup_bad_value_file"},
    };
    for (const auto &c : cases) {
        const BookmarkBackup::Contents read = BookmarkBackup::read(c.text, kNow);
        EXPECT_FALSE(read.ok()) << c.name;
        // Compares the characters of the two keys, not their addresses.
        EXPECT_STREQ(read.error.key, c.key) << c.name;
        EXPECT_TRUE(read.folders.isEmpty()) << c.name << ": nothing half-read is handed on";
        EXPECT_FALSE(read.errorText().isEmpty());
    }
}

TEST(BookmarkBackup, RefusesFilesBeyondItsLimits)
{
    QByteArray items = "[";
    // Ids run from 1 to 6236 and start again (i = 6235 gives 6236, i = 6236 gives 1), so each
    // entry is valid by itself and only their number can be refused. They name just 6236 different
    // verses, so the limit applies to entries as listed, before repeats are merged.
    for (int i = 0; i < 100000; ++i)
        items += QByteArray(i ? "," : "") + "{\"id\": " + QByteArray::number(1 + i % 6236) + ", \"folderId\": \"a\"}";
    items += "]";
    const BookmarkBackup::Contents tooMany
        = BookmarkBackup::read(backup(R"([{"id": "a", "title": "A", "type": "c"}])", items), kNow);
    EXPECT_STREQ(tooMany.error.key, "backup_too_many_items");
    // Stops the test when there are no values, because front() on an empty list is undefined.
    ASSERT_FALSE(tooMany.error.values.isEmpty());
    EXPECT_EQ(tooMany.error.values.front().second, u"100000"_s) << "the count is said";
    QByteArray memorised = R"({"format": "quran-reader-library", "version": 1, "folders": [], "memorised": [)";
    // The <= produces one entry more than the limit. Each of them is 1:1, so repeats count towards
    // this limit as well.
    for (int i = 0; i <= BookmarkBackup::kMaxMemorised; ++i)
        memorised += QByteArray(i ? "," : "") + R"({"sura": 1, "ayah": 1})";
    EXPECT_STREQ(BookmarkBackup::read(memorised + "]}", kNow).error.key, "backup_too_many_memorised");

    // Nesting a recursive parser would run out of stack on.
    const QByteArray deep = QByteArray(200000, '[') + QByteArray(200000, ']');
    // The brackets match, so it is the depth that the parser has to face. Only the refusal is
    // checked, not its key.
    EXPECT_FALSE(BookmarkBackup::read(deep, kNow).ok());

    TempProfile profile;
    const QString path = profile.filePath(u"huge.json"_s);
    QFile huge(path);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // Makes the file one byte longer than allowed without writing any content. The key expected
    // below requires the size to be judged before the content is parsed.
    ASSERT_TRUE(huge.resize(BookmarkBackup::kMaxFileBytes + 1));
    huge.close();
    EXPECT_STREQ(BookmarkBackup::readFile(path, kNow).error.key, "backup_too_large");
    EXPECT_STREQ(BookmarkBackup::readFile(profile.filePath(u"missing.json"_s), kNow).error.key, "backup_not_readable");
}

// What can be mended without a guess is mended, and said.
TEST(BookmarkBackup, MendsNamesColoursModesAndRepeats)
{
    const QByteArray longName(300, 'x');
    const QByteArray text
        = backup(R"([{"id": "a", "title": "  Fav\u0000ou\u0007rites\nlist ", "type": "c", "color": 99},
                                       {"id": "b", "title": ")"
                     + longName + R"(", "type": "p"},
                                       {"id": "l", "title": "Mine", "type": "l"}])",
                 R"([{"id": 1, "folderId": "a", "mode": 7, "updatedAt": 5},
                                       {"id": 1, "folderId": "a", "updatedAt": 6},
                                       {"id": 2, "folderId": "b", "updatedAt": 1},
                                       {"id": 3, "folderId": "b", "updatedAt": 9},
                                       {"id": 4, "folderId": "a"}])");
    const BookmarkBackup::Contents read = BookmarkBackup::read(text, kNow);
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    ASSERT_EQ(read.folders.size(), 3);
    const BookmarkFolder &a = read.folders[0];
    // The two control characters vanish, the line break becomes a space and the outer spaces are
    // trimmed.
    EXPECT_EQ(a.title, u"Favourites list"_s);
    EXPECT_EQ(a.color, BookmarkFolder::kDefaultColor);
    ASSERT_EQ(a.items.size(), 2) << "verse 1 once";
    EXPECT_EQ(a.items[0].id, 4) << "a verse without times is taken as added now, so newest";
    EXPECT_EQ(a.items[0].updatedAt, kNow);
    // Mode 7 is not a known mode, so it is replaced and the note on modes is raised.
    EXPECT_EQ(a.items[1].mode, int(BookmarkItem::notSet));
    EXPECT_EQ(read.folders[1].title.size(), BookmarkBackup::kMaxTitleLength);
    ASSERT_EQ(read.folders[1].items.size(), 1);
    // Verse 2 has time 1 and verse 3 has time 9, so verse 3 stays.
    EXPECT_EQ(read.folders[1].items[0].id, 3) << "a pin keeps its newest verse";
    // The name "Mine" is not kept: a folder of this type gets its fixed title.
    EXPECT_EQ(read.folders[2].title, u"Last Read"_s);
    // Counted after mending: two verses in "a", one in "b" and none in "l", out of five entries.
    EXPECT_EQ(read.itemCount, 3);
    QStringList keys;
    for (const InterfaceText::Message &note : read.notes)
        keys.append(QString::fromLatin1(note.key));
    // One note per kind of mending, in a fixed order, although the titles of both "a" and "b" were
    // changed.
    EXPECT_EQ(keys,
              (QStringList {u"backup_note_titles"_s, u"backup_note_colors"_s, u"backup_note_modes"_s,
                            u"backup_note_duplicates"_s, u"backup_note_pins"_s}));

    // A surrogate pair is never cut in half.
    const QString emoji = QString(BookmarkBackup::kMaxTitleLength - 1, u'a') + u"😀"_s;
    // The emoji takes two UTF-16 units, so the text is one unit too long. Cutting at the limit
    // would keep half of the pair, so the whole pair goes and the title ends one unit short of the
    // limit.
    EXPECT_EQ(BookmarkBackup::cleanTitle(emoji), QString(BookmarkBackup::kMaxTitleLength - 1, u'a'));
}

TEST(BookmarkBackup, MemorisedVersesTravelWithTheLibrary)
{
    const QList<BookmarkFolder> library {folder(u"c1"_s, u"Study"_s, BookmarkFolder::kCollection, {262})};
    // Listed by sura and ayah, the order in which reading returns them. The time 0 must come back
    // as 0, unlike a time that is absent, which becomes the current one.
    const QList<MemorisedVerse> memorised {{1, 1, 1766000000123}, {1, 7, 5}, {2, 255, 0}, {114, 6, 42}};
    const QByteArray text = BookmarkBackup::write(library, kNow, memorised);
    EXPECT_TRUE(text.contains("\"revealedAt\": 1766000000123")) << "milliseconds, whole";
    const BookmarkBackup::Contents read = BookmarkBackup::read(text, kNow);
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    EXPECT_EQ(read.folders, library);
    EXPECT_EQ(read.memorised, memorised);
    EXPECT_TRUE(read.notes.isEmpty());

    // A file from before memorisation imports as it did, with no progress.
    const BookmarkBackup::Contents older = BookmarkBackup::read(
        backup(R"([{"id": "a", "title": "A", "type": "c"}])", R"([{"id": 1, "folderId": "a"}])"), kNow);
    ASSERT_TRUE(older.ok());
    EXPECT_EQ(older.itemCount, 1);
    EXPECT_TRUE(older.memorised.isEmpty());
    EXPECT_TRUE(older.notes.isEmpty());
}

// A memorised entry that names no verse or cannot be read is left out and counted; the
// rest of the file imports.
TEST(BookmarkBackup, MemorisedEntriesThatNameNoVerseAreLeftOutAndSaid)
{
    // Of the 20 entries three name 2:255 and leave one verse and two repeats, 112:1 and 3:1 are
    // kept, and the other 15 are dropped. 4294967298 is 2^32 + 2, which would turn into sura 2 if
    // it were cut to 32 bits. The time -5 does not drop its verse but is raised to 0.
    const QByteArray text = R"({"format": "quran-reader-library", "version": 1,
        "folders": [{"id": "a", "title": "A", "type": "c"}], "items": [{"id": 262, "folderId": "a"}],
        "memorised": [
            {"sura": 2, "ayah": 255, "revealedAt": 1000},
            {"sura": 2, "ayah": 255, "revealedAt": 3000},
            {"sura": 2, "ayah": 255, "revealedAt": 2000},
            {"sura": 112, "ayah": 1},
            {"sura": 3, "ayah": 1, "revealedAt": -5},
            {"sura": 1, "ayah": 8, "revealedAt": 1},
            {"sura": 0, "ayah": 1},
            {"sura": 115, "ayah": 1},
            {"sura": 4294967298, "ayah": 1},
            {"sura": 2, "ayah": 0},
            {"sura": "2", "ayah": 1},
            {"sura": 2.0, "ayah": 1},
            {"sura": 2, "ayah": true},
            {"ayah": 1},
            {"sura": 2, "ayah": 2, "revealedAt": "yesterday"},
            {"sura": 2, "ayah": 3, "revealedAt": 1.5},
            [2, 4], "2:5", null, 7
        ]})";
    const BookmarkBackup::Contents read = BookmarkBackup::read(text, kNow);
    ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
    EXPECT_EQ(read.itemCount, 1);
    EXPECT_EQ(read.memorised, (QList<MemorisedVerse> {{2, 255, 3000}, {3, 1, 0}, {112, 1, kNow * 1000}}))
        << "by sura and ayah; a verse listed again keeps its latest time; none given is now";
    ASSERT_EQ(read.notes.size(), 2);
    EXPECT_STREQ(read.notes[0].key, "backup_note_memorised_dropped");
    EXPECT_EQ(read.notes[0].values.front().second, u"15"_s);
    EXPECT_STREQ(read.notes[1].key, "backup_note_memorised_duplicates");
    EXPECT_EQ(read.notes[1].values.front().second, u"2"_s);
    EXPECT_FALSE(read.noteTexts().front().isEmpty());
}
