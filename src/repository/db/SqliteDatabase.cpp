#include "repository/db/SqliteDatabase.h"

#include "repository/db/DatabaseError.h"

#include <sqlite3.h>

SqliteDatabase::SqliteDatabase(sqlite3 *db, const QString &path)
    : m_db(db)
    , m_path(path)
{ }

SqliteDatabase::~SqliteDatabase()
{
    // v2 defers the close until statements still alive are finalised instead of failing.
    sqlite3_close_v2(m_db);
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::open(const QString &path, const QString &key)
{
    // A connection is only ever used by one thread at a time (the database worker), so
    // SQLite's lock around every call is pure cost.
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite hands back a connection even when the open fails; it only carries the message.
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw DatabaseError(rc, message);
    }
    sqlite3_extended_result_codes(db, 1);

    std::unique_ptr<SqliteDatabase> database(new SqliteDatabase(db, path));
    if (!key.isEmpty())
        database->execute(keyStatement(key));
    return database;
}

QString SqliteDatabase::keyStatement(const QString &key)
{
    QString quoted = key;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QStringLiteral("PRAGMA key = '%1'").arg(quoted);
}

QString SqliteDatabase::integerList(const QList<int> &values)
{
    QString list;
    list.reserve(values.size() * 6);
    for (const int value : values) {
        if (!list.isEmpty())
            list += QLatin1Char(',');
        list += QString::number(value);
    }
    return list;
}

SqliteStatement SqliteDatabase::prepare(const QString &sql)
{
    return SqliteStatement(m_db, sql);
}

void SqliteDatabase::execute(const QString &sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(m_db));
        sqlite3_free(error);
        throw DatabaseError(rc, message);
    }
}

int SqliteDatabase::userVersion()
{
    SqliteStatement statement = prepare(QStringLiteral("PRAGMA user_version"));
    return statement.step() ? statement.columnInt(0) : 0;
}

void SqliteDatabase::setUserVersion(int version)
{
    execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
}
