/*
 * Exercises the thin layer over SQLite on temporary files: opening with a key, the user version,
 * how errors are reported, and the loader that logs which library is in use. Results are checked
 * from outside where possible, by opening the database again or reading the raw file, so that
 * state held in memory cannot hide a failed write.
 */
#include "platform/system/FileLogger.h"
#include "repository/db/DBLoadWindows.h"
#include "repository/db/DatabaseError.h"
#include "repository/db/SqliteDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

TEST(SqliteDatabase, OpenCreatesTheFileAndKeepsUserVersion)
{
    QTemporaryDir dir;
    // The inner scope ends the first connection, so the version read below comes from the file and
    // not from a handle still open.
    const QString path = dir.filePath(QStringLiteral("new.db"));
    {
        auto db = SqliteDatabase::open(path, QStringLiteral("3815"));
        EXPECT_EQ(db->userVersion(), 0);
        db->setUserVersion(7);
    }
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(SqliteDatabase::open(path, QStringLiteral("3815"))->userVersion(), 7);
}

TEST(SqliteDatabase, KeyIsQuotedSoItCannotRunSql)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keyed.db"));
    // The quote in the key would end the SQL string early if it were pasted in unescaped, and the
    // rest would run as a statement. An empty schema shows that it did not.
    auto db = SqliteDatabase::open(path, QStringLiteral("x'; CREATE TABLE injected(a); --"));
    SqliteStatement tables = db->prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    ASSERT_TRUE(tables.step());
    EXPECT_EQ(tables.columnInt(0), 0);
    // Plain SQLite ignores the key: the file stays an ordinary database.
    db->execute(QStringLiteral("CREATE TABLE t(a)"));
    // Creating a table forces the first page to disk. A plain database starts with this text and a
    // zero byte, 16 bytes in all, whereas an encrypted file would not show it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(16).startsWith("SQLite format 3"));
}

TEST(SqliteDatabase, ErrorsCarrySqliteMessageAndCode)
{
    QTemporaryDir dir;
    auto db = SqliteDatabase::open(dir.filePath(QStringLiteral("e.db")), QString());
    try {
        (void)db->prepare(QStringLiteral("SELECT * FROM missing_table"));
        FAIL();
    } catch (const DatabaseError &e) {
        // The low byte is the primary result code. Masking lets the check hold if SQLite reports
        // an extended code, which adds detail in the higher bits.
        EXPECT_EQ(e.code() & 0xff, SQLITE_ERROR);
        EXPECT_EQ(e.message(), QStringLiteral("no such table: missing_table"));
    }
    // SQLite creates a missing file but not missing directories, so this open has to fail.
    EXPECT_THROW(SqliteDatabase::open(dir.filePath(QStringLiteral("no/such/dir/x.db")), QString()), DatabaseError);
}

TEST(DBLoadWindows, WritesTheLibraryFileInUseAndItsVersionToTheLogItIsGiven)
{
    QTemporaryDir dir;
    FileLogger log(dir.path());
    const DBLoadWindows loader(&log);
    const QString path = loader.getDynamicLibPath();
    EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    loader.prepareLibrary();

    // The logger is still alive here, so the lines must already have reached the file and not be
    // waiting in a buffer.
    QFile file(log.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains(QStringLiteral("1. Injecting ") + path + u'\n')) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("3. loading sqlite ") + QString::fromLatin1(sqlite3_libversion())))
        << written.toStdString();
    // Without a log there is nothing to write to, and nothing fails.
    DBLoadWindows(nullptr).prepareLibrary();
}
