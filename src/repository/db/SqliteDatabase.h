#pragma once

#include "repository/db/SqliteStatement.h"

#include <QList>
#include <QString>

#include <memory>

struct sqlite3;

// An open SQLite connection, closed when the object goes away. Opening creates the file
// when it is missing and runs the key statement with the database key it is given, so a
// library built with encryption reads the shipped files and plain SQLite ignores it.
// Every failure throws DatabaseError with SQLite's message. A connection does no locking
// of its own: it must be used by one thread at a time.
class SqliteDatabase
{
public:
    ~SqliteDatabase();

    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    // Opens (creating when missing) and keys the file at path; an empty key runs no key
    // statement.
    [[nodiscard]] static std::unique_ptr<SqliteDatabase> open(const QString &path, const QString &key);

    [[nodiscard]] SqliteStatement prepare(const QString &sql);
    // Runs one or more statements that return nothing the caller needs.
    void execute(const QString &sql);

    [[nodiscard]] int userVersion();
    void setUserVersion(int version);

    [[nodiscard]] QString path() const { return m_path; }
    [[nodiscard]] sqlite3 *handle() const { return m_db; }

    // "1,2,3": numbers written into an IN list; they cannot carry SQL.
    [[nodiscard]] static QString integerList(const QList<int> &values);

    // The text of the key statement for key, with the key quoted as an SQL string.
    [[nodiscard]] static QString keyStatement(const QString &key);

private:
    SqliteDatabase(sqlite3 *db, const QString &path);

    sqlite3 *m_db;
    QString m_path;
};
