/*
 * Builds an SQLite file under a temporary name and publishes it only when finish() succeeds. The
 * constructor opens the file and a transaction, callers then create tables and insert through
 * Statement, and finish() commits, compacts, closes and renames. Failures go through fail(), which
 * throws with SQLite's own message. An object destroyed before finish() completes deletes its
 * temporary file, so abandoning a build needs no extra step.
 */
#include "OutputDatabase.h"

#include "BuildError.h"
#include "FileInstaller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

OutputDatabase::Statement::Statement(OutputDatabase &db, const char *sql)
    : m_db(db)
{
    // On failure SQLite leaves the statement null, so nothing leaks although the destructor does
    // not run after this throw.
    if (sqlite3_prepare_v2(db.m_db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
        db.fail(QStringLiteral("cannot prepare \"%1\"").arg(QString::fromUtf8(sql)));
}

OutputDatabase::Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

OutputDatabase::Statement &OutputDatabase::Statement::bind(int index, std::int64_t value)
{
    sqlite3_bind_int64(m_stmt, index, value);
    return *this;
}

OutputDatabase::Statement &OutputDatabase::Statement::bind(int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because utf8 is gone once
    // this method returns.
    sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    return *this;
}

OutputDatabase::Statement &OutputDatabase::Statement::bindOptional(int index, const QString &text)
{
    return text.isEmpty() ? bindNull(index) : bind(index, text);
}

OutputDatabase::Statement &OutputDatabase::Statement::bindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
    return *this;
}

void OutputDatabase::Statement::insert()
{
    if (sqlite3_step(m_stmt) != SQLITE_DONE)
        m_db.fail(QStringLiteral("insert failed"));
    sqlite3_reset(m_stmt);
    // A reset alone keeps the old values; clearing them means a parameter left unbound in the next
    // row is stored as NULL and not as the previous row's value.
    sqlite3_clear_bindings(m_stmt);
}

OutputDatabase::OutputDatabase(QString finalPath)
    : m_finalPath(std::move(finalPath))
    , m_tempPath(m_finalPath + QStringLiteral(".part"))
{
    if (!QDir().mkpath(QFileInfo(m_finalPath).absolutePath()))
        throw BuildError(m_finalPath, {}, QStringLiteral("cannot create the directory"));
    // A run that was killed may have left its file behind, and opening would continue that one.
    QFile::remove(m_tempPath);
    try {
        if (sqlite3_open_v2(m_tempPath.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            != SQLITE_OK) {
            fail(QStringLiteral("cannot create the database"));
        }
        // The file is private until the rename, so durability during the build buys nothing.
        exec("PRAGMA journal_mode = OFF");
        exec("PRAGMA synchronous = OFF");
        exec("BEGIN");
    } catch (...) {
        // A constructor that throws gets no destructor call, so the cleanup is repeated here.
        close();
        QFile::remove(m_tempPath);
        throw;
    }
}

OutputDatabase::~OutputDatabase()
{
    if (!m_finished) {
        close();
        QFile::remove(m_tempPath);
    }
}

void OutputDatabase::exec(const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied before it is freed, and freed before fail() throws.
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        fail(QStringLiteral("\"%1\" failed: %2").arg(QString::fromUtf8(sql), message));
    }
}

void OutputDatabase::createVersesTable(const char *tokenizer, const char *extraColumns)
{
    // The arguments are pasted in as SQL: extra columns "x" and tokenizer "simple" give fts4(sura,
    // ayah, text, x, tokenize=simple).
    QByteArray sql = "CREATE VIRTUAL TABLE verses USING fts4(sura, ayah, text";
    if (extraColumns)
        sql += QByteArray(", ") + extraColumns;
    if (tokenizer)
        sql += QByteArray(", tokenize=") + tokenizer;
    exec((sql + ")").constData());
    m_hasVerses = true;
}

void OutputDatabase::finish()
{
    exec(QByteArray("PRAGMA user_version = " + QByteArray::number(kUserVersion)).constData());
    exec("COMMIT");
    // Full-text tables grow in segments; merging them and dropping the free pages makes
    // the shipped file smaller and its first queries faster.
    if (m_hasVerses)
        exec("INSERT INTO verses(verses) VALUES('optimize')");
    // VACUUM cannot run inside a transaction, so it has to follow the COMMIT.
    exec("VACUUM");
    close();
    FileInstaller::replace(m_tempPath, m_finalPath);
    // Set last: if the rename throws, the destructor still treats the file as unfinished.
    m_finished = true;
}

void OutputDatabase::fail(const QString &what) const
{
    const QString detail = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("no connection");
    throw BuildError(m_finalPath, {}, QStringLiteral("%1 (%2)").arg(what, detail));
}

void OutputDatabase::close()
{
    if (m_db) {
        // Closes once the last statement made on it is finalized too, so a statement
        // that outlives the build of the file cannot keep the connection open.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}
