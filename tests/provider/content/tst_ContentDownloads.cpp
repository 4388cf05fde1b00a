// Translations and word-by-word glosses downloaded from the built content server on
// 127.0.0.1: only what arrives whole counts, a catalogue's names never leave the
// databases folder, deletion lets the store go first, and the chosen glosses fall back
// to English when their file is gone.
#include "provider/content/ContentDownloads.h"

#include "platform/download/DownloadManager.h"
#include "platform/download/DownloadTask.h"
#include "platform/prefs/PreferenceStore.h"
#include "provider/content/TranslationCatalogue.h"
#include "provider/settings/UserDataProvider.h"
#include "repository/db/DbWorker.h"
#include "support/BuiltAssets.h"
#include "support/PrintQString.h"
#include "support/ServerProcess.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// A test prepares the profile first, then calls start(), then works through state. Building the
// state is left out of SetUp so that a test can write a catalogue copy or a preference beforehand
// and have it read.
class ContentDownloadsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One translation file stands for the whole built host: if it is absent the test is
        // skipped rather than failed, since every download would miss its source.
        if (!QFile::exists(QStringLiteral(QURAN_FILEHOST_DIR "/v1/quran/static/translation-db/12")))
            GTEST_SKIP() << "the file host is not built";
        ASSERT_TRUE(server.start({u"--root"_s, QStringLiteral(QURAN_FILEHOST_DIR), u"--quiet"_s}));
    }

    // The state over the profile as it is now (a catalogue copy written first is read).
    void start()
    {
        // The catalogue has to be loaded and sorted by filterData() before the state is built over
        // it. Services receives plain pointers, so the fixture keeps ownership and must outlive
        // nothing but the state.
        catalogue = std::make_unique<TranslationCatalogue>(&prefs, profile.stores());
        catalogue->load();
        catalogue->filterData();
        userData = std::make_unique<UserDataProvider>(&prefs, profile.path());
        ContentDownloads::Services services;
        services.catalogue = catalogue.get();
        services.userData = userData.get();
        services.downloads = &downloads;
        services.worker = &worker;
        services.stores = profile.stores();
        services.fileHostUrl = server.base();
        state = std::make_unique<ContentDownloads>(services);
    }

    // Only builds the path. Callers pass the name with its extension and check for the file
    // themselves.
    [[nodiscard]] QString database(const QString &name) const
    {
        return QDir(profile.paths().dirDatabases()).filePath(name);
    }
    // Asks the catalogue's downloaded list, not the disk. The two can differ: a shipped
    // translation is listed before its file is in the databases folder, so tests check the file
    // separately where it matters.
    [[nodiscard]] bool downloaded(const QString &fileName) const
    {
        for (const Translations &t : catalogue->downloadedTranslations()) {
            if (t.fileName == fileName)
                return true;
        }
        return false;
    }
    // Waits for a download of the state's to end and the lists to be sorted again.
    bool finish(const QUrl &url)
    {
        // The guarded pointer turns null if the task is deleted while the event loop runs, and the
        // wait below then counts it as ended. A plain pointer would dangle there.
        QPointer<DownloadTask> task = state->taskFor(url);
        if (!task)
            return false;
        const bool ended = waitFor([&] { return !task || task->isFinished(); });
        // The unpacking and the sorting come back through the event loop.
        waitFor([] { return false; }, 300);
        // True means that the task ended, not that it succeeded: the missing works in the failure
        // test also pass through here with true. Callers must check the outcome themselves.
        return ended;
    }
    // Call this before start(), which reads the copy. The folder is created first because opening
    // a file for writing does not create its parents, and the file is flushed and closed when it
    // goes out of scope.
    void writeCatalogue(const QByteArray &json)
    {
        QDir().mkpath(profile.paths().dirFiles());
        QFile file(QDir(profile.paths().dirFiles()).filePath(u"translation_listv2.json"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

    // Members are destroyed in reverse order, so the state goes first, then the user data and the
    // catalogue, and only then the download manager, worker, preferences, profile and server that
    // they point to. Keep new members in that order.
    ServerProcess server;
    TempProfile profile;
    PreferenceStore prefs {profile.filePath(u"preferences.json"_s)};
    DbWorker worker;
    DownloadManager downloads;
    std::unique_ptr<TranslationCatalogue> catalogue;
    std::unique_ptr<UserDataProvider> userData;
    std::unique_ptr<ContentDownloads> state;
};

// An unknown file name gives a default entry, not a failure, so callers pass names that they know
// are in the catalogue.
Translations entryOf(const TranslationCatalogue &catalogue, const QString &fileName)
{
    for (const Translations &t : catalogue.translationList()) {
        if (t.fileName == fileName)
            return t;
    }
    return {};
}
} // namespace

// Takes one work stored as a plain database and one that comes as an archive through the same
// steps, then follows the plain one through selection and deletion.
TEST_F(ContentDownloadsTest, PlainAndZippedWorksArriveWhole)
{
    start();
    // Makes sure that the work is absent at first, so that its later presence can only come from
    // the download.
    ASSERT_FALSE(downloaded(u"tr_diyanet"_s));
    for (const QString &name : {u"tr_diyanet"_s, u"en_shakir"_s}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(state->downloadTranslation(name));
        ASSERT_TRUE(finish(state->translationUrl(entryOf(*catalogue, name))));
        EXPECT_TRUE(downloaded(name));
        EXPECT_TRUE(QFile::exists(database(name + u".db"_s)));
    }
    EXPECT_FALSE(QFile::exists(database(u"en_shakir.zip"_s))) << "the archive goes once unpacked";

    // Ticked, then deleted: out of the selection, the file gone, back among the available.
    state->check(u"tr_diyanet"_s, true);
    // Without this check the unticking tested below would also pass if the work had never been
    // ticked.
    ASSERT_TRUE(catalogue->selectedTranslations().contains(u"tr_diyanet"_s));
    QSignalSpy notices(state.get(), &ContentDownloads::notice);
    state->deleteTranslations(u"tr_diyanet"_s);
    // Checked without waiting: the selection changes inside the call, while the list and the file
    // follow through the event loop.
    EXPECT_FALSE(catalogue->selectedTranslations().contains(u"tr_diyanet"_s));
    ASSERT_TRUE(waitFor([&] { return !downloaded(u"tr_diyanet"_s); }));
    EXPECT_FALSE(QFile::exists(database(u"tr_diyanet.db"_s)));
    // A work whose file is already gone counts as deleted.
    state->deleteTranslations(u"tr_diyanet"_s);
    // A second deletion changes nothing that could be waited for, so a fixed pause gives a late
    // notice time to arrive before the count is read.
    waitFor([] { return false; }, 300);
    EXPECT_EQ(notices.count(), 0);
}

// Covers three ways to end without a work: a missing database, a missing archive and a cancelled
// task. Each must leave no file, no entry in the downloaded list and exactly one notice.
TEST_F(ContentDownloadsTest, AFailedOrCancelledDownloadLeavesNothingThatCounts)
{
    writeCatalogue(R"([
        {"Name": "Test - Missing", "fileName": "missing_work", "id": 999, "isZip": false},
        {"Name": "Test - Missing archive", "fileName": "missing_zip", "id": 998, "isZip": true},
        {"Name": "Turkish - Diyanet", "fileName": "tr_diyanet", "id": 9, "isZip": false}])");
    start();
    QSignalSpy notices(state.get(), &ContentDownloads::notice);
    for (const QString &name : {u"missing_work"_s, u"missing_zip"_s}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(state->downloadTranslation(name));
        ASSERT_TRUE(finish(state->translationUrl(entryOf(*catalogue, name))));
        EXPECT_FALSE(downloaded(name));
        EXPECT_FALSE(QFile::exists(database(name + u".db"_s)));
        // Both extensions are checked for both works, so a partial archive left behind would be
        // noticed as well as a partial database.
        EXPECT_FALSE(QFile::exists(database(name + u".zip"_s)));
    }
    EXPECT_EQ(notices.count(), 2) << "each failure is said";

    ASSERT_TRUE(state->downloadTranslation(u"tr_diyanet"_s));
    const QUrl url = state->translationUrl(entryOf(*catalogue, u"tr_diyanet"_s));
    ASSERT_NE(state->taskFor(url), nullptr);
    // The cancel comes straight after the start, with no wait between them, so the task is still
    // registered under its URL. The work itself exists on the host, so only the cancel can keep it
    // from arriving.
    state->taskFor(url)->cancel();
    waitFor([] { return false; }, 300);
    EXPECT_FALSE(downloaded(u"tr_diyanet"_s));
    EXPECT_FALSE(QFile::exists(database(u"tr_diyanet.db"_s)));
    // Two notices from the failures above plus one for the cancel.
    EXPECT_EQ(notices.count(), 3);
}

// Each bad entry has a single reason to be dropped. The first two carry the valid id 9, so only
// their names can exclude them; the third has a harmless name, so only its id of 0 can.
TEST_F(ContentDownloadsTest, CatalogueNamesStayInsideTheDatabasesFolder)
{
    // Joined to the databases folder, "../../evil" would point two levels above it, and
    // QDir::filePath returns an absolute name such as "/tmp/evil" unchanged.
    writeCatalogue(R"([
        {"Name": "Evil - Up", "fileName": "../../evil", "id": 9},
        {"Name": "Evil - Absolute", "fileName": "/tmp/evil", "id": 9},
        {"Name": "Evil - No id", "fileName": "no_id", "id": 0},
        {"Name": "Turkish - Diyanet", "fileName": "tr_diyanet", "id": 9}])");
    start();
    QStringList names;
    for (const Translations &t : catalogue->translationList())
        names.append(t.fileName);
    EXPECT_EQ(names, QStringList {u"tr_diyanet"_s});
    EXPECT_FALSE(state->downloadTranslation(u"../../evil"_s));
    // Ticking goes straight to the catalogue, so an unknown name must be refused there too and not
    // only by the download.
    catalogue->checkTranslation(u"../../evil"_s, true);
    EXPECT_FALSE(catalogue->selectedTranslations().contains(u"../../evil"_s));
}

TEST_F(ContentDownloadsTest, GlossesAreDownloadedChosenAndDeleted)
{
    start();
    QStringList downloadedLanguages;
    for (const WBWDB &entry : state->downloadedWBW())
        downloadedLanguages.append(entry.language);
    EXPECT_EQ(downloadedLanguages, QStringList {u"en"_s}) << "English is always there";
    // The skip comes after the English check, so that part still runs on a host without the Urdu
    // file.
    if (!QFile::exists(QStringLiteral(QURAN_FILEHOST_DIR "/v1/quran/static/wbw-db/words_ur.db")))
        GTEST_SKIP() << "the Urdu glosses are not built";

    ASSERT_TRUE(state->downloadAndListen(u"ur"_s));
    // The entry is put together by hand with its last field empty. It must give the same URL as
    // the download used, or finish() finds no task and returns false.
    ASSERT_TRUE(finish(state->wbwUrl({u"Urdu"_s, u"ur"_s, {}})));
    ASSERT_EQ(state->downloadedWBW().size(), 2);
    state->changeWBWDatabase(u"words_ur.db"_s);
    EXPECT_EQ(userData->currentWBWDB(), u"words_ur.db"_s);
    EXPECT_EQ(state->currentWBWName(), u"Urdu"_s);

    // The current glosses deleted: English first, then the file.
    state->deleteWBW(u"ur"_s);
    // Read right after the call: the choice has already moved to English while the file may still
    // be waiting for its removal.
    EXPECT_EQ(userData->currentWBWDB(), u"words_en.db"_s);
    ASSERT_TRUE(waitFor([&] { return state->downloadedWBW().size() == 1; }));
    EXPECT_FALSE(QFile::exists(database(u"words_ur.db"_s)));
    state->deleteWBW(u"en"_s);
    EXPECT_EQ(state->downloadedWBW().size(), 1) << "English stays";
}

// The preference is set before start() and names a file that a fresh profile does not have, so the
// fallback must happen while the state is being built.
TEST_F(ContentDownloadsTest, MissingChosenGlossesFallBackToEnglish)
{
    prefs.setString(u"CURRENT_WORDBYWORD"_s, u"words_ur.db"_s);
    start();
    EXPECT_EQ(userData->currentWBWDB(), u"words_en.db"_s);
    EXPECT_EQ(state->currentWBWName(), u"English"_s);
}

TEST_F(ContentDownloadsTest, ADamagedCatalogueCopyIsReplacedFromTheShippedOne)
{
    // The text stops inside a string, so it cannot be parsed as JSON.
    writeCatalogue("[{\"Name\": \"Half");
    start();
    EXPECT_GT(catalogue->translationList().size(), 10) << "the shipped catalogue, not an empty list";
    // The replacement copy is written in the background. Comparing before the writes are done
    // could read the old or a partial file.
    catalogue->waitForWrites();
    QFile copy(QDir(profile.paths().dirFiles()).filePath(u"translation_listv2.json"_s));
    QFile shipped(builtAssetPath(u"translation_listv2.json"_s));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), shipped.readAll());
}

TEST_F(ContentDownloadsTest, TheShippedTranslationIsThereBeforeItsFirstCopyAndIsNeverDeleted)
{
    if (!QFile::exists(builtAssetPath(u"en_sahih.db"_s)))
        GTEST_SKIP() << "the shipped translation is not built";
    start();
    ASSERT_FALSE(QFile::exists(database(u"en_sahih.db"_s))) << "a fresh profile";
    EXPECT_TRUE(downloaded(u"en_sahih"_s)) << "not offered for download";
    EXPECT_TRUE(catalogue->isShipped(u"en_sahih"_s));
    EXPECT_FALSE(catalogue->isShipped(u"tr_diyanet"_s));
    // The name must match exactly: a path that ends in a shipped name is not shipped.
    EXPECT_FALSE(catalogue->isShipped(u"../en_sahih"_s));

    state->deleteTranslations(u"en_sahih"_s);
    waitFor([] { return false; }, 200);
    // The deletion is refused as a whole, so the translation is not even unticked.
    EXPECT_TRUE(catalogue->selectedTranslations().contains(u"en_sahih"_s));
    EXPECT_TRUE(downloaded(u"en_sahih"_s));
}
