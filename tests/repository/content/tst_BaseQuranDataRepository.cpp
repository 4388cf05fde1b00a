#include "platform/system/FileLogger.h"
#include "repository/content/QuranRepository.h"
#include "repository/content/TranslationRepository.h"
#include "repository/db/DatabaseError.h"
#include "support/StoreTestSupport.h"
#include "support/TempProfile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {
const QString kName = QStringLiteral("quran.db");

int storedVersion(const QString &path)
{
    return SqliteDatabase::open(path, QString())->userVersion();
}

QString firstText(QuranRepository &repo)
{
    const QList<Verse> verses = repo.getVersesByIds({1});
    return verses.isEmpty() ? QString() : verses.first().text;
}

// The log lines that say which way the open went, in order.
QStringList decisions(const QStringList &log)
{
    QStringList out;
    for (const QString &line : log) {
        if (line.startsWith(QLatin1String("Does ")) || line.startsWith(QLatin1String("[db_update]"))
            || line == QLatin1String("Copy done!"))
            out.append(line);
    }
    return out;
}
} // namespace

TEST(BaseQuranDataRepository, FirstStartCopiesTheAssetStampsVersionOneAndProbes)
{
    TempProfile profile;
    TempAssets assets;
    writeVersesDatabase(assets.filePath(kName), 0, QStringLiteral("asset"));
    FileLogger fileLog(profile.path());
    StoreEnvironment stores = profile.stores(assets.path());
    stores.fileLog = &fileLog;

    DbLogCapture log;
    QuranRepository repo(stores, kName);
    ASSERT_NE(repo.database(), nullptr) << repo.openError().toStdString();

    EXPECT_EQ(decisions(log.captured()),
              (QStringList {
                  QStringLiteral("Does quran.db exist: false"),
                  QStringLiteral("[db_update]Creating new copy from asset"),
                  QStringLiteral("Copy done!"),
                  QStringLiteral("[db_update]Version compare 1 1"),
                  QStringLiteral("[db_update]Opening existing database"),
              }));
    EXPECT_EQ(firstText(repo), QStringLiteral("asset verse 1 1"));
    EXPECT_EQ(storedVersion(repo.databasePath()), 1);
    // The write went through a temporary name: only the database itself is left.
    EXPECT_EQ(QDir(repo.dirDBPath()).entryList(QDir::Files), QStringList {kName});
    EXPECT_EQ(repo.databasePath(), QDir(stores.databasesDir).filePath(kName));
    // Every open told the store's own file log which SQLite served it.
    QFile written(fileLog.filePath());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("1. Injecting "));
}

struct ExistingFileCase {
    const char *name;
    // Writes the file that is already in the databases directory.
    void (*prepare)(const QString &path);
    const char *expectedText;
    int expectedVersion;
    const char *expectedDecision; // the line that shows which way it went
};

void PrintTo(const ExistingFileCase &c, std::ostream *os)
{
    *os << c.name;
}

class ExistingFile : public ::testing::TestWithParam<ExistingFileCase>
{
};

TEST_P(ExistingFile, IsUsedOrRestoredFromTheAsset)
{
    const ExistingFileCase &c = GetParam();
    TempProfile profile;
    TempAssets assets;
    writeVersesDatabase(assets.filePath(kName), 0, QStringLiteral("asset"));
    QuranRepository repo(profile.stores(assets.path()), kName);
    QDir().mkpath(repo.dirDBPath());
    c.prepare(repo.databasePath());

    DbLogCapture log;
    ASSERT_NE(repo.database(), nullptr) << repo.openError().toStdString();

    const QStringList lines = decisions(log.captured());
    EXPECT_EQ(lines.value(0), QStringLiteral("Does quran.db exist: true"));
    EXPECT_TRUE(lines.contains(QString::fromLatin1(c.expectedDecision))) << lines.join(u'\n').toStdString();
    EXPECT_EQ(firstText(repo), QString::fromLatin1(c.expectedText));
    EXPECT_EQ(storedVersion(repo.databasePath()), c.expectedVersion);
}

INSTANTIATE_TEST_SUITE_P(
    Frame, ExistingFile,
    ::testing::Values(
        ExistingFileCase {"RandomBytes",
                          [](const QString &path) {
                              QFile f(path);
                              ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                              QByteArray noise(64 * 1024, '\0');
                              QRandomGenerator gen(42);
                              for (char &byte : noise)
                                  byte = char(gen.bounded(256));
                              f.write(noise);
                          },
                          "asset verse 1 1", 1, "[db_update]Corrupted file, should copy again"},
        ExistingFileCase {"WithoutTheTable",
                          [](const QString &path) { SqliteDatabase::open(path, QString())->setUserVersion(2); },
                          "asset verse 1 1", 1, "[db_update]Corrupted file, should copy again"},
        ExistingFileCase {"VersionZero",
                          [](const QString &path) { writeVersesDatabase(path, 0, QStringLiteral("kept")); },
                          "kept verse 1 1", 1, "[db_update]Version compare 0 1"},
        ExistingFileCase {"VersionFive",
                          [](const QString &path) { writeVersesDatabase(path, 5, QStringLiteral("kept")); },
                          "kept verse 1 1", 5, "[db_update]Opening existing database"},
        ExistingFileCase {"NegativeVersion",
                          [](const QString &path) { writeVersesDatabase(path, -2, QStringLiteral("old")); },
                          "asset verse 1 1", 1, "[db_update]Creating new copy from asset as version low"}),
    [](const ::testing::TestParamInfo<ExistingFileCase> &info) { return std::string(info.param.name); });

TEST(BaseQuranDataRepository, MissingAssetYieldsNoDatabaseAndLeavesNoFile)
{
    TempProfile profile;
    TempAssets assets; // empty: the translation is neither shipped nor downloaded
    Translations entry;
    entry.fileName = QStringLiteral("xx_notshipped");
    TranslationRepository repo(profile.stores(assets.path()), entry);

    EXPECT_EQ(repo.database(), nullptr);
    EXPECT_FALSE(repo.openError().isEmpty());
    EXPECT_TRUE(QDir(repo.dirDBPath()).entryList(QDir::Files).isEmpty());

    // Queries fail with an error the caller can show, and the failed open is not retried.
    try {
        (void)repo.getVerses(1);
        FAIL() << "a query on a store without database must fail";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("xx_notshipped.db"))) << e.what();
    }
    writeVersesDatabase(assets.filePath(QStringLiteral("xx_notshipped.db")), 1, QStringLiteral("late"));
    EXPECT_EQ(repo.database(), nullptr);
    // A new store tries again.
    TranslationRepository fresh(profile.stores(assets.path()), entry);
    EXPECT_NE(fresh.database(), nullptr);
}

TEST(BaseQuranDataRepository, DatabaseIsOpenedOnceAndRemembered)
{
    TempProfile profile;
    TempAssets assets;
    writeVersesDatabase(assets.filePath(kName), 1, QStringLiteral("asset"));
    QuranRepository repo(profile.stores(assets.path()), kName);

    DbLogCapture log;
    SqliteDatabase *first = repo.database();
    SqliteDatabase *second = repo.database();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(log.captured().filter(QStringLiteral("exist:")).size(), 1);
}
