#pragma once

#include "model/BookmarkFolder.h"
#include "model/BookmarkItem.h"
#include "model/MemorisedVerse.h"
#include "repository/db/BaseRepository.h"

#include <QList>
#include <QString>

// The reader's library in "bookmarks.db" (made empty, never shipped): the folders (pins,
// collections and the "Last Read" list), the verses kept in them and the verses the reader
// has memorised. Years of a reader's work live here, so:
//  - every write is one transaction, in WAL mode with full syncs: a process killed in the
//    middle of a stream of writes keeps every commit and an intact file;
//  - a file found damaged is never replaced silently: it is kept aside under a name with
//    the time (setAsidePath()), and a new library is started;
//  - other processes (quran-cli) may write the same file; a lock waits a few seconds;
//  - a file of an older version is brought up to this one in one transaction, keeping
//    everything in it; a file of a newer version (a later app wrote it) is used as it is:
//    its version and tables are left alone, and only the tables known here are read and
//    written, by the columns known here.
// No caching: every read goes to the file.
class BookmarkRepository : public BaseRepository
{
public:
    // 1: folders and items; 2: the memorised table.
    static constexpr int kSchemaVersion = 2;
    // The "Last Read" list keeps this many verses.
    static constexpr int kLastReadSize = 5;

    using BaseRepository::BaseRepository;

    [[nodiscard]] QString databaseName() const override { return QStringLiteral("bookmarks.db"); }
    [[nodiscard]] QString table() const override { return QStringLiteral("folders"); }

    // Where a damaged file found at open was kept; empty when none was.
    [[nodiscard]] QString setAsidePath() const { return m_setAside; }

    // The live folders in the order they were made (the "Last Read" list, made with the
    // file, first), each with its live items, newest first (the later row first on a tie).
    [[nodiscard]] QList<BookmarkFolder> getFolders();

    // Records a verse in the "Last Read" list: nothing when it is there already (false);
    // otherwise it goes in first and the list keeps its kLastReadSize newest verses. A
    // verse the reader removed from the list comes back when it is read again.
    bool insertLastReadItem(BookmarkItem item);
    // Writes an item's row (a new verse, or a verse marked removed), first emptying its
    // folder when replacePin; false when there was nothing to replace or no row was written.
    bool addBookmarkItem(const BookmarkItem &item, bool replacePin);
    // Inserts a folder (a row with the same id is replaced); true when a row was written.
    bool addBookmarkFolder(const BookmarkFolder &folder);
    // Writes every value of the folder whose id it has; true when a row changed.
    bool updateBookmarkFolder(const BookmarkFolder &folder);
    // Removes the folder's row; its item rows stay and are never shown again.
    bool deleteBookmarkFolder(const BookmarkFolder &folder);

    // What a merge brought in.
    struct MergeResult {
        int foldersAdded = 0;
        int foldersMerged = 0;
        int itemsAdded = 0;
        int itemsAlreadyThere = 0;
        int memorisedAdded = 0;
        int memorisedAlreadyThere = 0;

        friend bool operator==(const MergeResult &, const MergeResult &) = default;
    };
    // Merges folders with their items (a backup) in one transaction: a folder joins the
    // stored one with its id, else one of its type and title, else it is added; the
    // "Last Read" list joins the stored one. A verse already live in the folder is not
    // added again; a pin keeps the newer of its verse and the incoming one. The input is
    // expected valid (BookmarkBackup checks it); a failure stores nothing.
    MergeResult mergeFolders(const QList<BookmarkFolder> &folders);

    // --- memorisation progress: one row per verse the reader has memorised
    // Records a verse as memorised; a verse recorded again keeps its one row, with the
    // later of the two times. False, with nothing written, for an address that names no verse.
    bool recordMemorised(const MemorisedVerse &verse);
    // How many verses of each sura are memorised: 114 numbers, sura 1 first.
    [[nodiscard]] QList<int> memorisedCounts();
    // Every memorised verse, by sura and ayah. Rows that name no verse (written by hand
    // or by another app) are left out, here and in the counts.
    [[nodiscard]] QList<MemorisedVerse> memorisedVerses();
    // Forgets the memorised verses of a sura; how many rows went.
    int resetMemorised(int sura);
    // Merges memorised verses (a backup) in one transaction; how many verses were not
    // memorised before. A verse already there keeps the later time; addresses that name
    // no verse are skipped.
    int mergeMemorised(const QList<MemorisedVerse> &verses);
    // A whole backup in one transaction: its folders as mergeFolders merges them and its
    // memorised verses as mergeMemorised does. A failure stores nothing of either.
    MergeResult mergeLibrary(const QList<BookmarkFolder> &folders, const QList<MemorisedVerse> &memorised);

protected:
    // Opens, checks and if need be creates the file; a damaged one is kept aside first.
    // Damage met later in a run is not repaired: the file stays as it is, the write fails,
    // and the next start finds it at open.
    [[nodiscard]] std::unique_ptr<SqliteDatabase> initDatabase() override;

private:
    [[nodiscard]] std::unique_ptr<SqliteDatabase> openChecked();
    // Renames the file (and its WAL) aside; throws when it cannot.
    void setAside();

    QString m_setAside;
};
