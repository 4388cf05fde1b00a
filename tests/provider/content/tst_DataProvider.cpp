/*
 * Reads the shipped databases through the content state in a temporary profile and checks which
 * stores it picks, in what order and with what verses. Each test sets up preferences or files
 * first, then builds a provider and waits until it has loaded. Reads return futures that finish
 * through the database worker, so tests keep the event loop turning while they wait. The later
 * tests change the script or the glosses on a running provider, and the last ones make a store
 * missing or damaged.
 */
#include "platform/prefs/PreferenceStore.h"
#include "provider/content/DataProvider.h"
#include "provider/content/TranslationCatalogue.h"
#include "repository/db/DbWorker.h"
#include "support/BuiltAssets.h"
#include "support/BuiltTables.h"
#include "support/StoreTestSupport.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"
#include "util/quran/QuranData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
// The provider is a local of each test, so it is destroyed before the preferences, worker and
// layout whose addresses it holds.
class DataProviderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(builtAssetPath(QStringLiteral("quran.db"))))
            GTEST_SKIP() << "shipped databases are not built";
    }

    // Preferences and files that should affect the first load must be in place before this call.
    std::unique_ptr<DataProvider> makeProvider()
    {
        auto provider = std::make_unique<DataProvider>(&prefs, &worker, profile.stores(), &layout);
        waitLoaded(*provider);
        return provider;
    }
    static void waitLoaded(DataProvider &provider)
    {
        // The state becomes loaded through events on this thread, so a plain sleep would never see
        // it. Each turn waits at most 20 ms, and the whole wait gives up after 20 seconds.
        QDeadlineTimer deadline(20000);
        while (!provider.loaded() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(provider.loaded());
    }
    // Puts a downloadable translation into the profile as if it had been downloaded.
    bool installDownloaded(const Translations &entry)
    {
        // The host stores translations by id, while the profile names them as the entry does. The
        // copy returns false if the source is not built or the target already exists.
        const QString source
            = QStringLiteral(QURAN_BUILD_ASSETS_DIR "/../../filehost/v1/quran/static/translation-db/%1").arg(entry.id);
        return QFile::copy(source, entry.getFilePath(profile.paths().dirDatabases()));
    }

    TempProfile profile;
    QuranData layout {builtTables()};
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    DbWorker worker;
};
} // namespace

TEST_F(DataProviderTest, FirstStartReadsTheUthmaniTextWithTheDefaultTranslation)
{
    auto data = makeProvider();
    EXPECT_EQ(data->quranScript(), QuranScript::uthmani);
    EXPECT_EQ(data->catalogue().selectedTranslations(), QStringList {QStringLiteral("en_sahih")});
    EXPECT_EQ(data->translationDatabaseNames(), QStringList {QStringLiteral("en_sahih.db")});
    EXPECT_EQ(data->arabicDatabaseName(), QStringLiteral("quran.db"));
    EXPECT_EQ(data->wordDatabaseName(), QStringLiteral("words_en.db"));
    EXPECT_FALSE(prefs.contains(QStringLiteral("translations"))) << "nothing changed, nothing saved";
    // The catalogue copy is written in the background, so its file can be looked for only after
    // this.
    data->catalogue().waitForWrites();
    EXPECT_TRUE(QFile::exists(QDir(profile.path()).filePath(QStringLiteral("files/translation_listv2.json"))));

    const QList<Verse> fatiha = await(data->getArabicVerses(1));
    ASSERT_EQ(fatiha.size(), 7);
    const auto translations = await(data->getTransVerses(1));
    // One list for each selected translation, here one, with the 7 verses of the sura in it.
    ASSERT_EQ(translations.size(), 1);
    EXPECT_EQ(translations[0].size(), 7);
    EXPECT_EQ(await(data->getWordsBySura(1)).size(), 29);
}

// The entry without a file must go from the saved preference too, not just from the list in
// memory, or it would come back at the next start.
TEST_F(DataProviderTest, SelectedTranslationWithoutItsFileIsDroppedAndSaved)
{
    prefs.setStringList(QStringLiteral("translations"), {QStringLiteral("en_sahih"), QStringLiteral("x")});
    auto data = makeProvider();
    EXPECT_EQ(data->catalogue().selectedTranslations(), QStringList {QStringLiteral("en_sahih")});
    EXPECT_EQ(prefs.getStringList(QStringLiteral("translations")), QStringList {QStringLiteral("en_sahih")});
}

TEST_F(DataProviderTest, SelectionWithoutACatalogueEntryStillLoadsTheRest)
{
    // A file whose work the catalogue does not know: it has no title, so it gets no store.
    QFile orphan(QDir(profile.paths().dirDatabases()).filePath(QStringLiteral("orphan.db")));
    // Opening for writing is enough to create an empty file, which keeps the name in the
    // selection.
    ASSERT_TRUE(orphan.open(QIODevice::WriteOnly));
    orphan.close();
    prefs.setStringList(QStringLiteral("translations"), {QStringLiteral("orphan"), QStringLiteral("en_sahih")});
    auto data = makeProvider();
    // Both names stay selected, but only the one with a catalogue entry gets a database.
    EXPECT_EQ(data->catalogue().selectedTranslations().size(), 2);
    EXPECT_EQ(data->translationDatabaseNames(), QStringList {QStringLiteral("en_sahih.db")});
}

TEST_F(DataProviderTest, TranslationsComeInSelectionOrder)
{
    auto data = makeProvider();
    QList<Translations> extra;
    for (const Translations &entry : data->catalogue().translationList()) {
        // The copy is the last condition, so it runs only while fewer than two works are
        // installed. An entry whose file is not built is passed over and the next one is tried.
        if (entry.fileName != QStringLiteral("en_sahih") && extra.size() < 2 && installDownloaded(entry))
            extra.append(entry);
    }
    if (extra.size() < 2)
        GTEST_SKIP() << "no downloadable translations were built";
    // Ticked in the reverse of catalogue order, so the order checked below can only come from the
    // selection: the default first, then extra[1], then extra[0].
    data->catalogue().check(extra[1], true);
    data->catalogue().check(extra[0], true);
    const auto lists = await(data->getTransVerses(2));
    ASSERT_EQ(lists.size(), 3);
    EXPECT_EQ(lists[1].first().title, extra[1].name);
    EXPECT_EQ(lists[2].first().title, extra[0].name);
    for (const auto &list : lists)
        EXPECT_EQ(list.size(), 286);
    EXPECT_EQ(prefs.getStringList(QStringLiteral("translations"))->size(), 3);

    data->catalogue().filterData();
    // en_sahih was copied from the assets by the first read above.
    EXPECT_EQ(data->catalogue().downloadedTranslations().size(), 3);
}

// Page infos are indexed from zero, so madani[2] is page 3, which starts at 2:6. The two scripts
// have different page counts, 604 and 611, which shows that the layout changes together with the
// database.
TEST_F(DataProviderTest, PageInfosFollowTheScript)
{
    auto data = makeProvider();
    QSignalSpy changes(data.get(), &DataProvider::dataChanged);
    const auto madani = await(data->getAllSuraAyahPageInfo());
    ASSERT_EQ(madani.size(), 604);
    EXPECT_EQ(madani[2].start.toString(), QStringLiteral("2:6"));
    EXPECT_FALSE(madani[0].text.isEmpty());

    // The Uthmani half has been checked by now, so an installation without IndoPak skips only the
    // rest.
    if (!data->indoPakAvailable())
        GTEST_SKIP() << "the IndoPak script is not installed";
    data->changeQuranScriptDatabase(QuranScript::indopak);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(data->arabicDatabaseName(), QStringLiteral("quran_indo.db"));
    const auto naskh = await(data->getAllSuraAyahPageInfo());
    ASSERT_EQ(naskh.size(), 611);
    EXPECT_EQ(naskh[0].text, naskh[1].text) << "the cover page repeats 1:1";
    // The cover takes index 0 and the first sura index 1, so the second sura starts at index 2,
    // one place later than the count of suras suggests.
    EXPECT_EQ(naskh[2].start.toString(), QStringLiteral("2:1"));

    data->changeQuranScriptDatabase(QuranScript::uthmani);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(data->pageCount(), 604);
    EXPECT_EQ(data->arabicDatabaseName(), QStringLiteral("quran.db"));
}

// Setting the script it already has gives no signal, and setting the same glosses twice gives one,
// for the first call.
TEST_F(DataProviderTest, DataChangedFiresOnlyOnANewValue)
{
    auto data = makeProvider();
    QSignalSpy changes(data.get(), &DataProvider::dataChanged);
    data->changeQuranScriptDatabase(QuranScript::uthmani);
    EXPECT_EQ(changes.count(), 0);
    data->changeWBWDatabase(QStringLiteral("words_id.db"));
    data->changeWBWDatabase(QStringLiteral("words_id.db"));
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(DataProviderTest, ReadOnAMissingStoreFailsThatReadOnly)
{
    auto data = makeProvider();
    data->changeWBWDatabase(QStringLiteral("words_zz.db"));
    QFuture<QList<Word>> words = data->getWordsBySura(1);
    QDeadlineTimer deadline(10000);
    // Polling keeps this thread's events running while the worker answers.
    while (!words.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    bool failed = false;
    try {
        // Waiting on a finished future rethrows the exception stored in it. Any type is accepted,
        // since only the failure itself matters here.
        words.waitForFinished();
        (void)words.result();
    } catch (...) {
        failed = true;
    }
    EXPECT_TRUE(failed);
    // SQLite can create a missing file when it opens one. An empty database left here would look
    // like installed glosses later.
    EXPECT_FALSE(QFile::exists(QDir(profile.paths().dirDatabases()).filePath(QStringLiteral("words_zz.db"))));
    EXPECT_EQ(await(data->getArabicVerses(114)).size(), 6) << "other stores keep working";
}

// Damage met by a read is repaired by that read, on the database thread where the store
// lives, and the read is answered from the fresh copy: the view never sees it.
TEST_F(DataProviderTest, AStoreDamagedAfterItOpenedIsRepairedOnTheDatabaseThread)
{
    auto data = makeProvider();
    // This first read makes sure that the store is open, and its file in the profile, before the
    // page is overwritten.
    ASSERT_EQ(await(data->getArabicVerses(1)).size(), 7);
    overwritePage(QDir(profile.stores().databasesDir).filePath(QStringLiteral("quran.db")), 1);

    DbLogCapture log;
    const ReadingContent content = await(data->readSura(114));
    EXPECT_EQ(content.verses.size(), 6);
    EXPECT_TRUE(content.problems.isEmpty()) << content.problems.join(u'\n').toStdString();
    const QList<DbLogCapture::Repair> repairs = log.repairs();
    // Exactly one repair: the damage is met once, and the fresh copy is not repaired again.
    ASSERT_EQ(repairs.size(), 1);
    EXPECT_EQ(repairs.first().thread, worker.workerThread());
    EXPECT_TRUE(data->error().isEmpty());
}
