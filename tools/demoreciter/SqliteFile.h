#pragma once

#include <QString>

#include <cstdint>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// A thin owner of one SQLite connection, for the few statements the generator runs.
// Every failure throws GenerationError naming the file.
class SqliteFile
{
public:
    enum class Mode { ReadOnly, Create };

    // One prepared statement; step() moves to the next row (false at the end).
    class Query
    {
    public:
        Query(SqliteFile &file, const char *sql);
        ~Query();
        Query(const Query &) = delete;
        Query &operator=(const Query &) = delete;

        Query &bind(int index, std::int64_t value);
        // An empty optional binds NULL.
        Query &bind(int index, const std::optional<QString> &text);
        bool step();
        void reset();
        [[nodiscard]] std::int64_t integer(int column) const;
        [[nodiscard]] std::optional<QString> text(int column) const;

    private:
        SqliteFile &m_file;
        sqlite3_stmt *m_stmt = nullptr;
    };

    SqliteFile(const QString &path, Mode mode);
    ~SqliteFile();
    SqliteFile(const SqliteFile &) = delete;
    SqliteFile &operator=(const SqliteFile &) = delete;

    void exec(const char *sql);
    [[nodiscard]] const QString &path() const { return m_path; }

private:
    [[noreturn]] void fail(const QString &what) const;

    QString m_path;
    sqlite3 *m_db = nullptr;
};
