// The memorisation progress over a real library file on the database worker: a verse
// counts at once and is stored, a write the file refuses is taken back and said, changes
// made before the first read lands are kept, and a backup merged into the library shows.
#include "provider/memorisation/MemorisationProgress.h"

#include "platform/prefs/PreferenceStore.h"
#include "provider/library/BookmarkProvider.h"
#include "repository/db/DbWorker.h"
#include "repository/db/SqliteDatabase.h"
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
// Fixture that runs the progress over a bookmark file in a temporary profile, which outlives
// single workers and providers so a test can start them again on the same data.
class MemorisationState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        start();
        ASSERT_TRUE(waitFor([&] { return progress->loaded(); }));
    }

    // Without waiting for the first read.
    void start()
    {
        // The progress was given a raw pointer to the library, and both were given the worker, so
        // they go in that order before anything is built anew.
        progress.reset();
        library.reset();
        worker = std::make_unique<DbWorker>();
        library = std::make_unique<BookmarkProvider>(&prefs, worker.get(), profile.stores());
        progress = std::make_unique<MemorisationProgress>(library.get(), worker.get(), nullptr);
        // Each call moves the test's time on by one, so the first verse recorded is stamped
        // 1766000000001 and stored times can be compared exactly.
        progress->setClock([this] { return ++clock; });
    }
    void restart()
    {
        progress.reset();
        library.reset();
        // The old worker is destroyed here because start() only assigns over it, which would build
        // the new worker while the old one was still alive.
        worker.reset();
        start();
        ASSERT_TRUE(waitFor([&] { return progress->loaded(); }));
    }
    // Lets every job handed to the worker come back, and what they hand on.
    void settle()
    {
        // A marker job goes in behind those already handed over, and processEvents() then delivers
        // their results on this thread. Those results may queue further jobs, which the next round
        // waits for. A failed ASSERT leaves only this helper, not the test that called it.
        for (int round = 0; round < 3; ++round) {
            auto marker = worker->run([] { return true; });
            ASSERT_TRUE(waitFor([&] { return marker.isFinished(); }));
            QCoreApplication::processEvents();
        }
    }
    // Reads through a repository of its own instead of asking the progress, so it shows what was
    // really written. Call settle() first, or a write may still be on its way.
    [[nodiscard]] QList<MemorisedVerse> stored() const
    {
        return BookmarkRepository(profile.stores()).memorisedVerses();
    }
    // SQL on a connection of the test's own.
    void execute(const QString &sql) const
    {
        SqliteDatabase::open(QDir(profile.paths().dirDatabases()).filePath(u"bookmarks.db"_s), QString())->execute(sql);
    }

    // Declaration order matters: prefs needs the profile's path when it is built, and destruction
    // runs backwards, so the progress goes first, then the library, the worker and at last the
    // profile.
    TempProfile profile;
    PreferenceStore prefs {profile.filePath(u"preferences.json"_s)};
    std::unique_ptr<DbWorker> worker;
    std::unique_ptr<BookmarkProvider> library;
    std::unique_ptr<MemorisationProgress> progress;
    qint64 clock = 1766000000000;
};
} // namespace

TEST_F(MemorisationState, ARecordedVerseCountsAtOnceAndIsStored)
{
    EXPECT_EQ(progress->countOf(1), 0);
    QSignalSpy changes(progress.get(), &MemorisationProgress::revisionChanged);
    progress->record(2, 255);
    // Before the worker has written anything.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(progress->countOf(2), 1);
    // Sura 2 has 286 verses, so one of them gives 1/286.
    EXPECT_DOUBLE_EQ(progress->fractionOf(2), 1.0 / 286);
    EXPECT_TRUE(progress->isMemorised(2, 255));
    EXPECT_FALSE(progress->isMemorised(2, 254));
    EXPECT_EQ(progress->totalCount(), 1);
    settle();
    EXPECT_EQ(changes.count(), 1) << "the store took it: nothing to redraw";
    EXPECT_EQ(stored(), (QList<MemorisedVerse> {{2, 255, 1766000000001}}));

    // Again: the count stays, the time moves on.
    progress->record(2, 255);
    EXPECT_EQ(progress->countOf(2), 1);
    // The signal count stays at 1 because recording a known verse alters only its stored time,
    // here from ...001 to ...002.
    EXPECT_EQ(changes.count(), 1);
    // Addresses that name no verse change nothing.
    for (const auto &[sura, ayah] : {std::pair {1, 8}, {0, 1}, {115, 1}, {2, 0}, {-2, 3}})
        progress->record(sura, ayah);
    // Sura 1 has seven verses, so 1:8 is past its end; the others fail on a sura outside 1 to 114
    // or on ayah 0.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(progress->countOf(0), 0);
    EXPECT_EQ(progress->fractionOf(115), 0);
    EXPECT_FALSE(progress->isMemorised(1, 8));
    settle();
    EXPECT_EQ(stored(), (QList<MemorisedVerse> {{2, 255, 1766000000002}}));

    // A whole sura: the fraction reaches 1.
    for (int ayah = 1; ayah <= 7; ++ayah)
        progress->record(1, ayah);
    EXPECT_DOUBLE_EQ(progress->fractionOf(1), 1.0);
    EXPECT_EQ(progress->totalCount(), 8);
    progress->resetSura(1);
    EXPECT_EQ(progress->countOf(1), 0);
    EXPECT_FALSE(progress->isMemorised(1, 3));
    EXPECT_EQ(progress->countOf(2), 1) << "another sura keeps its verses";
    // No settle() comes between the reset and this record, so the delete and the insert must reach
    // the file in the order they were called. The restart then finds 1:4 alone in sura 1.
    progress->record(1, 4);
    settle();
    restart();
    EXPECT_EQ(progress->countOf(1), 1);
    EXPECT_TRUE(progress->isMemorised(1, 4));
    EXPECT_EQ(progress->countOf(2), 1);
    EXPECT_EQ(progress->totalCount(), 2);
}

TEST_F(MemorisationState, AWriteTheFileRefusesIsTakenBackAndSaid)
{
    // Stored before the triggers exist, so there is a row to fall back on. The delete trigger also
    // needs it, since SQLite fires such a trigger per row and an empty table would refuse nothing.
    progress->record(112, 1);
    settle();
    execute(u"CREATE TRIGGER refuse_insert BEFORE INSERT ON memorised BEGIN SELECT RAISE(ABORT, 'refused'); END;"
            "CREATE TRIGGER refuse_delete BEFORE DELETE ON memorised BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    QSignalSpy notices(progress.get(), &MemorisationProgress::notice);

    progress->record(112, 2);
    progress->record(112, 3);
    EXPECT_EQ(progress->countOf(112), 3) << "shown at once";
    settle();
    // One notice for each refused insert, while the count falls from 3 back to the single stored
    // verse.
    EXPECT_EQ(notices.count(), 2);
    EXPECT_FALSE(notices.front().front().toString().isEmpty());
    EXPECT_EQ(progress->countOf(112), 1) << "as the file holds it";
    EXPECT_FALSE(progress->isMemorised(112, 2));

    progress->resetSura(112);
    EXPECT_EQ(progress->countOf(112), 0);
    settle();
    EXPECT_EQ(notices.count(), 3);
    EXPECT_EQ(progress->countOf(112), 1);
    EXPECT_TRUE(progress->isMemorised(112, 1));
}

TEST_F(MemorisationState, ChangesMadeBeforeTheFirstReadAreKept)
{
    {
        // Writes the three verses straight to the file, so the progress built below can learn of
        // them only by its first read.
        BookmarkRepository repo(profile.stores());
        for (int ayah = 1; ayah <= 3; ++ayah)
            ASSERT_TRUE(repo.recordMemorised({103, ayah, 1}));
    }
    // The same teardown as restart(), but without its wait for loaded(), which would close the gap
    // this test is about.
    progress.reset();
    library.reset();
    worker.reset();
    start();
    progress->record(103, 3);
    progress->record(110, 1);
    EXPECT_FALSE(progress->loaded());
    settle();
    EXPECT_TRUE(progress->loaded());
    // Verse 103:3 is both in the file and among the early changes and must count once: three here,
    // plus 110:1, makes four.
    EXPECT_EQ(progress->countOf(103), 3);
    EXPECT_EQ(progress->countOf(110), 1);
    EXPECT_EQ(progress->totalCount(), 4);
}

TEST_F(MemorisationState, ABackupCarriesTheProgressAndAnImportShowsAtOnce)
{
    for (int ayah = 1; ayah <= 3; ++ayah)
        progress->record(103, ayah);
    settle();
    // This one spy hears both the export and the import, so the first result is at index 0 and the
    // second at index 1. The first argument tells success, the second carries the message.
    QSignalSpy finished(library.get(), &BookmarkProvider::backupFinished);
    const QString file = profile.filePath(u"library.json"_s);
    library->exportTo(QUrl::fromLocalFile(file));
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    ASSERT_TRUE(finished.front().at(0).toBool()) << finished.front().at(1).toString().toStdString();
    EXPECT_EQ(BookmarkBackup::readFile(file, 0).memorised, stored());

    // The reader starts the sura again, then brings the backup back with a verse of
    // another sura written in by hand.
    progress->resetSura(103);
    // The reset must be in the file before the import, or verses still stored there could pass for
    // ones the backup brought back.
    settle();
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::ReadWrite));
    QByteArray json = text.readAll();
    // Adds one real verse and one past the end of sura 2, both without a time. The search text
    // must match the exported spacing exactly, and the closing comma relies on the list already
    // holding entries.
    json.replace("\"memorised\": [", "\"memorised\": [{\"sura\": 2, \"ayah\": 255}, {\"sura\": 2, \"ayah\": 999}, ");
    // Writing starts over from the beginning without truncating, which works because the new text
    // is longer than the old and leaves no tail behind.
    text.seek(0);
    text.write(json);
    text.close();
    QSignalSpy changes(progress.get(), &MemorisationProgress::revisionChanged);
    library->importFrom(QUrl::fromLocalFile(file));
    ASSERT_TRUE(waitFor([&] { return finished.count() == 2; }));
    ASSERT_TRUE(finished.at(1).at(0).toBool()) << finished.at(1).at(1).toString().toStdString();
    // The end of the backup and the change in the progress are waited for separately, as the
    // second may come later.
    ASSERT_TRUE(waitFor([&] { return changes.count() > 0; }));
    EXPECT_EQ(progress->countOf(103), 3);
    EXPECT_EQ(progress->countOf(2), 1);
    // Three verses of sura 103 and 2:255; the entry for ayah 999 is dropped.
    EXPECT_EQ(progress->totalCount(), 4);
}
