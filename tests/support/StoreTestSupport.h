#pragma once

#include "repository/db/SqliteDatabase.h"
#include "support/BuiltAssets.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

// Collects what the database category logs while it is alive, and the repairs of the
// content stores (warnings of the content category) with the thread that made them.
class DbLogCapture
{
public:
    struct Repair {
        QString message;
        QThread *thread = nullptr;
    };

    DbLogCapture()
    {
        QMutexLocker lock(&mutex());
        lines().clear();
        repairLog().clear();
        lock.unlock();
        m_previous = qInstallMessageHandler(&DbLogCapture::handle);
    }
    ~DbLogCapture() { qInstallMessageHandler(m_previous); }

    DbLogCapture(const DbLogCapture &) = delete;
    DbLogCapture &operator=(const DbLogCapture &) = delete;

    [[nodiscard]] static QStringList captured()
    {
        QMutexLocker lock(&mutex());
        return lines();
    }

    // The files moved aside, one line each ("quran.db is damaged (...); moved aside as ...").
    [[nodiscard]] static QList<Repair> repairs()
    {
        QMutexLocker lock(&mutex());
        return repairLog();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (!context.category)
            return;
        QMutexLocker lock(&mutex());
        if (qstrcmp(context.category, "quran.db") == 0)
            lines().append(message);
        else if (qstrcmp(context.category, "quran.content") == 0 && type == QtWarningMsg
                 && message.contains(QLatin1String("moved aside")))
            repairLog().append({message, QThread::currentThread()});
    }
    static QStringList &lines()
    {
        static QStringList list;
        return list;
    }
    static QList<Repair> &repairLog()
    {
        static QList<Repair> list;
        return list;
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }

    QtMessageHandler m_previous = nullptr;
};

// An assets folder of a test's own, for stores made with its path.
class TempAssets
{
public:
    TempAssets() = default;

    TempAssets(const TempAssets &) = delete;
    TempAssets &operator=(const TempAssets &) = delete;

    [[nodiscard]] QString path() const { return m_dir.path(); }
    [[nodiscard]] QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// A small text database of the shipped shape: "verses"(sura, ayah, text) with rowid =
// verse id, holding 1:1..1:7 and 2:1..2:5, every text prefixed with marker.
inline void writeVersesDatabase(const QString &path, int userVersion, const QString &marker)
{
    QFile::remove(path);
    auto db = SqliteDatabase::open(path, QString());
    db->execute(QStringLiteral("BEGIN; CREATE VIRTUAL TABLE verses USING fts4(sura, ayah, text)"));
    SqliteStatement insert
        = db->prepare(QStringLiteral("INSERT INTO verses(rowid, sura, ayah, text) VALUES (?,?,?,?)"));
    int id = 0;
    for (const auto &[sura, count] : {std::pair {1, 7}, std::pair {2, 5}}) {
        for (int ayah = 1; ayah <= count; ++ayah) {
            insert.bind(1, ++id).bind(2, sura).bind(3, ayah);
            insert.bind(4, QStringLiteral("%1 verse %2 %3").arg(marker).arg(sura).arg(ayah));
            (void)insert.step();
            insert.reset();
        }
    }
    db->setUserVersion(userVersion);
    db->execute(QStringLiteral("COMMIT"));
}

// Ways a store's file is damaged, done to the file on disk as a failing disk or a stray
// writer would. SQLite keeps the pages it has read while the file's change counter (bytes
// 24-27 of the header) stays the same; advanceCounter moves it on, so that a connection
// already open reads the damaged page from disk as it would once its cache had moved on.
inline void overwritePage(const QString &path, int page, bool advanceCounter = false)
{
    int pageSize = 0;
    {
        auto db = SqliteDatabase::open(path, QString());
        SqliteStatement size = db->prepare(QStringLiteral("PRAGMA page_size"));
        ASSERT_TRUE(size.step());
        pageSize = size.columnInt(0);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray garbage(pageSize, Qt::Uninitialized);
    QRandomGenerator noise(page);
    for (char &byte : garbage)
        byte = char(noise.bounded(256));
    ASSERT_TRUE(file.seek(qint64(page - 1) * pageSize));
    ASSERT_EQ(file.write(garbage), pageSize);
    if (advanceCounter) {
        ASSERT_TRUE(file.seek(24));
        QByteArray counter = file.read(4);
        counter[3] = char(counter[3] + 1);
        ASSERT_TRUE(file.seek(24));
        ASSERT_EQ(file.write(counter), 4);
    }
}

// The leaf page in the middle of the pages that hold table (a full-text table's shadow
// table such as "verses_segments"), found with SQLite's page statistics; 0 when this
// SQLite is built without them.
inline int middleLeafPage(const QString &path, const QString &table)
{
    auto db = SqliteDatabase::open(path, QString());
    QList<int> pages;
    try {
        SqliteStatement leaves = db->prepare(
            QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY pageno"));
        leaves.bind(1, table);
        while (leaves.step())
            pages.append(leaves.columnInt(0));
    } catch (const std::exception &) {
        return 0;
    }
    return pages.isEmpty() ? 0 : pages.at(pages.size() / 2);
}

// Cuts every block of the full-text index short, through SQLite: the pages stay sound (a
// quick_check passes), but a search that reads the index finds it malformed.
inline void truncateIndexBlocks(const QString &path)
{
    SqliteDatabase::open(path, QString())
        ->execute(QStringLiteral("UPDATE verses_segments SET block = substr(block, 1, 3)"));
}

// Skips the test when the asset builder has not produced the asset.
#define REQUIRE_ASSET(name)                                                                                            \
    do {                                                                                                               \
        if (!QFile::exists(builtAssetPath(QStringLiteral(name))))                                                      \
            GTEST_SKIP() << "asset " name " is not built";                                                             \
    } while (false)
