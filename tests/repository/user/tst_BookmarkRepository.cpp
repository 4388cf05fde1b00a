// The library store on a real file: what a new library holds, the "Last Read" rule, pins,
// removed verses, the order of lists, a damaged file kept aside, merging a backup, the
// memorised verses, and files of the older and of a newer version.
#include "repository/db/DatabaseError.h"
#include "repository/db/SqliteDatabase.h"
#include "repository/user/BookmarkRepository.h"
#include "support/PrintQString.h"
#include "support/TempProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Runs the bookmark store against a real database file and checks both what it returns and what it
// leaves on disk. The test framework builds a fresh fixture for each case, so each has its own
// profile member. A case writes through a repository from makeStore(), reads back through its
// lists, and uses scalar() on a second connection to see rows the lists hide. Cases about
// persistence, damage or versions close the store, or have not opened it yet, before they touch
// the file at path(). The small builders give items and folders fixed times, so expected orders
// can be worked out by hand.
class BookmarkStore : public ::testing::Test
{
protected:
    // Each call opens another repository over the same profile, so after a reset() the next one
    // sees just what the previous one left on disk.
    [[nodiscard]] std::unique_ptr<BookmarkRepository> makeStore() const
    {
        return std::make_unique<BookmarkRepository>(profile.stores());
    }
    // Must name the same file the repository opens: cases write to it beforehand, overwrite it or
    // change its schema from outside.
    [[nodiscard]] QString path() const { return QDir(profile.paths().dirDatabases()).filePath(u"bookmarks.db"_s); }

    // The value of one SQL answer on a connection of the test's own.
    [[nodiscard]] QString scalar(const QString &sql) const
    {
        // The connection lives for this one call. It sees committed data only, so a value found
        // here has really been stored and is not merely held by the repository.
        auto db = SqliteDatabase::open(path(), QString());
        SqliteStatement statement = db->prepare(sql);
        // Answers come back as text, which is why counts are compared with strings such as "1". A
        // query without rows gives an empty string.
        return statement.step() ? statement.columnText(0) : QString();
    }

    // Both times get the same value and isDeleted keeps its default. The folder id may be empty
    // where the store picks the list itself, as with last read verses and items inside a merged
    // folder.
    static BookmarkItem item(int verseId, const QString &folderId, qint64 time)
    {
        BookmarkItem item;
        item.id = verseId;
        item.folderId = folderId;
        item.mode = BookmarkItem::verseList;
        item.createdAt = time;
        item.updatedAt = time;
        return item;
    }

    static BookmarkFolder folder(const QString &id, const QString &title, const char *type, int color = 2)
    {
        BookmarkFolder folder;
        folder.id = id;
        folder.title = title;
        folder.type = QLatin1String(type);
        folder.color = color;
        folder.createdAt = 100;
        folder.updatedAt = 100;
        return folder;
    }

    // Keeps the listing order, so comparing the result checks the sorting as well as the
    // membership.
    static QList<int> verseIds(const BookmarkFolder &folder)
    {
        QList<int> ids;
        for (const BookmarkItem &i : folder.items)
            ids.append(i.id);
        return ids;
    }

    // Searches by type because the list's id is made by the store. ASSERT macros need a void
    // function, so a missing list is recorded with ADD_FAILURE and an empty folder is returned for
    // the caller to go on with.
    [[nodiscard]] BookmarkFolder lastRead(BookmarkRepository &store) const
    {
        for (const BookmarkFolder &f : store.getFolders()) {
            if (f.isLastRead())
                return f;
        }
        ADD_FAILURE() << "no Last Read list";
        return {};
    }

    // As a fixture member it outlives the stores that are local to a test body, so the connections
    // close before the profile goes.
    TempProfile profile;
};
} // namespace

TEST_F(BookmarkStore, ANewLibraryHoldsOnlyAnEmptyLastReadListInWalMode)
{
    auto store = makeStore();
    const QList<BookmarkFolder> folders = store->getFolders();
    // Fatal on purpose: the lines below index the first folder.
    ASSERT_EQ(folders.size(), 1);
    EXPECT_EQ(folders[0].title, u"Last Read"_s);
    EXPECT_EQ(folders[0].type, u"l"_s);
    EXPECT_EQ(folders[0].color, 1);
    EXPECT_EQ(folders[0].updatedAt, 0);
    EXPECT_EQ(folders[0].id.size(), 36);
    EXPECT_TRUE(folders[0].items.isEmpty());
    // WAL mode is recorded in the database file itself, so a separate connection can see that the
    // store switched it on.
    EXPECT_EQ(scalar(u"PRAGMA journal_mode"_s), u"wal"_s);
    EXPECT_EQ(scalar(u"PRAGMA user_version"_s), u"2"_s) << "made at the newest version";
    EXPECT_TRUE(store->setAsidePath().isEmpty());

    // Opened again, it is the same library.
    store.reset();
    // The first store is closed by now, so equality here means the list was read from the file and
    // not created a second time.
    EXPECT_EQ(makeStore()->getFolders(), folders);
}

TEST_F(BookmarkStore, LastReadKeepsTheFiveNewestVerses)
{
    auto store = makeStore();
    // Times run from 1001 to 1006. With room for five, the sixth insert pushes out verse 1, the
    // one with the oldest time.
    for (int verse = 1; verse <= 6; ++verse)
        ASSERT_TRUE(store->insertLastReadItem(item(verse, {}, 1000 + verse)));
    BookmarkFolder list = lastRead(*store);
    EXPECT_EQ(verseIds(list), (QList<int> {6, 5, 4, 3, 2}));
    // Trimming deletes the row outright, unlike a removal by the reader, which only marks it.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM items WHERE id = 1"_s), u"0"_s) << "the oldest row is gone";

    // A verse already in the list changes nothing: the same rows, the same times.
    EXPECT_FALSE(store->insertLastReadItem(item(4, {}, 2000)));
    EXPECT_EQ(lastRead(*store), list);

    // In the same second as the rest, the verse recorded last still counts as the newest.
    ASSERT_TRUE(store->insertLastReadItem(item(7, {}, 1006)));
    // Verses 6 and 7 both carry 1006, so time alone cannot order them; the later write goes first
    // and verse 2 drops off the end.
    EXPECT_EQ(verseIds(lastRead(*store)), (QList<int> {7, 6, 5, 4, 3}));

    // A verse the reader took out of the list comes back when it is read again.
    BookmarkItem removed = lastRead(*store).items.last();
    // The last entry is verse 3. A non-zero isDeleted marks the removal, and writing the item
    // again through addBookmarkItem stores that mark.
    removed.isDeleted = 1100;
    ASSERT_TRUE(store->addBookmarkItem(removed, false));
    EXPECT_EQ(verseIds(lastRead(*store)), (QList<int> {7, 6, 5, 4}));
    // The marked row of verse 3 must not count as already in the list, or this would return false
    // as it did for verse 4. Four verses are live, so its return makes five and nothing is
    // trimmed.
    ASSERT_TRUE(store->insertLastReadItem(item(3, {}, 3000)));
    EXPECT_EQ(verseIds(lastRead(*store)), (QList<int> {3, 7, 6, 5, 4}));
}

TEST_F(BookmarkStore, APinHoldsOneVerseAndRemovedVersesStayRows)
{
    auto store = makeStore();
    ASSERT_TRUE(store->addBookmarkFolder(folder(u"pin"_s, u"Memorising"_s, BookmarkFolder::kPin)));
    ASSERT_TRUE(
        store->addBookmarkFolder(folder(u"col"_s, u"Du'a; DROP TABLE items; --"_s, BookmarkFolder::kCollection)));

    // The last argument asks to replace the verse the folder holds. With none there the call
    // returns false, and the next line has to add 255 plainly.
    EXPECT_FALSE(store->addBookmarkItem(item(255, u"pin"_s, 10), true)) << "an empty pin has nothing to replace";
    ASSERT_TRUE(store->addBookmarkItem(item(255, u"pin"_s, 10), false));
    ASSERT_TRUE(store->addBookmarkItem(item(300, u"pin"_s, 20), true));
    QList<BookmarkFolder> folders = store->getFolders();
    ASSERT_EQ(folders.size(), 3);
    // Index 0 is the Last Read list, 1 the pin and 2 the collection. Verse 300 has taken the place
    // of 255 instead of joining it.
    EXPECT_EQ(verseIds(folders[1]), QList<int> {300});
    EXPECT_EQ(folders[2].title, u"Du'a; DROP TABLE items; --"_s) << "titles are values, never SQL";

    // A removed verse keeps its row, is not listed, and comes back when written again.
    ASSERT_TRUE(store->addBookmarkItem(item(8, u"col"_s, 30), false));
    BookmarkItem removed = item(8, u"col"_s, 40);
    removed.isDeleted = 40;
    ASSERT_TRUE(store->addBookmarkItem(removed, false));
    EXPECT_TRUE(store->getFolders()[2].items.isEmpty());
    // The query has no filter on isDeleted, so it finds the row the list just hid; 40 is the
    // removal time written above.
    EXPECT_EQ(scalar(u"SELECT isDeleted FROM items WHERE folderId = 'col'"_s), u"40"_s);
    // Items are keyed by verse and folder together, so this write revives the marked row. The
    // count of 1 further down confirms that no second row was made.
    ASSERT_TRUE(store->addBookmarkItem(item(8, u"col"_s, 50), false));
    EXPECT_EQ(verseIds(store->getFolders()[2]), QList<int> {8});

    // A deleted folder's rows stay in the table and are never shown again.
    ASSERT_TRUE(store->deleteBookmarkFolder(folder(u"col"_s, {}, BookmarkFolder::kCollection)));
    // Deleting a folder that is already deleted reports false, so the result tells whether this
    // call changed anything.
    EXPECT_FALSE(store->deleteBookmarkFolder(folder(u"col"_s, {}, BookmarkFolder::kCollection)));
    EXPECT_EQ(store->getFolders().size(), 2);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM items WHERE folderId = 'col'"_s), u"1"_s);

    BookmarkFolder renamed = folder(u"pin"_s, u"Revision"_s, BookmarkFolder::kPin, 4);
    EXPECT_TRUE(store->updateBookmarkFolder(renamed));
    // An update of an unknown id returns false and creates no folder; index 1 below is still the
    // pin, under its new title.
    EXPECT_FALSE(store->updateBookmarkFolder(folder(u"gone"_s, u"x"_s, BookmarkFolder::kPin)));
    EXPECT_EQ(store->getFolders()[1].title, u"Revision"_s);
}

TEST_F(BookmarkStore, ListsHaveADefinedOrder)
{
    auto store = makeStore();
    // The ids are made out of alphabetical order and folder() gives them all the creation time
    // 100, so neither the id nor the time can produce the expected order by accident.
    for (const char *id : {"b", "a", "c"})
        ASSERT_TRUE(
            store->addBookmarkFolder(folder(QLatin1String(id), QLatin1String(id), BookmarkFolder::kCollection)));
    // Three verses in the same second: the one written later is listed first.
    for (int verse : {30, 10, 20})
        ASSERT_TRUE(store->addBookmarkItem(item(verse, u"a"_s, 500), false));
    // Written last but with the older time 400, so it must come last: time decides first, and the
    // order of writing only breaks ties. That gives 20, 10, 30 at 500, then 40.
    ASSERT_TRUE(store->addBookmarkItem(item(40, u"a"_s, 400), false));
    const QList<BookmarkFolder> folders = store->getFolders();
    QStringList ids;
    for (const BookmarkFolder &f : folders)
        ids.append(f.id);
    // mid(1) leaves out the Last Read list, which comes first and has a generated id.
    EXPECT_EQ(ids.mid(1), (QStringList {u"b"_s, u"a"_s, u"c"_s})) << "in the order they were made";
    EXPECT_EQ(verseIds(folders[2]), (QList<int> {20, 10, 30, 40}));
}

TEST_F(BookmarkStore, ADamagedFileIsKeptAsideAndANewLibraryStarted)
{
    // The damaged file has to be in place before any store opens, so the test makes the directory
    // itself.
    ASSERT_TRUE(QDir().mkpath(profile.paths().dirDatabases()));
    // A real SQLite header is this text followed by a zero byte. The byte array leaves the
    // terminator out, so the sixteenth byte is 0x5a and SQLite does not accept the file as a
    // database.
    QByteArray damaged("SQLite format 3");
    damaged.append(4096, '\x5a');
    {
        // The inner scope closes the file and so flushes it before the store opens the same path.
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    auto store = makeStore();
    EXPECT_EQ(store->getFolders().size(), 1) << "a new library";
    const QString aside = store->setAsidePath();
    ASSERT_FALSE(aside.isEmpty());
    EXPECT_TRUE(QFileInfo(aside).fileName().startsWith(u"bookmarks-damaged-"_s)) << aside.toStdString();
    EXPECT_TRUE(aside.endsWith(u".db"_s));
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Opening must move or copy the file before anything is written to it; a repair in place would
    // change these bytes.
    EXPECT_EQ(kept.readAll(), damaged) << "the damaged file is kept byte for byte";

    // A second damaged file later gets a name of its own.
    store.reset();
    {
        QFile file(path());
        // The store was closed above, so no open connection is using the file while its content is
        // replaced.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database at all");
    }
    // A write-ahead log left from the previous library belongs to the overwritten file and could
    // be applied to the new bytes. A failed remove is ignored, since a clean close usually deletes
    // both files already.
    QFile::remove(path() + u"-wal"_s);
    QFile::remove(path() + u"-shm"_s);
    auto again = makeStore();
    EXPECT_EQ(again->getFolders().size(), 1);
    // If the name were reused, the second damaged file would take the place of the first, which
    // must still exist.
    EXPECT_NE(again->setAsidePath(), aside);
    EXPECT_TRUE(QFile::exists(aside));
}

TEST_F(BookmarkStore, MergingABackupAddsWhatIsNewOnce)
{
    auto store = makeStore();
    ASSERT_TRUE(store->addBookmarkFolder(folder(u"fav"_s, u"Favourites"_s, BookmarkFolder::kCollection)));
    ASSERT_TRUE(store->addBookmarkItem(item(1, u"fav"_s, 10), false));
    ASSERT_TRUE(store->addBookmarkFolder(folder(u"pin"_s, u"Reading"_s, BookmarkFolder::kPin)));
    ASSERT_TRUE(store->addBookmarkItem(item(50, u"pin"_s, 100), false));
    // Four verses at times 1 to 4 leave one free place in the list of five, so the two from the
    // backup will force one out.
    for (int verse = 1; verse <= 4; ++verse)
        ASSERT_TRUE(store->insertLastReadItem(item(verse, {}, verse)));

    // Another machine's library: the same collection under its own id, the same pin by
    // id with an older verse, a new pin, and a Last Read list of its own.
    BookmarkFolder favourites = folder(u"other-id"_s, u"Favourites"_s, BookmarkFolder::kCollection);
    // These items have no folder id: in a merge an item belongs to the folder that carries it.
    // Verse 1 is a duplicate and verse 2 is new, in a collection that matches by title since its
    // id differs.
    favourites.items = {item(1, {}, 20), item(2, {}, 30)};
    BookmarkFolder pin = folder(u"pin"_s, u"Reading"_s, BookmarkFolder::kPin);
    // Verse 60 has time 90 and the pin already holds verse 50 with time 100. The newer one wins,
    // so 60 is not stored.
    pin.items = {item(60, {}, 90)};
    BookmarkFolder newPin = folder(u"new"_s, u"Juz 30"_s, BookmarkFolder::kPin);
    newPin.items = {item(6000, {}, 5)};
    BookmarkFolder last = folder(u"l2"_s, u"Last Read"_s, BookmarkFolder::kLastRead);
    last.items = {item(100, {}, 50), item(101, {}, 60)};
    const QList<BookmarkFolder> backup {favourites, pin, newPin, last};

    const BookmarkRepository::MergeResult first = store->mergeFolders(backup);
    // Only "new" has no counterpart here. Favourites, the pin and the Last Read list each find
    // one, which makes the three merged folders.
    EXPECT_EQ(first.foldersAdded, 1);
    EXPECT_EQ(first.foldersMerged, 3);
    EXPECT_EQ(first.itemsAdded, 4) << "2 in Favourites, the new pin's, two last read";
    EXPECT_EQ(first.itemsAlreadyThere, 2) << "1 in Favourites, and the pin's newer verse stays";

    const QList<BookmarkFolder> folders = store->getFolders();
    ASSERT_EQ(folders.size(), 4);
    // Six candidates compete by time: 101 at 60, 100 at 50, then 4, 3, 2 and 1. Verse 1 is the
    // oldest and falls out.
    EXPECT_EQ(verseIds(folders[0]), (QList<int> {101, 100, 4, 3, 2})) << "Last Read keeps five";
    EXPECT_EQ(verseIds(folders[1]), (QList<int> {2, 1}));
    EXPECT_EQ(verseIds(folders[2]), QList<int> {50});
    EXPECT_EQ(folders[3].id, u"new"_s);
    EXPECT_EQ(verseIds(folders[3]), QList<int> {6000});

    // The same backup again brings nothing new.
    const BookmarkRepository::MergeResult second = store->mergeFolders(backup);
    // A merge must be repeatable: folders added the first time are now matched, and verses trimmed
    // or outranked are not counted as new.
    EXPECT_EQ(second.foldersAdded, 0);
    EXPECT_EQ(second.itemsAdded, 0);
    EXPECT_EQ(store->getFolders(), folders);

    // A last read verse older than the five kept is not added, however often it comes.
    BookmarkFolder older = folder(u"l3"_s, u"Last Read"_s, BookmarkFolder::kLastRead);
    // Time 0 is older than verse 2 at time 2, the oldest of the five kept, so verse 200 could only
    // enter to be trimmed at once.
    older.items = {item(200, {}, 0)};
    for (int round = 0; round < 2; ++round) {
        const BookmarkRepository::MergeResult merged = store->mergeFolders({older});
        EXPECT_EQ(merged.itemsAdded, 0) << round;
        // A verse too old to be kept is counted as already there, so the two counts still add up
        // to the items offered.
        EXPECT_EQ(merged.itemsAlreadyThere, 1) << round;
    }
    EXPECT_EQ(store->getFolders(), folders);
}

namespace {
MemorisedVerse memorised(int sura, int ayah, qint64 revealedAt)
{
    return MemorisedVerse {sura, ayah, revealedAt};
}

// The library as the first version of the app made it, with a collection, a pin and a
// removed verse, written with that version's own statements.
void writeVersionOneLibrary(const QString &path)
{
    // The database file can only be created in an existing directory, and no store has run yet to
    // make one.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    // This connection closes when the function returns, so the store later opens a finished file.
    auto db = SqliteDatabase::open(path, QString());
    db->execute(u"PRAGMA journal_mode = WAL"_s);
    // One call runs the whole script. There is no memorised table, and verse 9 has isDeleted 330
    // while the other rows are live. The version is set to 1 at the end, which is what the upgrade
    // starts from.
    db->execute(
        u"CREATE TABLE IF NOT EXISTS folders (id TEXT PRIMARY KEY, title TEXT NOT NULL, type TEXT NOT NULL, "
        "color INTEGER NOT NULL, customOrder INTEGER NOT NULL, createdAt INTEGER NOT NULL, updatedAt INTEGER NOT NULL, "
        "isDeleted INTEGER NOT NULL, isSynced INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS items (id INTEGER NOT NULL, folderId TEXT NOT NULL, mode INTEGER NOT NULL, "
        "customOrder INTEGER NOT NULL, createdAt INTEGER NOT NULL, updatedAt INTEGER NOT NULL, "
        "isDeleted INTEGER NOT NULL, isSynced INTEGER NOT NULL, PRIMARY KEY (id, folderId), "
        "FOREIGN KEY (folderId) REFERENCES folders (id));"
        "INSERT INTO folders VALUES ('last', 'Last Read', 'l', 1, 0, 100, 0, 0, 0);"
        "INSERT INTO folders VALUES ('fav', 'Favourites', 'c', 3, 0, 100, 200, 0, 0);"
        "INSERT INTO folders VALUES ('pin', 'Hifz', 'p', 2, 0, 100, 200, 0, 0);"
        "INSERT INTO items VALUES (262, 'fav', 1, 0, 300, 300, 0, 0);"
        "INSERT INTO items VALUES (8, 'fav', 2, 0, 310, 310, 0, 0);"
        "INSERT INTO items VALUES (9, 'fav', 1, 0, 320, 330, 330, 0);"
        "INSERT INTO items VALUES (2000, 'pin', 2, 0, 400, 400, 0, 0);"
        "INSERT INTO items VALUES (1, 'last', 1, 0, 500, 500, 0, 0);"
        "PRAGMA user_version = 1;"_s);
}
} // namespace

TEST_F(BookmarkStore, MemorisedVersesAreRecordedOncePerVerseCountedAndReset)
{
    auto store = makeStore();
    // One count per sura, with sura n at index n - 1. The parentheses matter: braces would make a
    // list of the two numbers 114 and 0.
    EXPECT_EQ(store->memorisedCounts(), QList<int>(114, 0));

    // Only verses of the text are taken.
    const struct {
        // The rows sit on the edges: the last verse of a sura and the one after it (1:7 and 1:8,
        // 2:286 and 2:287, 114:6 and 114:7), then suras and ayahs below and above the range. Four
        // are accepted.
        int sura;
        int ayah;
        bool taken;
    } addresses[] = {
        {1, 1, true},    {1, 7, true},  {1, 8, false},   {2, 286, true}, {2, 287, false}, {114, 6, true},
        {114, 7, false}, {0, 1, false}, {115, 1, false}, {-1, 1, false}, {9, 0, false},   {9, -3, false},
    };
    for (const auto &a : addresses)
        EXPECT_EQ(store->recordMemorised(memorised(a.sura, a.ayah, 1000)), a.taken) << a.sura << ":" << a.ayah;
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM memorised"_s), u"4"_s) << "nothing written for an address refused";

    // Recorded again: still one row, which keeps the later time whichever comes first.
    ASSERT_TRUE(store->recordMemorised(memorised(1, 1, 5000)));
    // An older time is still accepted with true, but the row keeps 5000. The result tells whether
    // the address is valid, not whether the row changed.
    ASSERT_TRUE(store->recordMemorised(memorised(1, 1, 2000)));
    ASSERT_TRUE(store->recordMemorised(memorised(1, 2, 3000)));
    const QList<MemorisedVerse> verses = store->memorisedVerses();
    // 1:2 was recorded after 1:7 yet is listed before it, so the order comes from the address and
    // not from the time or the order of writing.
    EXPECT_EQ(verses,
              (QList<MemorisedVerse> {memorised(1, 1, 5000), memorised(1, 2, 3000), memorised(1, 7, 1000),
                                      memorised(2, 286, 1000), memorised(114, 6, 1000)}))
        << "by sura and ayah";
    QList<int> counts(114, 0);
    // Sura 1 has verses 1, 2 and 7; suras 2 and 114 have one each, at indexes 1 and 113.
    counts[0] = 3;
    counts[1] = 1;
    counts[113] = 1;
    EXPECT_EQ(store->memorisedCounts(), counts);

    // A row that names no verse (another app, or a hand) is neither listed nor counted.
    {
        auto db = SqliteDatabase::open(path(), QString());
        // Written on a separate connection to get past the address check in recordMemorised. The
        // table itself accepts both rows, so reading has to filter them.
        db->execute(u"INSERT INTO memorised VALUES (1, 99, 1), (200, 1, 1)"_s);
    }
    EXPECT_EQ(store->memorisedVerses(), verses);
    EXPECT_EQ(store->memorisedCounts(), counts);

    // The reset deletes by sura without checking the ayah: 1:1, 1:2, 1:7 and the stray 1:99 make
    // four.
    EXPECT_EQ(store->resetMemorised(1), 4) << "the stray row of sura 1 goes with the rest";
    EXPECT_EQ(store->resetMemorised(1), 0);
    counts[0] = 0;
    EXPECT_EQ(store->memorisedCounts(), counts);
    // 2:286 and 114:6 remain. The stray row of sura 200 was not reset but stays hidden.
    EXPECT_EQ(store->memorisedVerses().size(), 2);
}

TEST_F(BookmarkStore, MemorisedVersesMergeInOneTransactionWithTheLibrary)
{
    auto store = makeStore();
    ASSERT_TRUE(store->recordMemorised(memorised(2, 255, 1000)));
    ASSERT_TRUE(store->recordMemorised(memorised(36, 1, 9000)));

    // 2:255 comes with a newer time and 36:1 with an older one, to test both directions of the
    // time rule.
    const QList<MemorisedVerse> backup {memorised(2, 255, 5000), memorised(36, 1, 10), memorised(36, 2, 20),
                                        memorised(2, 300, 30), memorised(112, 1, 40)};
    // Counts new rows only. 2:255 moves from 1000 to 5000 and is not counted.
    EXPECT_EQ(store->mergeMemorised(backup), 2) << "36:2 and 112:1 are new; 2:300 names no verse";
    EXPECT_EQ(store->memorisedVerses(),
              (QList<MemorisedVerse> {memorised(2, 255, 5000), memorised(36, 1, 9000), memorised(36, 2, 20),
                                      memorised(112, 1, 40)}))
        << "each verse keeps its later time";
    EXPECT_EQ(store->mergeMemorised(backup), 0) << "the same list again adds nothing";

    // A whole backup: folders and memorised verses are counted apart...
    BookmarkFolder favourites = folder(u"fav"_s, u"Favourites"_s, BookmarkFolder::kCollection);
    favourites.items = {item(7, {}, 20)};
    const BookmarkRepository::MergeResult merged
        = store->mergeLibrary({favourites}, {memorised(1, 1, 1), memorised(2, 255, 1)});
    EXPECT_EQ(merged.foldersAdded, 1);
    EXPECT_EQ(merged.itemsAdded, 1);
    EXPECT_EQ(merged.memorisedAdded, 1);
    EXPECT_EQ(merged.memorisedAlreadyThere, 1);

    // ...and stored together or not at all: a memorised row the file refuses takes the
    // folder back with it.
    {
        auto db = SqliteDatabase::open(path(), QString());
        // The trigger is stored in the file, so it also stops inserts made on the store's own
        // connection. ABORT undoes just the failing statement; taking back the folder needs a
        // rollback of the whole transaction.
        db->execute(u"CREATE TRIGGER refuse BEFORE INSERT ON memorised BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    }
    const QList<BookmarkFolder> before = store->getFolders();
    const QList<MemorisedVerse> memorisedBefore = store->memorisedVerses();
    BookmarkFolder later = folder(u"later"_s, u"Later"_s, BookmarkFolder::kCollection);
    later.items = {item(8, {}, 30)};
    // The folder and its item are valid on their own, so their absence afterwards can only come
    // from the rollback. The cast discards the result, which the test has no use for.
    EXPECT_THROW((void)store->mergeLibrary({later}, {memorised(3, 3, 3)}), DatabaseError);
    EXPECT_EQ(store->getFolders(), before);
    EXPECT_EQ(store->memorisedVerses(), memorisedBefore);
    // A write refused by the database throws, while an address outside the text returns false; 3:3
    // is a valid address.
    EXPECT_THROW((void)store->recordMemorised(memorised(3, 3, 3)), DatabaseError);
}

TEST_F(BookmarkStore, AVersionOneLibraryIsBroughtUpKeepingEverything)
{
    // Has to run before makeStore(), which would otherwise find no file and start a library at the
    // newest version.
    writeVersionOneLibrary(path());
    auto store = makeStore();
    const QList<BookmarkFolder> folders = store->getFolders();
    EXPECT_TRUE(store->setAsidePath().isEmpty());
    // The script left the version at 1; opening the store raised it to 2.
    EXPECT_EQ(scalar(u"PRAGMA user_version"_s), u"2"_s);
    EXPECT_EQ(scalar(u"PRAGMA integrity_check"_s), u"ok"_s);
    ASSERT_EQ(folders.size(), 3);
    EXPECT_EQ(folders[0].id, u"last"_s) << "the old Last Read list stays the one";
    EXPECT_EQ(verseIds(folders[0]), QList<int> {1});
    EXPECT_EQ(folders[1].title, u"Favourites"_s);
    EXPECT_EQ(folders[1].color, 3);
    // Verse 8 at 310 comes before 262 at 300. Verse 9 is marked removed and stays out of the list.
    EXPECT_EQ(verseIds(folders[1]), (QList<int> {8, 262}));
    EXPECT_EQ(folders[1].items[0].mode, int(BookmarkItem::pageView));
    EXPECT_EQ(verseIds(folders[2]), QList<int> {2000});
    EXPECT_EQ(scalar(u"SELECT isDeleted FROM items WHERE id = 9"_s), u"330"_s) << "a removed verse keeps its row";

    // The new table is there and works; the file opens the same again.
    ASSERT_TRUE(store->recordMemorised(memorised(2, 255, 77)));
    store.reset();
    auto again = makeStore();
    EXPECT_EQ(again->getFolders(), folders);
    EXPECT_EQ(again->memorisedVerses(), QList<MemorisedVerse> {memorised(2, 255, 77)});
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM folders WHERE type = 'l'"_s), u"1"_s) << "no second Last Read list";
}

// A later app's file: this one reads and writes what it knows and leaves the rest,
// version included, as it found it.
TEST_F(BookmarkStore, ALibraryOfANewerVersionIsUsedAsItIs)
{
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // the next block changes its schema.
    ASSERT_TRUE(makeStore()->recordMemorised(memorised(1, 1, 10)));
    {
        auto db = SqliteDatabase::open(path(), QString());
        // Besides a table of its own, the newer version adds a column to each of two known tables:
        // one with a default, one that may be null. Rows written without naming those columns
        // therefore remain valid.
        db->execute(u"CREATE TABLE notes (sura INTEGER, ayah INTEGER, text TEXT NOT NULL);"
                    "INSERT INTO notes VALUES (2, 255, 'Ayat al-Kursi');"
                    "ALTER TABLE memorised ADD COLUMN reviews INTEGER NOT NULL DEFAULT 1;"
                    "ALTER TABLE items ADD COLUMN note TEXT;"
                    "PRAGMA user_version = 9;"_s);
    }
    auto store = makeStore();
    ASSERT_EQ(store->getFolders().size(), 1);
    EXPECT_TRUE(store->setAsidePath().isEmpty()) << "a newer file is not a damaged one";
    EXPECT_EQ(store->memorisedVerses(), QList<MemorisedVerse> {memorised(1, 1, 10)});
    // These writes work on the widened tables only if the statements name their columns; three
    // bare values would not fit a table of four.
    ASSERT_TRUE(store->recordMemorised(memorised(1, 2, 20)));
    ASSERT_TRUE(store->addBookmarkFolder(folder(u"c"_s, u"Mine"_s, BookmarkFolder::kCollection)));
    ASSERT_TRUE(store->addBookmarkItem(item(262, u"c"_s, 30), false));
    // 1:1 from before the change and 1:2 from just now. The next write then puts in a fresh row to
    // check against the added column.
    EXPECT_EQ(store->resetMemorised(1), 2);
    ASSERT_TRUE(store->recordMemorised(memorised(1, 3, 40)));
    store.reset();

    EXPECT_EQ(scalar(u"PRAGMA user_version"_s), u"9"_s) << "never lowered";
    EXPECT_EQ(scalar(u"SELECT text FROM notes"_s), u"Ayat al-Kursi"_s);
    // The store knows nothing of this column, so the value 1 comes from the column's default.
    EXPECT_EQ(scalar(u"SELECT reviews FROM memorised WHERE ayah = 3"_s), u"1"_s);
    EXPECT_EQ(scalar(u"PRAGMA integrity_check"_s), u"ok"_s);
    EXPECT_EQ(verseIds(makeStore()->getFolders()[1]), QList<int> {262});
}
