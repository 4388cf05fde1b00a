#pragma once

#include "repository/db/SqliteDatabase.h"
#include "repository/db/StoreEnvironment.h"

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// A store: one SQLite database, opened on first use and kept open for the store's life.
// The open happens once; its result, also a failure, is remembered, so a store whose
// file could not be opened stays without a database and a new store object tries again.
// A store is a plain synchronous object: it is used by one thread at a time (the
// database worker, see DbWorker).
class BaseRepository
{
public:
    explicit BaseRepository(StoreEnvironment environment);
    virtual ~BaseRepository();

    BaseRepository(const BaseRepository &) = delete;
    BaseRepository &operator=(const BaseRepository &) = delete;

    // The open database, or nullptr when the open failed. Only the first call opens.
    [[nodiscard]] SqliteDatabase *database();

    [[nodiscard]] const StoreEnvironment &environment() const { return m_environment; }

    // The file name inside dirDBPath(), e.g. "quran.db".
    [[nodiscard]] virtual QString databaseName() const = 0;
    // The main table; shipped databases are probed with it.
    [[nodiscard]] virtual QString table() const = 0;
    // The databases directory of the environment.
    [[nodiscard]] virtual QString dirDBPath() const;
    // The store's own version number; it only appears in the log.
    [[nodiscard]] virtual int version() const { return 1; }

    [[nodiscard]] QString databasePath() const;
    // Why the open failed; empty while it has not failed.
    [[nodiscard]] QString openError() const { return m_openError; }

protected:
    // Opens the file at path with the environment's key, creating it when missing, after
    // the file log has been told which SQLite serves it. With a version, a file whose
    // stored version differs is given that version, and onCreate runs first when the
    // file had none (0). Logs "Error opening database: ..." and throws on failure.
    [[nodiscard]] std::unique_ptr<SqliteDatabase>
    getDBFromPath(const QString &path, std::function<void(SqliteDatabase &, int)> onCreate = {},
                  std::optional<int> version = std::nullopt) const;

    // Opens the store's database: nullptr (after logging why) when it cannot.
    [[nodiscard]] virtual std::unique_ptr<SqliteDatabase> initDatabase() = 0;

    // The open database for a query; throws DatabaseError when there is none.
    [[nodiscard]] SqliteDatabase &requireDatabase();

    // Lets initDatabase() record why it returns none.
    void setOpenError(const QString &message) { m_openError = message; }

private:
    const StoreEnvironment m_environment;
    std::once_flag m_opened;
    std::unique_ptr<SqliteDatabase> m_database;
    QString m_openError;
};
