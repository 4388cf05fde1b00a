#include "platform/system/FileLogger.h"
#include "repository/content/QuranRepository.h"
#include "repository/content/TranslationRepository.h"
#include "repository/db/DatabaseError.h"
#include "support/StoreTestSupport.h"
#include "support/TempProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <filesystem>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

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

// What the databases directory holds beside the store's own file: the entries moved aside.
QStringList movedAside(const BaseRepository &repo)
{
    return QDir(repo.dirDBPath())
        .entryList({repo.databaseName() + QStringLiteral(".damaged-*")}, QDir::AllEntries | QDir::System);
}

QString quickCheck(const QString &path)
{
    auto db = SqliteDatabase::open(path, QString());
    SqliteStatement check = db->prepare(QStringLiteral("PRAGMA quick_check"));
    return check.step() ? check.columnText(0) : QString();
}

// A copy of the shipped Arabic text in the profile, as an earlier start left it.
QString copyShippedText(const TempProfile &profile)
{
    const QString path = QDir(profile.stores().databasesDir).filePath(kName);
    QFile::copy(builtAssetPath(kName), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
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

namespace {
namespace fs = std::filesystem;

fs::file_type typeAt(const QString &path)
{
    std::error_code error;
    return fs::symlink_status(QFileInfo(path).filesystemFilePath(), error).type();
}

void makePipe(const QString &path)
{
#ifdef Q_OS_UNIX
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#else
    GTEST_SKIP() << "no named pipes in the file system here";
#endif
}

bool isSound(const QString &path)
{
    try {
        return quickCheck(path) == QLatin1String("ok");
    } catch (const DatabaseError &) {
        return false;
    }
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// What can stand where a store's file should be without being a regular file. SQLite
// cannot open a directory and would wait for ever on a named pipe; each is moved aside as
// it is (nothing in it is lost) and the asset is copied in its place.
struct NotAFileCase {
    const char *name;
    void (*make)(const QString &path);
    const char *description; // how the repair names it
    fs::file_type kept; // what the entry moved aside still is
};

void PrintTo(const NotAFileCase &c, std::ostream *os)
{
    *os << c.name;
}

class NotAFile : public ::testing::TestWithParam<NotAFileCase>
{
};

TEST_P(NotAFile, IsMovedAsideAndReplacedFromTheAsset)
{
    const NotAFileCase &c = GetParam();
    TempProfile profile;
    TempAssets assets;
    writeVersesDatabase(assets.filePath(kName), 1, QStringLiteral("asset"));
    FileLogger fileLog(profile.path());
    StoreEnvironment stores = profile.stores(assets.path());
    stores.fileLog = &fileLog;
    QuranRepository repo(stores, kName);
    c.make(repo.databasePath());
    if (::testing::Test::IsSkipped())
        return;

    DbLogCapture log;
    ASSERT_NE(repo.database(), nullptr) << repo.openError().toStdString();
    EXPECT_EQ(firstText(repo), QStringLiteral("asset verse 1 1"));
    EXPECT_EQ(typeAt(repo.databasePath()), fs::file_type::regular);

    const QStringList aside = movedAside(repo);
    ASSERT_EQ(aside.size(), 1) << aside.join(u' ').toStdString();
    const QString asidePath = QDir(repo.dirDBPath()).filePath(aside.first());
    EXPECT_EQ(typeAt(asidePath), c.kept);
    if (c.kept == fs::file_type::directory) {
        EXPECT_TRUE(QFile::exists(QDir(asidePath).filePath(QStringLiteral("notes.txt"))));
    }

    const QList<DbLogCapture::Repair> repairs = log.repairs();
    ASSERT_EQ(repairs.size(), 1);
    EXPECT_TRUE(repairs.first().message.contains(QLatin1String(c.description)))
        << repairs.first().message.toStdString();
    // The run's file log has it too.
    EXPECT_TRUE(contentOf(fileLog.filePath()).contains(aside.first().toUtf8()));
}

INSTANTIATE_TEST_SUITE_P(
    Path, NotAFile,
    ::testing::Values(
        NotAFileCase {"Directory",
                      [](const QString &path) {
                          ASSERT_TRUE(QDir().mkpath(path));
                          QFile notes(QDir(path).filePath(QStringLiteral("notes.txt")));
                          ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
                      },
                      "a directory", fs::file_type::directory},
        NotAFileCase {"LinkToNothing",
                      [](const QString &path) { fs::create_symlink("gone.db", QFileInfo(path).filesystemFilePath()); },
                      "a symbolic link to nothing", fs::file_type::symlink},
        NotAFileCase {"LinkToADirectory",
                      [](const QString &path) {
                          ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("-dir")));
                          fs::create_symlink(QFileInfo(path + QStringLiteral("-dir")).filesystemFilePath(),
                                             QFileInfo(path).filesystemFilePath());
                      },
                      "a symbolic link to a directory", fs::file_type::symlink},
        NotAFileCase {"NamedPipe", makePipe, "a named pipe", fs::file_type::fifo}),
    [](const ::testing::TestParamInfo<NotAFileCase> &info) { return std::string(info.param.name); });

// When what is in the way cannot be moved, the open fails at once and says why; it
// neither waits on a pipe nor deletes anything.
struct BlockedCase {
    const char *name;
    bool readOnlyDirectory; // else the name leaves no room for the suffix of a file moved aside
    bool pipe; // else a directory
};

void PrintTo(const BlockedCase &c, std::ostream *os)
{
    *os << c.name;
}

class CannotBeMovedAside : public ::testing::TestWithParam<BlockedCase>
{
};

TEST_P(CannotBeMovedAside, FailsTheOpenSayingWhatIsInTheWay)
{
    const BlockedCase &c = GetParam();
    TempProfile profile;
    TempAssets assets;
    const QString name = c.readOnlyDirectory ? kName : QString(240, u'q') + QStringLiteral(".db");
    writeVersesDatabase(assets.filePath(name), 1, QStringLiteral("asset"));
    QuranRepository repo(profile.stores(assets.path()), name);
    if (c.pipe)
        makePipe(repo.databasePath());
    else
        ASSERT_TRUE(QDir().mkpath(repo.databasePath()));
    if (::testing::Test::IsSkipped())
        return;

    const QString dir = repo.dirDBPath();
    const QFile::Permissions writable = QFile::permissions(dir);
    if (c.readOnlyDirectory) {
        ASSERT_TRUE(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(QDir(dir).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(dir, writable);
            GTEST_SKIP() << "this process may write to a read-only directory (it runs as root)";
        }
    }
    const bool opened = repo.database() != nullptr;
    QFile::setPermissions(dir, writable);

    EXPECT_FALSE(opened);
    const QString error = repo.openError();
    EXPECT_TRUE(error.contains(QLatin1String("could not be moved aside"))) << error.toStdString();
    EXPECT_TRUE(error.contains(c.pipe ? QLatin1String("a named pipe") : QLatin1String("a directory")))
        << error.toStdString();
    EXPECT_EQ(typeAt(repo.databasePath()), c.pipe ? fs::file_type::fifo : fs::file_type::directory);
}

INSTANTIATE_TEST_SUITE_P(Path, CannotBeMovedAside,
                         ::testing::Values(BlockedCase {"ReadOnlyDirectory", true, true},
                                           BlockedCase {"NameTooLongPipe", false, true},
                                           BlockedCase {"NameTooLongDirectory", false, false}),
                         [](const ::testing::TestParamInfo<BlockedCase> &info) {
                             return std::string(info.param.name);
                         });

// A page of the shipped text overwritten with garbage, on the real file. A row count of
// the full-text table reads only its text: an overwritten page of the index passes it,
// and only a search that reads that page would have found out. quick_check reads them
// all, so the store repairs itself as it opens.
struct DamagedPageCase {
    const char *name;
    const char *table;
    bool rowCountSeesIt;
};

void PrintTo(const DamagedPageCase &c, std::ostream *os)
{
    *os << c.name;
}

class DamagedPage : public ::testing::TestWithParam<DamagedPageCase>
{
};

TEST_P(DamagedPage, IsFoundAsTheStoreOpensAndRepaired)
{
    REQUIRE_ASSET("quran.db");
    const DamagedPageCase &c = GetParam();
    TempProfile profile;
    const QString path = copyShippedText(profile);
    const int page = middleLeafPage(path, QLatin1String(c.table));
    if (page == 0)
        GTEST_SKIP() << "this SQLite is built without page statistics (dbstat)";
    overwritePage(path, page);

    bool counted = true;
    try {
        auto db = SqliteDatabase::open(path, QString());
        SqliteStatement count = db->prepare(QStringLiteral("SELECT count(*) FROM verses"));
        (void)count.step();
    } catch (const DatabaseError &) {
        counted = false;
    }
    EXPECT_EQ(counted, !c.rowCountSeesIt);
    EXPECT_FALSE(isSound(path));

    DbLogCapture log;
    QuranRepository repo(profile.stores(), kName);
    ASSERT_NE(repo.database(), nullptr) << repo.openError().toStdString();
    EXPECT_EQ(log.repairs().size(), 1);
    EXPECT_EQ(movedAside(repo).size(), 1);
    EXPECT_TRUE(isSound(path));
    EXPECT_EQ(repo.getVersesBySurahAyahIdStartEnd(1, 6236).size(), 6236);
    EXPECT_EQ(repo.getSingleArabicWord(1, 1, 1), QStringLiteral("بِسۡمِ"));
}

INSTANTIATE_TEST_SUITE_P(Shipped, DamagedPage,
                         ::testing::Values(DamagedPageCase {"IndexPage", "verses_segments", false},
                                           DamagedPageCase {"TextPage", "verses_content", true}),
                         [](const ::testing::TestParamInfo<DamagedPageCase> &info) {
                             return std::string(info.param.name);
                         });

// Damage that comes after the store opened and checked its file, met by a read: the
// store repairs the file and the read is answered from the fresh copy.
struct QueryDamageCase {
    const char *name;
    void (*damage)(const QString &path);
    const char *met; // SQLite's words for it
};

void PrintTo(const QueryDamageCase &c, std::ostream *os)
{
    *os << c.name;
}

class DamageMetByARead : public ::testing::TestWithParam<QueryDamageCase>
{
};

TEST_P(DamageMetByARead, RepairsTheStoreAndReadsAgain)
{
    REQUIRE_ASSET("quran.db");
    const QueryDamageCase &c = GetParam();
    TempProfile profile;
    QuranRepository repo(profile.stores(), kName);
    ASSERT_NE(repo.database(), nullptr);
    ASSERT_EQ(repo.getVerses(1).size(), 7);
    if (middleLeafPage(repo.databasePath(), QStringLiteral("verses_content")) == 0)
        GTEST_SKIP() << "this SQLite is built without page statistics (dbstat)";
    c.damage(repo.databasePath());

    DbLogCapture log;
    EXPECT_EQ(repo.getVersesBySurahAyahIdStartEnd(1, 6236).size(), 6236);
    EXPECT_EQ(repo.getSingleArabicWord(1, 1, 1), QStringLiteral("بِسۡمِ"));
    const QList<DbLogCapture::Repair> repairs = log.repairs();
    ASSERT_EQ(repairs.size(), 1);
    EXPECT_TRUE(repairs.first().message.contains(QLatin1String(c.met))) << repairs.first().message.toStdString();
    EXPECT_EQ(movedAside(repo).size(), 1);
    EXPECT_TRUE(isSound(repo.databasePath()));
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, DamageMetByARead,
    ::testing::Values(QueryDamageCase {"TextPage",
                                       [](const QString &path) {
                                           overwritePage(path, middleLeafPage(path, QStringLiteral("verses_content")),
                                                         true);
                                       },
                                       "database disk image is malformed"},
                      QueryDamageCase {"IndexCutShort", truncateIndexBlocks, "database disk image is malformed"},
                      QueryDamageCase {"Header", [](const QString &path) { overwritePage(path, 1); },
                                       "file is not a database"}),
    [](const ::testing::TestParamInfo<QueryDamageCase> &info) { return std::string(info.param.name); });

// When the shipped copy is damaged too (in its index, where quick_check does not look),
// the read fails once the store has repaired its file once; it never loops.
TEST(BaseQuranDataRepository, DamageLeftAfterTheRepairIsTheReadsError)
{
    REQUIRE_ASSET("quran.db");
    TempProfile profile;
    TempAssets assets;
    ASSERT_TRUE(QFile::copy(builtAssetPath(kName), assets.filePath(kName)));
    QFile::setPermissions(assets.filePath(kName), QFile::ReadOwner | QFile::WriteOwner);
    truncateIndexBlocks(assets.filePath(kName));
    QuranRepository repo(profile.stores(assets.path()), kName);
    ASSERT_NE(repo.database(), nullptr) << repo.openError().toStdString();

    DbLogCapture log;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        try {
            (void)repo.getSingleArabicWord(1, 1, 1);
            ADD_FAILURE() << "a search of a damaged index must fail";
        } catch (const DatabaseError &e) {
            EXPECT_TRUE(e.isDamage());
            EXPECT_EQ(e.message(), QStringLiteral("database disk image is malformed"));
        }
    }
    EXPECT_EQ(log.repairs().size(), 1);
    EXPECT_EQ(repo.getVerses(1).size(), 7) << "what is sound still reads";
}

// Two stores on one file: the one that repairs it closes the other's connection, which
// opens the fresh copy on its next read. Left on the file moved aside, it would meet the
// damage there and move the good copy aside in turn.
TEST(BaseQuranDataRepository, ARepairLeavesNoOtherStoreOnTheOldFile)
{
    REQUIRE_ASSET("quran.db");
    TempProfile profile;
    const StoreEnvironment stores = profile.stores();
    QuranRepository first(stores, kName);
    QuranRepository second(stores, kName);
    ASSERT_EQ(first.getVerses(1).size(), 7);
    ASSERT_EQ(second.getVerses(1).size(), 7);
    overwritePage(first.databasePath(), 1);

    DbLogCapture log;
    EXPECT_EQ(first.getVerses(114).size(), 6);
    EXPECT_EQ(second.getVerses(114).size(), 6);
    EXPECT_EQ(log.repairs().size(), 1);
    EXPECT_EQ(movedAside(first).size(), 1);
}

// A store the assets do not hold (a downloaded translation) cannot be restored: its file
// is moved aside, kept byte for byte, and the error says to download it again.
struct NotShippedCase {
    const char *name;
    bool damagedAfterOpen;
};

void PrintTo(const NotShippedCase &c, std::ostream *os)
{
    *os << c.name;
}

class NotShipped : public ::testing::TestWithParam<NotShippedCase>
{
};

TEST_P(NotShipped, IsMovedAsideAndMustBeDownloadedAgain)
{
    TempProfile profile;
    TempAssets assets; // empty: the translation was downloaded
    Translations entry;
    entry.fileName = QStringLiteral("xx_downloaded");
    TranslationRepository repo(profile.stores(assets.path()), entry);
    writeVersesDatabase(repo.databasePath(), 1, QStringLiteral("downloaded"));

    QString error;
    QByteArray damaged;
    if (GetParam().damagedAfterOpen) {
        ASSERT_NE(repo.database(), nullptr);
        ASSERT_EQ(repo.getVerses(1).size(), 7);
        overwritePage(repo.databasePath(), 1);
        damaged = contentOf(repo.databasePath());
        try {
            (void)repo.getVerses(1);
            ADD_FAILURE() << "a damaged download cannot be read";
        } catch (const DatabaseError &e) {
            error = e.message();
        }
    } else {
        overwritePage(repo.databasePath(), 1);
        damaged = contentOf(repo.databasePath());
        EXPECT_EQ(repo.database(), nullptr);
        error = repo.openError();
    }

    EXPECT_TRUE(error.contains(QLatin1String("xx_downloaded.db is damaged and must be downloaded again")))
        << error.toStdString();
    EXPECT_EQ(typeAt(repo.databasePath()), fs::file_type::not_found);
    const QStringList aside = movedAside(repo);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(contentOf(QDir(repo.dirDBPath()).filePath(aside.first())), damaged);
}

INSTANTIATE_TEST_SUITE_P(Downloaded, NotShipped,
                         ::testing::Values(NotShippedCase {"AtOpen", false}, NotShippedCase {"AtARead", true}),
                         [](const ::testing::TestParamInfo<NotShippedCase> &info) {
                             return std::string(info.param.name);
                         });

// Copies moved aside by earlier repairs: the assets hold what those of a shipped store
// held, so its repair keeps only the copy it moves aside (and never a directory, which may
// hold what someone put there); those of a downloaded store are all kept.
struct EarlierCopiesCase {
    const char *name;
    bool shipped;
    bool earlierFileKept;
};

void PrintTo(const EarlierCopiesCase &c, std::ostream *os)
{
    *os << c.name;
}

class EarlierCopies : public ::testing::TestWithParam<EarlierCopiesCase>
{
};

TEST_P(EarlierCopies, AreKeptOnlyWhenTheAssetsCannotRestoreThem)
{
    const EarlierCopiesCase &c = GetParam();
    TempProfile profile;
    TempAssets assets;
    const QString name = QStringLiteral("xx_store.db");
    if (c.shipped)
        writeVersesDatabase(assets.filePath(name), 1, QStringLiteral("asset"));
    QuranRepository repo(profile.stores(assets.path()), name);
    const QDir dir(repo.dirDBPath());
    const QString earlierFile = name + QStringLiteral(".damaged-20000101-000000");
    const QString earlierDirectory = name + QStringLiteral(".damaged-20000101-000001");
    for (const QString &file : {earlierFile, earlierFile + QStringLiteral("-journal")}) {
        QFile earlier(dir.filePath(file));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(dir.mkpath(earlierDirectory));
    writeVersesDatabase(repo.databasePath(), 1, QStringLiteral("local"));
    overwritePage(repo.databasePath(), 1);

    EXPECT_EQ(repo.database() != nullptr, c.shipped) << repo.openError().toStdString();
    const QStringList aside = movedAside(repo);
    EXPECT_EQ(aside.size(), c.earlierFileKept ? 4 : 2) << aside.join(u' ').toStdString();
    EXPECT_EQ(aside.contains(earlierFile), c.earlierFileKept);
    EXPECT_TRUE(aside.contains(earlierDirectory));
}

INSTANTIATE_TEST_SUITE_P(Repair, EarlierCopies,
                         ::testing::Values(EarlierCopiesCase {"Shipped", true, false},
                                           EarlierCopiesCase {"Downloaded", false, true}),
                         [](const ::testing::TestParamInfo<EarlierCopiesCase> &info) {
                             return std::string(info.param.name);
                         });
