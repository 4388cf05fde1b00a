#include "repository/content/BaseQuranDataRepository.h"

#include "platform/system/FileLogger.h"
#include "platform/system/LogCategories.h"
#include "repository/db/DatabaseError.h"
#include "repository/db/DatabaseFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sqlite3.h>

#include <thread>
#include <utility>

namespace {
// What is wrong with the open file, or nothing when it is sound. quick_check reads every
// page and checks the structure of every table and index, the full-text index's shadow
// tables included, which a row count of the main table never reads; it leaves out the
// slow cross-check of indexes against their tables. The probe then tells a sound database
// that is not this store's (no such table) from the store.
QString problemsOf(SqliteDatabase &db, const QString &table)
{
    SqliteStatement check = db.prepare(QStringLiteral("PRAGMA quick_check(3)"));
    QStringList problems;
    while (check.step()) {
        const QString line = check.columnText(0);
        if (line != QLatin1String("ok"))
            problems.append(line);
    }
    if (!problems.isEmpty())
        return problems.join(QLatin1String("; "));
    try {
        SqliteStatement probe = db.prepare(QStringLiteral("SELECT rowid FROM ") + table + QStringLiteral(" LIMIT 1"));
        (void)probe.step();
    } catch (const DatabaseError &e) {
        if ((e.code() & 0xff) != SQLITE_ERROR && !e.isDamage())
            throw;
        return e.message();
    }
    return {};
}
} // namespace

QString BaseQuranDataRepository::assetPath() const
{
    return environment().assetPath(databaseName());
}

bool BaseQuranDataRepository::isShipped() const
{
    return QFileInfo(assetPath()).isFile();
}

std::unique_ptr<SqliteDatabase> BaseQuranDataRepository::initDatabase()
{
    const QString path = databasePath();
    qCInfo(lcDb).noquote() << path;
    const DatabaseFile::Kind kind = DatabaseFile::kindOf(path);
    qCInfo(lcDb).noquote() << QStringLiteral("Does %1 exist: %2")
                                  .arg(databaseName(), kind != DatabaseFile::Kind::missing ? u"true" : u"false");

    try {
        bool copied = std::exchange(m_freshCopy, false);
        if (kind == DatabaseFile::Kind::other) {
            // SQLite cannot open a directory and would wait for ever on a named pipe, so
            // it is never given one.
            replaceDamaged(path, QStringLiteral("it is %1, not a database file").arg(DatabaseFile::describe(path)));
            copied = true;
        } else if (kind == DatabaseFile::Kind::missing) {
            qCInfo(lcDb).noquote() << "[db_update]Creating new copy from asset";
            copyDataBaseFromAsset(path);
            copied = true;
        }
        for (;;) {
            QString damage;
            if (auto db = openChecked(path, copied, damage))
                return db;
            if (copied || m_repaired) {
                throw DatabaseError(
                    SQLITE_CORRUPT,
                    QStringLiteral("%1 is damaged as copied from the assets: %2").arg(databaseName(), damage));
            }
            qCInfo(lcDb).noquote() << "[db_update]Corrupted file, should copy again";
            replaceDamaged(path, damage);
            copied = true;
        }
    } catch (const DatabaseError &e) {
        // Nothing is deleted here: a file in the way was moved aside, and one that could
        // not be opened for another reason is left as it is.
        qCWarning(lcDb).noquote() << e.message();
        setOpenError(e.message());
        return nullptr;
    }
}

std::unique_ptr<SqliteDatabase> BaseQuranDataRepository::openChecked(const QString &path, bool &copied, QString &damage)
{
    try {
        // A fresh copy is stamped with version 1 (the assets may carry 0).
        auto db = getDBFromPath(path, {}, copied ? std::optional<int>(1) : std::nullopt);
        int stored = db->userVersion();
        qCInfo(lcDb).noquote() << QStringLiteral("[db_update]Version compare %1 %2").arg(stored).arg(version());
        if (stored == 0) {
            db->setUserVersion(1);
            stored = 1;
        }
        if (stored < 0) {
            qCInfo(lcDb).noquote() << "[db_update]Creating new copy from asset as version low";
            db.reset();
            closeOtherConnections();
            copyDataBaseFromAsset(path);
            copied = true;
            return openChecked(path, copied, damage);
        }
        qCInfo(lcDb).noquote() << "[db_update]Opening existing database";
        damage = problemsOf(*db, table());
        return damage.isEmpty() ? std::move(db) : nullptr;
    } catch (const DatabaseError &e) {
        // A file that is not a database at all fails already as its version is read.
        if (!e.isDamage())
            throw;
        damage = e.message();
        return nullptr;
    }
}

bool BaseQuranDataRepository::repairDamage(const DatabaseError &damage)
{
    if (m_repaired)
        return false;
    closeDatabase();
    replaceDamaged(databasePath(), damage.message());
    m_freshCopy = true;
    return true;
}

void BaseQuranDataRepository::replaceDamaged(const QString &path, const QString &damage)
{
    m_repaired = true;
    // The file is renamed under every connection to it: none may stay on the old one.
    closeOtherConnections();
    const QString aside = DatabaseFile::moveAside(path, damage);
    logRepair(QStringLiteral("%1 is damaged (%2); moved aside as %3")
                  .arg(databaseName(), damage, QFileInfo(aside).fileName()));
    if (!isShipped())
        throw DatabaseError(SQLITE_CORRUPT,
                            QStringLiteral("%1 is damaged and must be downloaded again").arg(databaseName()));
    // The assets hold what the earlier copies held; only the last is kept to look at.
    DatabaseFile::removeEarlierCopies(path, aside);
    copyDataBaseFromAsset(path);
    logRepair(QStringLiteral("%1 restored from the assets").arg(databaseName()));
}

void BaseQuranDataRepository::logRepair(const QString &message) const
{
    qCWarning(lcContent).noquote() << message;
    if (environment().fileLog)
        environment().fileLog->println(message);
}

bool BaseQuranDataRepository::copyDataBaseFromAsset(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());

    const QString source = assetPath();
    QFile asset(source);
    if (!asset.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("Cannot read asset %1: %2").arg(source, asset.errorString()));
    const QByteArray bytes = asset.readAll();
    asset.close();

    // The UI never waits on this: it runs on the database worker, and the write itself goes
    // to its own thread so that a several-megabyte file is written in one go off any queue.
    QString error;
    std::thread writer([&] {
        qCInfo(lcDb).noquote() << "Writing" << bytes.size() << "bytes to" << path;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            error = file.errorString();
    });
    writer.join();
    if (!error.isEmpty())
        throw DatabaseError(QStringLiteral("Cannot write %1: %2").arg(path, error));

    qCInfo(lcDb).noquote() << "Copy done!";
    return true;
}
