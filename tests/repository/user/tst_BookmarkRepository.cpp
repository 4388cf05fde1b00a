// The library store on a real file: what a new library holds, the "Last Read" rule, pins,
// removed verses, the order of lists, a damaged file kept aside, and merging a backup.
#include "repository/db/SqliteDatabase.h"
#include "repository/user/BookmarkRepository.h"
#include "support/PrintQString.h"
#include "support/TempProfile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
class BookmarkStore : public ::testing::Test
{
protected:
    [[nodiscard]] std::unique_ptr<BookmarkRepository> makeStore() const
    {
        return std::make_unique<BookmarkRepository>(profile.stores());
    }
    [[nodiscard]] QString path() const { return QDir(profile.paths().dirDatabases()).filePath(u"bookmarks.db"_s); }

    // The value of one SQL answer on a connection of the test's own.
    [[nodiscard]] QString scalar(const QString &sql) const
    {
        auto db = SqliteDatabase::open(path(), QString());
        SqliteStatement statement = db->prepare(sql);
        return statement.step() ? statement.columnText(0) : QString();
    }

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

    static QList<int> verseIds(const BookmarkFolder &folder)
    {
        QList<int> ids;
        for (const BookmarkItem &i : folder.items)
            ids.append(i.id);
        return ids;
    }

    [[nodiscard]] BookmarkFolder lastRead(BookmarkRepository &store) const
    {
        for (const BookmarkFolder &f : store.getFolders()) {
            if (f.isLastRead())
                return f;
        }
        ADD_FAILURE() << "no Last Read list";
        return {};
    }

    TempProfile profile;
};
} // namespace

TEST_F(BookmarkStore, ANewLibraryHoldsOnlyAnEmptyLastReadListInWalMode)
{
    auto store = makeStore();
    const QList<BookmarkFolder> folders = store->getFolders();
    ASSERT_EQ(folders.size(), 1);
    EXPECT_EQ(folders[0].title, u"Last Read"_s);
    EXPECT_EQ(folders[0].type, u"l"_s);
    EXPECT_EQ(folders[0].color, 1);
    EXPECT_EQ(folders[0].updatedAt, 0);
    EXPECT_EQ(folders[0].id.size(), 36);
    EXPECT_TRUE(folders[0].items.isEmpty());
    EXPECT_EQ(scalar(u"PRAGMA journal_mode"_s), u"wal"_s);
    EXPECT_EQ(scalar(u"PRAGMA user_version"_s), u"1"_s);
    EXPECT_TRUE(store->setAsidePath().isEmpty());

    // Opened again, it is the same library.
    store.reset();
    EXPECT_EQ(makeStore()->getFolders(), folders);
}

TEST_F(BookmarkStore, LastReadKeepsTheFiveNewestVerses)
{
    auto store = makeStore();
    for (int verse = 1; verse <= 6; ++verse)
        ASSERT_TRUE(store->insertLastReadItem(item(verse, {}, 1000 + verse)));
    BookmarkFolder list = lastRead(*store);
    EXPECT_EQ(verseIds(list), (QList<int> {6, 5, 4, 3, 2}));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM items WHERE id = 1"_s), u"0"_s) << "the oldest row is gone";

    // A verse already in the list changes nothing: the same rows, the same times.
    EXPECT_FALSE(store->insertLastReadItem(item(4, {}, 2000)));
    EXPECT_EQ(lastRead(*store), list);

    // In the same second as the rest, the verse recorded last still counts as the newest.
    ASSERT_TRUE(store->insertLastReadItem(item(7, {}, 1006)));
    EXPECT_EQ(verseIds(lastRead(*store)), (QList<int> {7, 6, 5, 4, 3}));

    // A verse the reader took out of the list comes back when it is read again.
    BookmarkItem removed = lastRead(*store).items.last();
    removed.isDeleted = 1100;
    ASSERT_TRUE(store->addBookmarkItem(removed, false));
    EXPECT_EQ(verseIds(lastRead(*store)), (QList<int> {7, 6, 5, 4}));
    ASSERT_TRUE(store->insertLastReadItem(item(3, {}, 3000)));
    EXPECT_EQ(verseIds(lastRead(*store)), (QList<int> {3, 7, 6, 5, 4}));
}

TEST_F(BookmarkStore, APinHoldsOneVerseAndRemovedVersesStayRows)
{
    auto store = makeStore();
    ASSERT_TRUE(store->addBookmarkFolder(folder(u"pin"_s, u"Memorising"_s, BookmarkFolder::kPin)));
    ASSERT_TRUE(
        store->addBookmarkFolder(folder(u"col"_s, u"Du'a; DROP TABLE items; --"_s, BookmarkFolder::kCollection)));

    EXPECT_FALSE(store->addBookmarkItem(item(255, u"pin"_s, 10), true)) << "an empty pin has nothing to replace";
    ASSERT_TRUE(store->addBookmarkItem(item(255, u"pin"_s, 10), false));
    ASSERT_TRUE(store->addBookmarkItem(item(300, u"pin"_s, 20), true));
    QList<BookmarkFolder> folders = store->getFolders();
    ASSERT_EQ(folders.size(), 3);
    EXPECT_EQ(verseIds(folders[1]), QList<int> {300});
    EXPECT_EQ(folders[2].title, u"Du'a; DROP TABLE items; --"_s) << "titles are values, never SQL";

    // A removed verse keeps its row, is not listed, and comes back when written again.
    ASSERT_TRUE(store->addBookmarkItem(item(8, u"col"_s, 30), false));
    BookmarkItem removed = item(8, u"col"_s, 40);
    removed.isDeleted = 40;
    ASSERT_TRUE(store->addBookmarkItem(removed, false));
    EXPECT_TRUE(store->getFolders()[2].items.isEmpty());
    EXPECT_EQ(scalar(u"SELECT isDeleted FROM items WHERE folderId = 'col'"_s), u"40"_s);
    ASSERT_TRUE(store->addBookmarkItem(item(8, u"col"_s, 50), false));
    EXPECT_EQ(verseIds(store->getFolders()[2]), QList<int> {8});

    // A deleted folder's rows stay in the table and are never shown again.
    ASSERT_TRUE(store->deleteBookmarkFolder(folder(u"col"_s, {}, BookmarkFolder::kCollection)));
    EXPECT_FALSE(store->deleteBookmarkFolder(folder(u"col"_s, {}, BookmarkFolder::kCollection)));
    EXPECT_EQ(store->getFolders().size(), 2);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM items WHERE folderId = 'col'"_s), u"1"_s);

    BookmarkFolder renamed = folder(u"pin"_s, u"Revision"_s, BookmarkFolder::kPin, 4);
    EXPECT_TRUE(store->updateBookmarkFolder(renamed));
    EXPECT_FALSE(store->updateBookmarkFolder(folder(u"gone"_s, u"x"_s, BookmarkFolder::kPin)));
    EXPECT_EQ(store->getFolders()[1].title, u"Revision"_s);
}

TEST_F(BookmarkStore, ListsHaveADefinedOrder)
{
    auto store = makeStore();
    for (const char *id : {"b", "a", "c"})
        ASSERT_TRUE(
            store->addBookmarkFolder(folder(QLatin1String(id), QLatin1String(id), BookmarkFolder::kCollection)));
    // Three verses in the same second: the one written later is listed first.
    for (int verse : {30, 10, 20})
        ASSERT_TRUE(store->addBookmarkItem(item(verse, u"a"_s, 500), false));
    ASSERT_TRUE(store->addBookmarkItem(item(40, u"a"_s, 400), false));
    const QList<BookmarkFolder> folders = store->getFolders();
    QStringList ids;
    for (const BookmarkFolder &f : folders)
        ids.append(f.id);
    EXPECT_EQ(ids.mid(1), (QStringList {u"b"_s, u"a"_s, u"c"_s})) << "in the order they were made";
    EXPECT_EQ(verseIds(folders[2]), (QList<int> {20, 10, 30, 40}));
}

TEST_F(BookmarkStore, ADamagedFileIsKeptAsideAndANewLibraryStarted)
{
    ASSERT_TRUE(QDir().mkpath(profile.paths().dirDatabases()));
    QByteArray damaged("SQLite format 3");
    damaged.append(4096, '\x5a');
    {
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
    EXPECT_EQ(kept.readAll(), damaged) << "the damaged file is kept byte for byte";

    // A second damaged file later gets a name of its own.
    store.reset();
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database at all");
    }
    QFile::remove(path() + u"-wal"_s);
    QFile::remove(path() + u"-shm"_s);
    auto again = makeStore();
    EXPECT_EQ(again->getFolders().size(), 1);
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
    for (int verse = 1; verse <= 4; ++verse)
        ASSERT_TRUE(store->insertLastReadItem(item(verse, {}, verse)));

    // Another machine's library: the same collection under its own id, the same pin by
    // id with an older verse, a new pin, and a Last Read list of its own.
    BookmarkFolder favourites = folder(u"other-id"_s, u"Favourites"_s, BookmarkFolder::kCollection);
    favourites.items = {item(1, {}, 20), item(2, {}, 30)};
    BookmarkFolder pin = folder(u"pin"_s, u"Reading"_s, BookmarkFolder::kPin);
    pin.items = {item(60, {}, 90)};
    BookmarkFolder newPin = folder(u"new"_s, u"Juz 30"_s, BookmarkFolder::kPin);
    newPin.items = {item(6000, {}, 5)};
    BookmarkFolder last = folder(u"l2"_s, u"Last Read"_s, BookmarkFolder::kLastRead);
    last.items = {item(100, {}, 50), item(101, {}, 60)};
    const QList<BookmarkFolder> backup {favourites, pin, newPin, last};

    const BookmarkRepository::MergeResult first = store->mergeFolders(backup);
    EXPECT_EQ(first.foldersAdded, 1);
    EXPECT_EQ(first.foldersMerged, 3);
    EXPECT_EQ(first.itemsAdded, 4) << "2 in Favourites, the new pin's, two last read";
    EXPECT_EQ(first.itemsAlreadyThere, 2) << "1 in Favourites, and the pin's newer verse stays";

    const QList<BookmarkFolder> folders = store->getFolders();
    ASSERT_EQ(folders.size(), 4);
    EXPECT_EQ(verseIds(folders[0]), (QList<int> {101, 100, 4, 3, 2})) << "Last Read keeps five";
    EXPECT_EQ(verseIds(folders[1]), (QList<int> {2, 1}));
    EXPECT_EQ(verseIds(folders[2]), QList<int> {50});
    EXPECT_EQ(folders[3].id, u"new"_s);
    EXPECT_EQ(verseIds(folders[3]), QList<int> {6000});

    // The same backup again brings nothing new.
    const BookmarkRepository::MergeResult second = store->mergeFolders(backup);
    EXPECT_EQ(second.foldersAdded, 0);
    EXPECT_EQ(second.itemsAdded, 0);
    EXPECT_EQ(store->getFolders(), folders);

    // A last read verse older than the five kept is not added, however often it comes.
    BookmarkFolder older = folder(u"l3"_s, u"Last Read"_s, BookmarkFolder::kLastRead);
    older.items = {item(200, {}, 0)};
    for (int round = 0; round < 2; ++round) {
        const BookmarkRepository::MergeResult merged = store->mergeFolders({older});
        EXPECT_EQ(merged.itemsAdded, 0) << round;
        EXPECT_EQ(merged.itemsAlreadyThere, 1) << round;
    }
    EXPECT_EQ(store->getFolders(), folders);
}
