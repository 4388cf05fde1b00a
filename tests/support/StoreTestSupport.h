#pragma once

#include "repository/db/SqliteDatabase.h"
#include "support/BuiltAssets.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Collects what the database category logs while it is alive.
class DbLogCapture
{
public:
    DbLogCapture()
    {
        lines().clear();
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

private:
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && qstrcmp(context.category, "quran.db") == 0) {
            QMutexLocker lock(&mutex());
            lines().append(message);
        }
    }
    static QStringList &lines()
    {
        static QStringList list;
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

// Skips the test when the asset builder has not produced the asset.
#define REQUIRE_ASSET(name)                                                                                            \
    do {                                                                                                               \
        if (!QFile::exists(builtAssetPath(QStringLiteral(name))))                                                      \
            GTEST_SKIP() << "asset " name " is not built";                                                             \
    } while (false)
