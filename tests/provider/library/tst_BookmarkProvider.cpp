// The library's state over a real file on the database worker: changes show at once and
// are stored, a pin's replacement is undone by writing back, a refused change never
// shows, a damaged file is said, and a backup is refused whole or merged.
#include "provider/library/BookmarkProvider.h"

#include "model/SuraAyah.h"
#include "platform/prefs/PreferenceStore.h"
#include "repository/db/DbWorker.h"
#include "repository/user/BookmarkRepository.h"
#include "support/PrintQString.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"
#include "util/library/BookmarkBackup.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Each test has its own profile with a real bookmarks file. The worker and the provider can be
// torn down and built again over it, which is how a second run of the app is played.
class LibraryState : public ::testing::Test
{
protected:
    void SetUp() override { start(); }

    void start()
    {
        // The provider holds a plain pointer to the worker, so it has to go before the assignment
        // below destroys the old worker.
        provider.reset();
        worker = std::make_unique<DbWorker>();
        provider = std::make_unique<BookmarkProvider>(&prefs, worker.get(), profile.stores());
        // Each call returns a later second than the one before, so no two changes share a time.
        // The counter is not set back by restart(), so times keep rising from one run to the next.
        provider->setClock([this] { return ++clock; });
        ASSERT_TRUE(waitFor([&] { return provider->loaded(); }));
    }
    // The app quits: the state goes, the worker finishes what it was handed, and a new
    // run reads the file.
    void restart()
    {
        provider.reset();
        worker.reset();
        start();
    }
    // Lets every job handed to the worker come back.
    void settle()
    {
        // The marker is queued behind the jobs already handed over, so once it is finished they
        // are too. Running the event loop afterwards lets their answers reach the provider.
        auto marker = worker->run([] { return true; });
        ASSERT_TRUE(waitFor([&] { return marker.isFinished(); }));
        QCoreApplication::processEvents();
    }
    // Creates a folder with colour 2 and waits until it is stored. With sura and ayah left at 0 it
    // starts without a verse. The check is an EXPECT because a fatal assertion cannot be used in a
    // function that returns a value.
    [[nodiscard]] QString make(const char *type, const QString &title, int sura = 0, int ayah = 0)
    {
        const QString id = provider->createFolder(title, QLatin1String(type), 2, sura, ayah, BookmarkItem::verseList);
        EXPECT_FALSE(id.isEmpty());
        settle();
        return id;
    }
    // Reads the file through a repository of its own, past the provider's state, so it sees just
    // what has been written; call settle() first. An unknown folder and an empty one both give an
    // empty list.
    [[nodiscard]] QList<int> stored(const QString &folderId) const
    {
        BookmarkRepository store(profile.stores());
        for (const BookmarkFolder &f : store.getFolders()) {
            if (f.id == folderId) {
                QList<int> ids;
                for (const BookmarkItem &i : f.items)
                    ids.append(i.id);
                return ids;
            }
        }
        return {};
    }

    // Destroyed from the bottom up: the provider before the worker it uses, and both before the
    // preferences and the profile directory.
    TempProfile profile;
    PreferenceStore prefs {profile.filePath(u"preferences.json"_s)};
    std::unique_ptr<DbWorker> worker;
    std::unique_ptr<BookmarkProvider> provider;
    qint64 clock = 1766000000;
};

// Sura 1 takes ids 1 to 7, so this is 7 + 255 = 262.
const int kThroneVerse = SuraAyah(2, 255).toId();
} // namespace

TEST_F(LibraryState, AVerseAddedOrRemovedShowsAtOnceAndIsStored)
{
    const QString id = make(BookmarkFolder::kCollection, u"Favourites"_s);
    // Set up after make(), so creating the folder is not counted.
    QSignalSpy changes(provider.get(), &BookmarkProvider::changed);
    ASSERT_TRUE(provider->setVerseInFolder(2, 255, id, true, BookmarkItem::verseList));
    // Before the worker has written anything: the cards and the sheet already follow.
    EXPECT_EQ(changes.count(), 1);
    // There has been no settle() yet, so this can only come from the provider's own state, not
    // from the file.
    EXPECT_EQ(provider->verseIdsOf(id), QList<int> {kThroneVerse});
    ASSERT_EQ(provider->tagsOf(2, 255).size(), 1);
    EXPECT_EQ(provider->tagsOf(2, 255).front().toMap().value(u"type"_s), u"c"_s);
    settle();
    EXPECT_EQ(changes.count(), 1) << "the store's answer is what was shown: nothing redrawn";
    EXPECT_EQ(stored(id), QList<int> {kThroneVerse});

    // A change that would alter nothing, or that names an unknown folder, is turned down with
    // false straight away.
    EXPECT_FALSE(provider->setVerseInFolder(2, 255, id, true, 1)) << "already there";
    EXPECT_FALSE(provider->setVerseInFolder(2, 255, u"no such folder"_s, true, 1));
    ASSERT_TRUE(provider->setVerseInFolder(3, 18, id, true, BookmarkItem::pageView));
    // The mode is kept per verse: this one was added from the page view, the other from a verse
    // list.
    EXPECT_EQ(provider->modeOf(id, SuraAyah(3, 18).toId()), int(BookmarkItem::pageView));
    ASSERT_TRUE(provider->removeVerse(id, kThroneVerse));
    EXPECT_TRUE(provider->tagsOf(2, 255).isEmpty());
    EXPECT_FALSE(provider->removeVerse(id, kThroneVerse));
    settle();
    EXPECT_EQ(stored(id), QList<int> {SuraAyah(3, 18).toId()});
    // A fresh provider has nothing but the file to go by, so the next line proves that both the
    // addition and the removal were written.
    restart();
    EXPECT_EQ(provider->verseIdsOf(id), QList<int> {SuraAyah(3, 18).toId()});
}

TEST_F(LibraryState, APinReplacementIsStoredAtOnceAndUndoneByWritingBack)
{
    // A pin holds one verse. This one starts at 2:255 with the mode verseList, which the undo has
    // to bring back as well.
    const QString pin = make(BookmarkFolder::kPin, u"Where I am"_s, 2, 255);
    QSignalSpy replaced(provider.get(), &BookmarkProvider::pinReplaced);
    // Ticking the verse the pin already holds replaces nothing, and says nothing.
    EXPECT_FALSE(provider->setVerseInFolder(2, 255, pin, true, 1));
    EXPECT_EQ(replaced.count(), 0);

    ASSERT_TRUE(provider->setVerseInFolder(3, 1, pin, true, BookmarkItem::pageView));
    ASSERT_EQ(replaced.count(), 1);
    EXPECT_EQ(provider->verseIdsOf(pin), QList<int> {SuraAyah(3, 1).toId()});
    // The signal's first argument is the token that names this replacement. Taking the entry out
    // also empties the spy, so the next replacement counts as 1 again.
    provider->undoPinReplace(replaced.takeFirst().front().toInt());
    EXPECT_EQ(provider->verseIdsOf(pin), QList<int> {kThroneVerse});
    settle();
    EXPECT_EQ(stored(pin), QList<int> {kThroneVerse}) << "the undo is stored too";
    EXPECT_EQ(provider->modeOf(pin, kThroneVerse), int(BookmarkItem::verseList)) << "the old verse as it was";

    // The reader quits while the undo is still on offer: the new verse is kept.
    ASSERT_TRUE(provider->setVerseInFolder(4, 1, pin, true, 1));
    ASSERT_EQ(replaced.count(), 1);
    // Copied before the restart. The provider that issued the token is gone by the time it is
    // used.
    const int token = replaced.front().front().toInt();
    restart();
    EXPECT_EQ(provider->verseIdsOf(pin), QList<int> {SuraAyah(4, 1).toId()});
    provider->undoPinReplace(token);
    EXPECT_EQ(provider->verseIdsOf(pin), QList<int> {SuraAyah(4, 1).toId()}) << "an undo of another run does nothing";
}

TEST_F(LibraryState, ARefusedChangeNeverShows)
{
    const QString id = make(BookmarkFolder::kCollection, u"Notes"_s);
    // True means that the change was accepted for storing, not that it is done: the old title
    // stays until the worker answers. The spaces around the name are trimmed on the way, which is
    // why a name of spaces alone is refused.
    ASSERT_TRUE(provider->updateFolder(id, u"  Study  "_s, 5));
    EXPECT_EQ(provider->folder(id)->title, u"Notes"_s) << "a copy is edited; the folder shows as stored";
    settle();
    EXPECT_EQ(provider->folder(id)->title, u"Study"_s);
    EXPECT_EQ(provider->folder(id)->color, 5);
    EXPECT_FALSE(provider->updateFolder(id, u"   "_s, 1)) << "a blank name";

    // Another process removed the folder: the store refuses the rename, the reader is
    // told, and the library shows what the file holds.
    BookmarkRepository(profile.stores()).deleteBookmarkFolder(*provider->folder(id));
    QSignalSpy notices(provider.get(), &BookmarkProvider::notice);
    // The provider still knows the folder and accepts the call; the refusal comes later, from the
    // store. One notice follows and the folder disappears from the state.
    ASSERT_TRUE(provider->updateFolder(id, u"Renamed"_s, 0));
    settle();
    EXPECT_EQ(notices.count(), 1);
    EXPECT_FALSE(provider->folder(id).has_value());

    // "Last Read" keeps its name and cannot be deleted.
    const QString lastRead = provider->getLastReadFolder()->id;
    EXPECT_FALSE(provider->updateFolder(lastRead, u"Mine"_s, 0));
    // The call gives no result to check, so the proof is that the folder is still there after the
    // worker has had its turn.
    provider->deleteFolder(lastRead);
    settle();
    EXPECT_TRUE(provider->folder(lastRead).has_value());
}

TEST_F(LibraryState, LeavingAVerseListRecordsItAsLastRead)
{
    provider->recordLastRead(2, 255);
    // There is no sura 0, so this must leave the list alone: 2:255 stays the only verse, although
    // it was recorded first.
    provider->recordLastRead(0, 1);
    settle();
    const std::optional<BookmarkFolder> lastRead = provider->getLastReadFolder();
    ASSERT_TRUE(lastRead.has_value());
    EXPECT_EQ(provider->verseIdsOf(lastRead->id), QList<int> {kThroneVerse});
    EXPECT_EQ(provider->tagsOf(2, 255).front().toMap().value(u"type"_s), u"l"_s);
}

TEST_F(LibraryState, ADamagedLibraryIsSaidOnce)
{
    // Both are shut down first, so that nothing has the database open while it is overwritten.
    provider.reset();
    worker.reset();
    const QString path = QDir(profile.paths().dirDatabases()).filePath(u"bookmarks.db"_s);
    // Leftover journal files could put earlier content back over the damaged file, so they go too.
    QFile::remove(path + u"-wal"_s);
    QFile::remove(path + u"-shm"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An SQLite file starts with a fixed text header. These bytes do not match it, so the file
    // cannot be opened as a database.
    file.write(QByteArray(8192, '\x01'));
    file.close();
    start();
    EXPECT_FALSE(provider->recoveryNotice().isEmpty());
    EXPECT_EQ(provider->folderCount(), 1) << "a new library, with its Last Read list";
    provider->dismissRecoveryNotice();
    EXPECT_TRUE(provider->recoveryNotice().isEmpty());
}

TEST_F(LibraryState, ABackupIsRefusedWholeOrMerged)
{
    const QString id = make(BookmarkFolder::kCollection, u"Mine"_s, 1, 1);
    const QList<BookmarkFolder> before = provider->folders();
    QSignalSpy finished(provider.get(), &BookmarkProvider::backupFinished);

    const QString hostile = profile.filePath(u"hostile.json"_s);
    QFile file(hostile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The second item names a folder that the file does not contain, while the first names one
    // that it does. Importing what fits would leave traces, and the comparison with the earlier
    // folders would show them.
    file.write(R"({"format": "quran-reader-library", "version": 1,
                 "folders": [{"id": "x", "title": "<script>alert(1)</script>", "type": "c"}],
                 "items": [{"id": 1, "folderId": "x"}, {"id": 2, "folderId": "elsewhere"}]})");
    file.close();
    provider->importFrom(QUrl::fromLocalFile(hostile));
    // Import and export report back through the same signal, so each step waits for the next
    // count. The first argument tells whether it succeeded.
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    EXPECT_FALSE(finished.front().at(0).toBool());
    settle();
    EXPECT_EQ(provider->folders(), before) << "the library as it was";

    const QString exported = profile.filePath(u"library.json"_s);
    provider->exportTo(QUrl::fromLocalFile(exported));
    ASSERT_TRUE(waitFor([&] { return finished.count() == 2; }));
    EXPECT_TRUE(finished.at(1).at(0).toBool());
    EXPECT_TRUE(BookmarkBackup::readFile(exported, 0).ok());

    // Into a library that has lost the verse: it comes back, and nothing is doubled.
    ASSERT_TRUE(provider->removeVerse(id, 1));
    // The folder still exists and lacks just the verse. Afterwards it holds id 1 once, and the
    // count stays at two: this folder and the Last Read list.
    provider->importFrom(QUrl::fromLocalFile(exported));
    ASSERT_TRUE(waitFor([&] { return finished.count() == 3; }));
    EXPECT_TRUE(finished.at(2).at(0).toBool());
    EXPECT_EQ(provider->verseIdsOf(id), QList<int> {1});
    EXPECT_EQ(provider->folderCount(), 2);
}
