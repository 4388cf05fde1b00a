/*
 * Keeps the bookmark folders, their verses and the memorised verses in one SQLite file. On
 * opening, initDatabase has openChecked test the file before anything is written and bring its
 * tables up to date; a damaged file is renamed by setAside and a new one is made in its place. The
 * other public methods hand a lambda to query, directly or through one another, and share the
 * helpers at the top. Those helpers open no transaction, so a caller can join several of them into
 * one. A transaction left before commit() is rolled back, which is how an early return undoes its
 * writes.
 */
#include "repository/user/BookmarkRepository.h"

#include "model/SuraAyah.h"
#include "model/SuraList.h"
#include "platform/system/LogCategories.h"
#include "repository/db/DatabaseError.h"
#include "repository/db/SqliteTransaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace {
// The key (id, folderId) lets a verse stand in several folders but only once in each. Both tables
// keep SQLite's implicit rowid, which the queries below use for the order of folders and to break
// ties between items of the same time.
const QString kCreate = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS folders (id TEXT PRIMARY KEY, title TEXT NOT NULL, type TEXT NOT NULL, "
    "color INTEGER NOT NULL, customOrder INTEGER NOT NULL, createdAt INTEGER NOT NULL, updatedAt INTEGER NOT NULL, "
    "isDeleted INTEGER NOT NULL, isSynced INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS items (id INTEGER NOT NULL, folderId TEXT NOT NULL, mode INTEGER NOT NULL, "
    "customOrder INTEGER NOT NULL, createdAt INTEGER NOT NULL, updatedAt INTEGER NOT NULL, "
    "isDeleted INTEGER NOT NULL, isSynced INTEGER NOT NULL, PRIMARY KEY (id, folderId), "
    "FOREIGN KEY (folderId) REFERENCES folders (id));");
// Version 2.
const QString kCreateMemorised
    = QStringLiteral("CREATE TABLE IF NOT EXISTS memorised (sura INTEGER NOT NULL, ayah INTEGER NOT NULL, "
                     "revealedAt INTEGER NOT NULL, PRIMARY KEY (sura, ayah));");

// A lock held by another process (quran-cli importing) is waited for this long.
constexpr int kBusyTimeoutMs = 5000;

// The statement must stand on a row. Values are keyed by column name, so the order of the columns
// behind a "SELECT *" does not matter to fromMap.
QVariantMap rowMap(const SqliteStatement &statement)
{
    QVariantMap map;
    for (int column = 0; column < statement.columnCount(); ++column)
        map.insert(statement.columnName(column), statement.columnValue(column));
    return map;
}

// Rows touched by the latest INSERT, UPDATE or DELETE on this connection, so it must be read right
// after the step it is about. A row removed by OR REPLACE is not counted, and an insert skipped by
// OR IGNORE gives 0.
int changes(SqliteDatabase &db)
{
    return sqlite3_changes(db.handle());
}

// The statements that use this must number their placeholders in exactly this order. The folder's
// items are not part of the row and are written separately.
void bindFolder(SqliteStatement &statement, const BookmarkFolder &folder)
{
    statement.bind(1, folder.id)
        .bind(2, folder.title)
        .bind(3, folder.type)
        .bind(4, std::int64_t(folder.color))
        .bind(5, std::int64_t(folder.customOrder))
        .bind(6, std::int64_t(folder.createdAt))
        .bind(7, std::int64_t(folder.updatedAt))
        .bind(8, std::int64_t(folder.isDeleted))
        .bind(9, std::int64_t(folder.isSynced));
}

// Writes an item row over any row of the same verse and folder; true when one was written.
bool writeItem(SqliteDatabase &db, const BookmarkItem &item)
{
    // A replaced row is deleted and inserted anew, so it also gets a new rowid. A row marked
    // deleted is overwritten in the same way, which is how a removed verse comes back.
    SqliteStatement insert = db.prepare(
        QStringLiteral("INSERT OR REPLACE INTO items (id, folderId, mode, customOrder, createdAt, updatedAt, "
                       "isDeleted, isSynced) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
    insert.bind(1, item.id)
        .bind(2, item.folderId)
        .bind(3, item.modeOrNotSet())
        .bind(4, std::int64_t(item.customOrder))
        .bind(5, std::int64_t(item.createdAt))
        .bind(6, std::int64_t(item.updatedAt))
        .bind(7, std::int64_t(item.isDeleted))
        .bind(8, std::int64_t(item.isSynced));
    insert.step();
    return changes(db) > 0;
}

// A row marked deleted counts as absent here, so a verse removed earlier can be added again.
bool isLiveIn(SqliteDatabase &db, int verseId, const QString &folderId)
{
    SqliteStatement select = db.prepare(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM items WHERE id = ?1 AND folderId = ?2 AND isDeleted = 0)"));
    select.bind(1, verseId).bind(2, folderId);
    return select.step() && select.columnInt(0) == 1;
}

// The live verses of a folder beyond its newest `keep` are removed outright.
void trimFolder(SqliteDatabase &db, const QString &folderId, int keep)
{
    // The rowid settles equal times: with keep at 2 and times 30, 20, 20, the 20 with the higher
    // rowid stays and the other goes. Rows marked deleted are neither counted nor removed, and a
    // folder with no more than keep verses is left alone.
    SqliteStatement trim = db.prepare(QStringLiteral(
        "DELETE FROM items WHERE folderId = ?1 AND isDeleted = 0 AND rowid NOT IN (SELECT rowid FROM items "
        "WHERE folderId = ?1 AND isDeleted = 0 ORDER BY updatedAt DESC, rowid DESC LIMIT ?2)"));
    trim.bind(1, folderId).bind(2, keep);
    trim.step();
}

// The condition is pasted into the SQL, so it must be fixed text with placeholders from ?1 on;
// anything variable goes through values, where entry 0 is bound to ?1. When several folders match,
// the lowest rowid wins.
std::optional<BookmarkFolder> firstLiveFolder(SqliteDatabase &db, const QString &where,
                                              const QList<QString> &values = {})
{
    SqliteStatement select = db.prepare(
        QStringLiteral("SELECT * FROM folders WHERE isDeleted = 0 AND %1 ORDER BY rowid LIMIT 1").arg(where));
    for (int i = 0; i < values.size(); ++i)
        select.bind(i + 1, values.at(i));
    if (!select.step())
        return std::nullopt;
    return BookmarkFolder::fromMap(rowMap(select));
}

// The "Last Read" list, made unless a folder of that title exists (live or not); none when
// it was not made.
std::optional<BookmarkFolder> createLastRead(SqliteDatabase &db)
{
    SqliteStatement count = db.prepare(QStringLiteral("SELECT COUNT(*) FROM folders WHERE title = ?1"));
    count.bind(1, QLatin1String(BookmarkFolder::kLastReadTitle));
    if (count.step() && count.columnInt(0) > 0)
        return std::nullopt;
    BookmarkFolder folder;
    folder.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    folder.title = QLatin1String(BookmarkFolder::kLastReadTitle);
    folder.type = QLatin1String(BookmarkFolder::kLastRead);
    folder.createdAt = QDateTime::currentSecsSinceEpoch();
    folder.color = BookmarkFolder::kDefaultColor;
    folder.updatedAt = 0;
    SqliteStatement insert = db.prepare(QStringLiteral(
        "INSERT INTO folders (id, title, type, color, customOrder, createdAt, updatedAt, isDeleted, isSynced) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"));
    bindFolder(insert, folder);
    insert.step();
    if (changes(db) == 0)
        return std::nullopt;
    return folder;
}

// The list is looked up by type but created only when its title is free. So there can be none:
// when no live folder has the type and some folder already has the title. Callers hold a write
// transaction, so no other process can add the list between the lookup and the insert.
std::optional<BookmarkFolder> lastReadFolder(SqliteDatabase &db)
{
    if (auto folder = firstLiveFolder(db, QStringLiteral("type = ?1"), {QLatin1String(BookmarkFolder::kLastRead)}))
        return folder;
    return createLastRead(db);
}

// Merges memorised verses inside the caller's transaction; how many were new. A verse
// already there keeps the later time.
int mergeMemorisedInto(SqliteDatabase &db, const QList<MemorisedVerse> &verses, int *alreadyThere = nullptr)
{
    SqliteStatement insert
        = db.prepare(QStringLiteral("INSERT OR IGNORE INTO memorised (sura, ayah, revealedAt) VALUES (?1, ?2, ?3)"));
    SqliteStatement later = db.prepare(
        QStringLiteral("UPDATE memorised SET revealedAt = ?3 WHERE sura = ?1 AND ayah = ?2 AND revealedAt < ?3"));
    int added = 0;
    for (const MemorisedVerse &verse : verses) {
        // An invalid verse is skipped without being counted as new or as already there.
        if (!SuraAyah(verse.sura, verse.ayah).isValidSuraAyah())
            continue;
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so each
        // use starts with a reset.
        insert.reset();
        insert.bind(1, verse.sura).bind(2, verse.ayah).bind(3, std::int64_t(verse.revealedAt));
        insert.step();
        // Zero changes mean the verse was already stored. With 100 stored, an incoming 150 is
        // ignored by the insert and then set by the update, while an incoming 90 changes nothing;
        // both count as already there.
        if (changes(db) > 0) {
            ++added;
            continue;
        }
        if (alreadyThere)
            ++*alreadyThere;
        later.reset();
        later.bind(1, verse.sura).bind(2, verse.ayah).bind(3, std::int64_t(verse.revealedAt));
        later.step();
    }
    return added;
}

// Goes into a file name, so it has no colons, which Windows does not allow there.
QString stamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}
} // namespace

// Gives null when the file cannot be used, with the reason left through setOpenError. The
// directory is made first because SQLite creates a missing file but not a missing directory.
std::unique_ptr<SqliteDatabase> BookmarkRepository::initDatabase()
{
    QDir().mkpath(dirDBPath());
    try {
        return openChecked();
    } catch (const DatabaseError &e) {
        if (!e.isDamage()) {
            // Left where it is: only a damaged file is moved, and never deleted.
            setOpenError(e.message());
            return nullptr;
        }
        qCWarning(lcLibrary).noquote() << "bookmarks.db is damaged:" << e.message();
    }
    // The exception has already unwound openChecked, so its statement and database objects are
    // gone before the rename, which Windows refuses for an open file. This second attempt is the
    // last: if it fails too, the method gives up instead of moving files in a loop.
    try {
        setAside();
        return openChecked();
    } catch (const DatabaseError &e) {
        setOpenError(e.message());
        return nullptr;
    }
}

std::unique_ptr<SqliteDatabase> BookmarkRepository::openChecked()
{
    auto db = getDBFromPath(databasePath());
    // Set before the first statement, since even a read can meet another process's lock.
    sqlite3_busy_timeout(db->handle(), kBusyTimeoutMs);
    // Before anything is written: a damaged file must be found now, while it can still
    // be kept aside as it is.
    {
        SqliteStatement check = db->prepare(QStringLiteral("PRAGMA quick_check"));
        // A sound file gives the single row "ok"; otherwise the first row describes a problem. No
        // row at all leaves the verdict empty and is treated as damage too.
        const QString verdict = check.step() ? check.columnText(0) : QString();
        if (verdict != QLatin1String("ok"))
            throw DatabaseError(SQLITE_CORRUPT, QStringLiteral("integrity check: ") + verdict);
    }
    {
        SqliteStatement wal = db->prepare(QStringLiteral("PRAGMA journal_mode = WAL"));
        if (!wal.step() || wal.columnText(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            qCWarning(lcLibrary) << "bookmarks.db is not in WAL mode";
    }
    // A commit is on the disk before it is reported: these are the reader's own words.
    db->execute(QStringLiteral("PRAGMA synchronous = FULL"));
    // A new file has version 0. A negative version fits neither branch, and the file is then used
    // as it is.
    const int version = db->userVersion();
    if (version >= 0 && version < kSchemaVersion) {
        SqliteTransaction transaction(*db);
        // Asked again under the write lock: another process may have made or brought up
        // the file since.
        const int current = db->userVersion();
        // The steps add up: version 0 runs every one, version 1 only those after the first tables,
        // and a file another process has just brought up to date runs none.
        if (current == 0) {
            db->execute(kCreate);
            (void)createLastRead(*db);
        }
        if (current < 2)
            db->execute(kCreateMemorised);
        if (current < kSchemaVersion)
            db->execute(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
        transaction.commit();
    } else if (version > kSchemaVersion) {
        // A later app's file. Its version stays (lowered, that app would take the file for
        // an older one and bring it up again over its own tables), nothing is created in
        // it, and what this app knows of it is used as it is.
        qCWarning(lcLibrary).noquote()
            << QStringLiteral("bookmarks.db is of version %1, newer than this app's %2: it is used without "
                              "changing its tables")
                   .arg(version)
                   .arg(kSchemaVersion);
    }
    return db;
}

// Renames the damaged file to a free name in the same directory. If that fails it throws before
// the journal files are touched, and initDatabase gives up.
void BookmarkRepository::setAside()
{
    const QString path = databasePath();
    const QFileInfo info(path);
    QString target;
    // The empty target forces the first turn. For bookmarks.db the name is "bookmarks-damaged-",
    // the time and ".db"; if that exists, "-2" follows the time, then "-3", until a name is free.
    for (int n = 1; target.isEmpty() || QFile::exists(target); ++n)
        target = info.dir().filePath(QStringLiteral("%1-damaged-%2%3.%4")
                                         .arg(info.completeBaseName(), stamp(),
                                              n > 1 ? QStringLiteral("-%1").arg(n) : QString(), info.suffix()));
    if (!QFile::rename(path, target))
        throw DatabaseError(QStringLiteral("bookmarks.db is damaged and could not be kept aside as ") + target);
    // The journal holds commits of its own; it goes with the file so the copy stays whole.
    for (const char *suffix : {"-wal", "-shm"}) {
        // SQLite looks for a journal under the database's full name plus the suffix, so the copy's
        // must be named after target in the same way.
        const QString side = path + QLatin1String(suffix);
        if (QFile::exists(side) && !QFile::rename(side, target + QLatin1String(suffix)))
            qCWarning(lcLibrary).noquote() << "Could not move" << side << "beside" << target;
    }
    m_setAside = target;
    qCWarning(lcLibrary).noquote() << "The damaged bookmarks.db was kept as" << target
                                   << "and a new library was started";
}

QList<BookmarkFolder> BookmarkRepository::getFolders()
{
    return query([](SqliteDatabase &db) {
        // Two queries follow, and the snapshot makes them agree: without it, a write between them
        // could show items that do not match the folders already read.
        SqliteTransaction snapshot(db, SqliteTransaction::Kind::read);
        QList<BookmarkFolder> folders;
        // Positions in the list, not pointers, since append may move the folders in memory.
        QHash<QString, qsizetype> byId;
        SqliteStatement select = db.prepare(QStringLiteral("SELECT * FROM folders WHERE isDeleted = 0 ORDER BY rowid"));
        while (select.step()) {
            BookmarkFolder folder = BookmarkFolder::fromMap(rowMap(select));
            byId.insert(folder.id, folders.size());
            folders.append(std::move(folder));
        }
        // One query serves all folders. Its order carries over, so each folder receives its verses
        // newest first.
        SqliteStatement items
            = db.prepare(QStringLiteral("SELECT * FROM items WHERE isDeleted = 0 ORDER BY updatedAt DESC, rowid DESC"));
        while (items.step()) {
            BookmarkItem item = BookmarkItem::fromMap(rowMap(items));
            // An item whose folder is deleted or missing has no position and is left out.
            const qsizetype at = byId.value(item.folderId, -1);
            if (at >= 0)
                folders[at].items.append(std::move(item));
        }
        snapshot.commit();
        return folders;
    });
}

// A verse already in the list keeps its place and time, and the answer is false. The item is taken
// by value because its folder and deleted mark are overwritten, whatever the caller had in them.
bool BookmarkRepository::insertLastReadItem(BookmarkItem item)
{
    return query([&item](SqliteDatabase &db) {
        SqliteTransaction transaction(db);
        const std::optional<BookmarkFolder> folder = lastReadFolder(db);
        if (!folder)
            return false;
        if (isLiveIn(db, item.id, folder->id))
            return false;
        item.folderId = folder->id;
        item.isDeleted = 0;
        if (!writeItem(db, item))
            return false;
        // Trimmed before the commit, so no other reader sees the list longer than kLastReadSize.
        trimFolder(db, folder->id, kLastReadSize);
        transaction.commit();
        return true;
    });
}

// With replacePin the folder must already hold a row; an empty one gives false and nothing is
// written. Clearing and writing share one transaction, so if the write fails the old pin is still
// there.
bool BookmarkRepository::addBookmarkItem(const BookmarkItem &item, bool replacePin)
{
    return query([&](SqliteDatabase &db) {
        SqliteTransaction transaction(db);
        if (replacePin) {
            SqliteStatement empty = db.prepare(QStringLiteral("DELETE FROM items WHERE folderId = ?1"));
            empty.bind(1, item.folderId);
            empty.step();
            if (changes(db) == 0)
                return false;
        }
        if (!writeItem(db, item))
            return false;
        transaction.commit();
        return true;
    });
}

// Stores the folder's own row only, not its items. Replacing an existing id gives the row a new
// rowid, and since getFolders sorts by rowid the folder moves to the end of the list.
bool BookmarkRepository::addBookmarkFolder(const BookmarkFolder &folder)
{
    return query([&folder](SqliteDatabase &db) {
        SqliteStatement insert = db.prepare(
            QStringLiteral("INSERT OR REPLACE INTO folders (id, title, type, color, customOrder, createdAt, "
                           "updatedAt, isDeleted, isSynced) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"));
        bindFolder(insert, folder);
        insert.step();
        return changes(db) > 0;
    });
}

// Unlike addBookmarkFolder, this keeps the row and its rowid, so the folder stays where it was in
// the list. False means no folder has that id.
bool BookmarkRepository::updateBookmarkFolder(const BookmarkFolder &folder)
{
    return query([&folder](SqliteDatabase &db) {
        SqliteStatement update = db.prepare(
            QStringLiteral("UPDATE OR REPLACE folders SET id = ?1, title = ?2, type = ?3, color = ?4, "
                           "customOrder = ?5, createdAt = ?6, updatedAt = ?7, isDeleted = ?8, isSynced = ?9 "
                           "WHERE id = ?1"));
        bindFolder(update, folder);
        update.step();
        return changes(db) > 0;
    });
}

// The row is removed outright, not marked as deleted. False means there was none with that id.
bool BookmarkRepository::deleteBookmarkFolder(const BookmarkFolder &folder)
{
    return query([&folder](SqliteDatabase &db) {
        SqliteStatement remove = db.prepare(QStringLiteral("DELETE FROM folders WHERE id = ?1"));
        remove.bind(1, folder.id);
        remove.step();
        return changes(db) > 0;
    });
}

BookmarkRepository::MergeResult BookmarkRepository::mergeFolders(const QList<BookmarkFolder> &folders)
{
    return mergeLibrary(folders, {});
}

BookmarkRepository::MergeResult BookmarkRepository::mergeLibrary(const QList<BookmarkFolder> &folders,
                                                                 const QList<MemorisedVerse> &memorised)
{
    return query([&](SqliteDatabase &db) {
        // The whole import is one transaction: an exception at any folder or verse undoes
        // everything before it.
        SqliteTransaction transaction(db);
        MergeResult result;
        for (const BookmarkFolder &incoming : folders) {
            std::optional<BookmarkFolder> target;
            if (incoming.isLastRead()) {
                // "Last Read" is matched by kind, whatever id the file gives it. If the list is
                // created by this call, it still counts as merged, not as added.
                target = lastReadFolder(db);
            } else {
                // The same id and type is the surest match. Failing that, a live folder of the
                // same type and title is taken, so a list made separately under another id is
                // merged and not doubled.
                target = firstLiveFolder(db, QStringLiteral("id = ?1 AND type = ?2"), {incoming.id, incoming.type});
                if (!target)
                    target = firstLiveFolder(db, QStringLiteral("type = ?1 AND title = ?2"),
                                             {incoming.type, incoming.title});
            }
            if (target) {
                ++result.foldersMerged;
            } else {
                // The row starts without items because they are written one by one below, where
                // each is counted.
                BookmarkFolder added = incoming;
                added.items.clear();
                added.isDeleted = 0;
                added.isSynced = 0;
                added.customOrder = 0;
                // An id of another kind of folder here (or of a deleted one) is not this folder's.
                SqliteStatement taken
                    = db.prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM folders WHERE id = ?1)"));
                taken.bind(1, added.id);
                if (added.id.isEmpty() || (taken.step() && taken.columnInt(0) == 1))
                    added.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                SqliteStatement insert = db.prepare(QStringLiteral(
                    "INSERT INTO folders (id, title, type, color, customOrder, createdAt, updatedAt, isDeleted, "
                    "isSynced) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"));
                bindFolder(insert, added);
                insert.step();
                target = added;
                ++result.foldersAdded;
            }
            // This can differ from incoming.id, after a match by title or a new id, so every item
            // written below is moved to it.
            const QString folderId = target->id;
            if (incoming.isPin()) {
                if (incoming.items.isEmpty())
                    continue;
                // A pin holds one verse, so only the first incoming item is considered.
                BookmarkItem item = incoming.items.front();
                SqliteStatement current = db.prepare(QStringLiteral(
                    "SELECT id, updatedAt FROM items WHERE folderId = ?1 AND isDeleted = 0 ORDER BY updatedAt DESC, "
                    "rowid DESC LIMIT 1"));
                current.bind(1, folderId);
                const bool holds = current.step();
                // The stored pin stays if it is the same verse or at least as recent. With another
                // verse stored at 100, an incoming 100 changes nothing and 101 replaces it.
                if (holds && (current.columnInt(0) == item.id || current.columnInt64(1) >= item.updatedAt)) {
                    ++result.itemsAlreadyThere;
                    continue;
                }
                SqliteStatement empty = db.prepare(QStringLiteral("DELETE FROM items WHERE folderId = ?1"));
                empty.bind(1, folderId);
                empty.step();
                item.folderId = folderId;
                item.isDeleted = 0;
                if (writeItem(db, item))
                    ++result.itemsAdded;
                continue;
            }
            // "Last Read" keeps its newest few: an older verse from the file would be written
            // only to be trimmed away again, and counted as added on every import.
            qint64 keepFrom = std::numeric_limits<qint64>::min();
            // Works out the oldest time that can still make the list, from the stored and the new
            // verses together. If the size were 3, with 50, 40, 30 stored and 45, 20 incoming, the
            // third newest is 40: 45 is written, 20 is not, and trimFolder then drops 30.
            if (target->isLastRead()) {
                QList<qint64> times;
                SqliteStatement live
                    = db.prepare(QStringLiteral("SELECT updatedAt FROM items WHERE folderId = ?1 AND isDeleted = 0"));
                live.bind(1, folderId);
                while (live.step())
                    times.append(live.columnInt64(0));
                for (const BookmarkItem &item : incoming.items) {
                    // A verse that is already live is in times from the query above; adding it
                    // again would give it two places.
                    if (!isLiveIn(db, item.id, folderId))
                        times.append(item.updatedAt);
                }
                std::sort(times.begin(), times.end(), std::greater<>());
                if (times.size() > kLastReadSize)
                    keepFrom = times.at(kLastReadSize - 1);
            }
            for (BookmarkItem item : incoming.items) {
                // A time equal to keepFrom is still written, and trimFolder settles the tie. The
                // folder is asked again for each item, so a verse that comes twice in the file is
                // added once and then counted as already there.
                if (isLiveIn(db, item.id, folderId) || item.updatedAt < keepFrom) {
                    ++result.itemsAlreadyThere;
                    continue;
                }
                item.folderId = folderId;
                item.isDeleted = 0;
                if (writeItem(db, item))
                    ++result.itemsAdded;
            }
            if (target->isLastRead())
                trimFolder(db, folderId, kLastReadSize);
        }
        if (!memorised.isEmpty())
            result.memorisedAdded = mergeMemorisedInto(db, memorised, &result.memorisedAlreadyThere);
        transaction.commit();
        return result;
    });
}

// True for a valid verse even when its time does not change, since the conflict branch still
// updates the row: with 100 stored, a given 90 leaves 100 and reports success. False for an
// invalid verse, before the database is touched.
bool BookmarkRepository::recordMemorised(const MemorisedVerse &verse)
{
    if (!SuraAyah(verse.sura, verse.ayah).isValidSuraAyah())
        return false;
    return query([&verse](SqliteDatabase &db) {
        SqliteStatement upsert = db.prepare(
            QStringLiteral("INSERT INTO memorised (sura, ayah, revealedAt) VALUES (?1, ?2, ?3) ON CONFLICT (sura, "
                           "ayah) DO UPDATE SET revealedAt = MAX(revealedAt, excluded.revealedAt)"));
        upsert.bind(1, verse.sura).bind(2, verse.ayah).bind(3, std::int64_t(verse.revealedAt));
        upsert.step();
        return changes(db) > 0;
    });
}

QList<MemorisedVerse> BookmarkRepository::memorisedVerses()
{
    return query([](SqliteDatabase &db) {
        QList<MemorisedVerse> verses;
        SqliteStatement select
            = db.prepare(QStringLiteral("SELECT sura, ayah, revealedAt FROM memorised ORDER BY sura, ayah"));
        while (select.step()) {
            const MemorisedVerse verse {select.columnInt(0), select.columnInt(1), select.columnInt64(2)};
            // Invalid rows are left out, and memorisedCounts relies on that when it uses the sura
            // as an index.
            if (SuraAyah(verse.sura, verse.ayah).isValidSuraAyah())
                verses.append(verse);
        }
        return verses;
    });
}

QList<int> BookmarkRepository::memorisedCounts()
{
    // One entry for each sura, zero where nothing is memorised. Suras count from 1 and the list
    // from 0, so sura 1 is at index 0.
    QList<int> counts(SuraList::kSuraCount, 0);
    for (const MemorisedVerse &verse : memorisedVerses())
        ++counts[verse.sura - 1];
    return counts;
}

// Returns how many verses were removed, 0 when the sura had none.
int BookmarkRepository::resetMemorised(int sura)
{
    return query([sura](SqliteDatabase &db) {
        SqliteStatement remove = db.prepare(QStringLiteral("DELETE FROM memorised WHERE sura = ?1"));
        remove.bind(1, sura);
        remove.step();
        return changes(db);
    });
}

int BookmarkRepository::mergeMemorised(const QList<MemorisedVerse> &verses)
{
    return query([&verses](SqliteDatabase &db) {
        // Beyond making the merge whole or nothing, one transaction means one commit. Without it
        // every verse would be a commit of its own, each waiting for the disk under synchronous =
        // FULL.
        SqliteTransaction transaction(db);
        const int added = mergeMemorisedInto(db, verses);
        transaction.commit();
        return added;
    });
}
