/*
 * Wraps one prepared SQLite statement and owns its handle. A caller binds values, calls step()
 * until it returns false, and reads the columns of the current row between steps; reset() allows
 * another run. Result codes from preparing, binding and stepping that signal an error end in
 * fail(), which throws DatabaseError. Parameter indexes start at 1, column indexes at 0.
 */
#include "repository/db/SqliteStatement.h"

#include "repository/db/DatabaseError.h"

#include <sqlite3.h>

#include <utility>

SqliteStatement::SqliteStatement(sqlite3 *db, const QString &sql)
    : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        // The destructor does not run for an object whose constructor throws, so the handle is
        // settled here before fail().
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        fail(rc);
    }
}

SqliteStatement::~SqliteStatement()
{
    // Finalizing a null handle does nothing, so a moved-from statement can be destroyed normally.
    sqlite3_finalize(m_stmt);
}

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
    , m_stmt(std::exchange(other.m_stmt, nullptr))
{ }

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept
{
    // Without this check, a self-move would finalize the handle and then keep using it.
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_db = std::exchange(other.m_db, nullptr);
        m_stmt = std::exchange(other.m_stmt, nullptr);
    }
    return *this;
}

void SqliteStatement::fail(int rc) const
{
    // The connection's message is more precise than the code's generic text
    // ("malformed MATCH expression: [...]" rather than "SQL logic error").
    const char *message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
    throw DatabaseError(rc, QString::fromUtf8(message));
}

void SqliteStatement::check(int rc) const
{
    if (rc != SQLITE_OK)
        fail(rc);
}

SqliteStatement &SqliteStatement::bind(int index, int value)
{
    check(sqlite3_bind_int(m_stmt, index, value));
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, std::int64_t value)
{
    check(sqlite3_bind_int64(m_stmt, index, value));
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, double value)
{
    check(sqlite3_bind_double(m_stmt, index, value));
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once; utf8 is gone when this method returns,
    // long before step() reads the value.
    check(sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement &SqliteStatement::bindNull(int index)
{
    check(sqlite3_bind_null(m_stmt, index));
    return *this;
}

// True means a row is ready to read, false that the statement has finished; any other code, a busy
// database included, throws.
bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(rc);
}

// Bound values survive a reset, so a rerun needs to bind only what changes.
void SqliteStatement::reset()
{
    // The error of a failed step was already thrown by step(); reset only repeats it.
    sqlite3_reset(m_stmt);
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString SqliteStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

// Ignores case and returns the first match when names repeat, or -1 when none fits.
int SqliteStatement::columnIndex(const QString &name) const
{
    const int count = columnCount();
    for (int i = 0; i < count; ++i) {
        if (columnName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

int SqliteStatement::columnInt(int column) const
{
    // SQLite converts rather than fails: NULL reads as 0, so isNull() is needed to tell the two
    // apart.
    return sqlite3_column_int(m_stmt, column);
}

std::int64_t SqliteStatement::columnInt64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

QString SqliteStatement::columnText(int column) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    // SQL NULL gives a null QString, whereas an empty text gives an empty one.
    if (!text)
        return {};
    // The byte count is asked for after the text, since fetching the text may convert the value
    // and change its length.
    return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column));
}

QVariant SqliteStatement::columnValue(int column) const
{
    // The type belongs to the value in this row, not to the column, so one column can yield
    // different QVariant types from row to row.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qint64>(columnInt64(column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, column);
    case SQLITE_TEXT:
        return columnText(column);
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
        // QByteArray copies the bytes, which SQLite keeps valid only until the statement moves on.
        return QByteArray(data, sqlite3_column_bytes(m_stmt, column));
    }
    default:
        // SQL NULL ends here as an invalid QVariant.
        return {};
    }
}
