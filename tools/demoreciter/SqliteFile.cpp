/*
 * Wraps SQLite's C calls so that handles are released by destructors and error codes become
 * exceptions. A Query is bound, stepped and read, then reset before it is bound again. It keeps a
 * reference to its SqliteFile for reporting errors, so the file must outlive it.
 */
#include "SqliteFile.h"

#include "GenerationError.h"

#include <QFile>

#include <sqlite3.h>

SqliteFile::SqliteFile(const QString &path, Mode mode)
    : m_path(path)
{
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr) != SQLITE_OK)
        fail(QStringLiteral("cannot open"));
}

SqliteFile::~SqliteFile()
{
    // sqlite3_close() refuses while statements are still open, so queries must be destroyed first;
    // declaring them after the file ensures that.
    sqlite3_close(m_db);
}

void SqliteFile::exec(const char *sql)
{
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QString::fromUtf8(sql));
}

void SqliteFile::fail(const QString &what) const
{
    // SQLite leaves the handle null only when it could not allocate one, so there is no message to
    // ask for.
    const QString detail = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
    throw GenerationError(QStringLiteral("%1: %2: %3").arg(m_path, what, detail));
}

SqliteFile::Query::Query(SqliteFile &file, const char *sql)
    : m_file(file)
{
    if (sqlite3_prepare_v2(file.m_db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
        file.fail(QString::fromUtf8(sql));
}

SqliteFile::Query::~Query()
{
    sqlite3_finalize(m_stmt);
}

// Parameters count from 1, while the columns of integer() and text() count from 0. Returning the
// query lets binds be chained.
SqliteFile::Query &SqliteFile::Query::bind(int index, std::int64_t value)
{
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK)
        m_file.fail(QStringLiteral("bind"));
    return *this;
}

SqliteFile::Query &SqliteFile::Query::bind(int index, const std::optional<QString> &text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the UTF-8 temporary
    // dies at the end of this statement.
    const int rc = text ? sqlite3_bind_text(m_stmt, index, text->toUtf8().constData(), -1, SQLITE_TRANSIENT)
                        : sqlite3_bind_null(m_stmt, index);
    if (rc != SQLITE_OK)
        m_file.fail(QStringLiteral("bind"));
    return *this;
}

bool SqliteFile::Query::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        m_file.fail(QString::fromUtf8(sqlite3_sql(m_stmt)));
    return false;
}

void SqliteFile::Query::reset()
{
    sqlite3_reset(m_stmt);
    // sqlite3_reset() alone keeps the old values bound.
    sqlite3_clear_bindings(m_stmt);
}

// NULL reads as 0, for example max() over an empty table.
std::int64_t SqliteFile::Query::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

std::optional<QString> SqliteFile::Query::text(int column) const
{
    // Tested before the text is fetched, so that NULL stays distinct from an empty string.
    if (sqlite3_column_type(m_stmt, column) == SQLITE_NULL)
        return std::nullopt;
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column)));
}
