#include "repository/content/BaseQuranDataRepository.h"

#include "platform/system/LogCategories.h"
#include "repository/db/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sqlite3.h>

#include <thread>

namespace {
// A file that is not a database at all fails already when its version is read; it is as
// damaged as one whose probe fails, and the asset can restore it just the same.
bool isDamagedFile(const DatabaseError &e)
{
    const int primary = e.code() & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void probe(SqliteDatabase &db, const QString &table)
{
    SqliteStatement count = db.prepare(QStringLiteral("select count(*) from ") + table);
    (void)count.step();
}
} // namespace

QString BaseQuranDataRepository::assetPath() const
{
    return environment().assetPath(databaseName());
}

std::unique_ptr<SqliteDatabase> BaseQuranDataRepository::initDatabase()
{
    const QString path = databasePath();
    qCInfo(lcDb).noquote() << path;
    const bool exists = QFileInfo::exists(path);
    qCInfo(lcDb).noquote() << QStringLiteral("Does %1 exist: %2").arg(databaseName(), exists ? u"true" : u"false");

    std::unique_ptr<SqliteDatabase> db;
    try {
        if (exists) {
            db = getDBFromPath(path);
        } else {
            qCInfo(lcDb).noquote() << "[db_update]Creating new copy from asset";
            copyDataBaseFromAsset(path);
            db = getDBFromPath(path, {}, 1);
        }

        int stored = 0;
        try {
            stored = db->userVersion();
        } catch (const DatabaseError &e) {
            if (!isDamagedFile(e))
                throw;
            qCInfo(lcDb).noquote() << "[db_update]Corrupted file, should copy again";
            return recopy(std::move(db), path);
        }
        qCInfo(lcDb).noquote() << QStringLiteral("[db_update]Version compare %1 %2").arg(stored).arg(version());

        if (stored == 0) {
            db->setUserVersion(1);
            stored = 1;
        }
        if (stored >= 1) {
            qCInfo(lcDb).noquote() << "[db_update]Opening existing database";
            try {
                probe(*db, table());
            } catch (const DatabaseError &) {
                qCInfo(lcDb).noquote() << "[db_update]Corrupted file, should copy again";
                return recopy(std::move(db), path);
            }
            return db;
        }

        qCInfo(lcDb).noquote() << "[db_update]Creating new copy from asset as version low";
        db.reset();
        copyDataBaseFromAsset(path);
        return getDBFromPath(path, {}, 1);
    } catch (const DatabaseError &e) {
        // The next start finds the file missing and copies it afresh.
        qCWarning(lcDb).noquote() << e.message();
        setOpenError(e.message());
        deleteCorruptDatabase(path);
        return db;
    }
}

std::unique_ptr<SqliteDatabase> BaseQuranDataRepository::recopy(std::unique_ptr<SqliteDatabase> db, const QString &path)
{
    db.reset();
    deleteCorruptDatabase(path);
    copyDataBaseFromAsset(path);
    return getDBFromPath(path, {}, 1);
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

void BaseQuranDataRepository::deleteCorruptDatabase(const QString &path)
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm"}) {
        const QString file = path + QLatin1String(suffix);
        if (QFile::exists(file))
            QFile::remove(file);
    }
}
