#pragma once

#include <QString>

#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

// One SQLite database being written. Everything goes into "<name>.part" inside a single
// transaction; finish() stamps the schema version and renames the file into place, so a
// run that fails half-way leaves the previous file (or none), never a half-written one.
class OutputDatabase
{
public:
    static constexpr int kUserVersion = 1;

    // A prepared statement bound by position; insert() runs it once and resets it.
    class Statement
    {
    public:
        Statement(OutputDatabase &db, const char *sql);
        ~Statement();
        Statement(const Statement &) = delete;
        Statement &operator=(const Statement &) = delete;

        Statement &bind(int index, std::int64_t value);
        Statement &bind(int index, const QString &text);
        // Binds NULL for an empty text: absent values read as absent, not as "".
        Statement &bindOptional(int index, const QString &text);
        Statement &bindNull(int index);
        void insert();

    private:
        OutputDatabase &m_db;
        sqlite3_stmt *m_stmt = nullptr;
    };

    explicit OutputDatabase(QString finalPath);
    ~OutputDatabase();
    OutputDatabase(const OutputDatabase &) = delete;
    OutputDatabase &operator=(const OutputDatabase &) = delete;

    void exec(const char *sql);
    // The shape every text and translation database shares (rowid = verse id).
    void createVersesTable(const char *tokenizer = nullptr, const char *extraColumns = nullptr);
    // Commits, compacts and moves the file to its final name.
    void finish();

    [[nodiscard]] const QString &path() const { return m_finalPath; }

private:
    [[noreturn]] void fail(const QString &what) const;
    void close();

    QString m_finalPath;
    QString m_tempPath;
    sqlite3 *m_db = nullptr;
    bool m_hasVerses = false;
    bool m_finished = false;
};
