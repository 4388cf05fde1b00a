#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement. Parameters are 1-based as in SQLite; columns are 0-based.
// Every failure throws DatabaseError with SQLite's message.
class SqliteStatement
{
public:
    SqliteStatement(sqlite3 *db, const QString &sql);
    ~SqliteStatement();

    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    SqliteStatement &bind(int index, int value);
    SqliteStatement &bind(int index, std::int64_t value);
    SqliteStatement &bind(int index, double value);
    SqliteStatement &bind(int index, const QString &value);
    SqliteStatement &bindNull(int index);

    // Advances to the next row: true when there is one, false when the statement is done.
    bool step();
    // Makes the statement runnable again; the bindings are kept.
    void reset();

    [[nodiscard]] int columnCount() const;
    [[nodiscard]] QString columnName(int column) const;
    // -1 when the result has no column of that name.
    [[nodiscard]] int columnIndex(const QString &name) const;
    [[nodiscard]] bool isNull(int column) const;
    [[nodiscard]] int columnInt(int column) const;
    [[nodiscard]] std::int64_t columnInt64(int column) const;
    [[nodiscard]] QString columnText(int column) const;
    [[nodiscard]] QVariant columnValue(int column) const;

private:
    [[noreturn]] void fail(int rc) const;
    void check(int rc) const;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};
