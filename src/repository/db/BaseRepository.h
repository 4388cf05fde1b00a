#pragma once

#include "repository/db/DatabaseError.h"
#include "repository/db/SqliteDatabase.h"
#include "repository/db/StoreEnvironment.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// A store: one SQLite database, opened on first use and kept open for the store's life.
// The open happens once; its result, also a failure, is remembered, so a store whose
// file could not be opened stays without a database and a new store object tries again.
// The one exception is a repair: a store whose file was replaced (its own repair or
// another store's on the same file) drops its connection and opens the new file on its
// next use.
// A store is a plain synchronous object: it is used by one thread at a time (the
// database worker, see DbWorker).
class BaseRepository
{
public:
    explicit BaseRepository(StoreEnvironment environment);
    virtual ~BaseRepository();

    BaseRepository(const BaseRepository &) = delete;
    BaseRepository &operator=(const BaseRepository &) = delete;

    // The open database, or nullptr when the open failed. Only the first call opens (and
    // the first after the connection was dropped for a repair).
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

    // Runs query on the open database and returns what it returns. When SQLite finds the
    // file damaged on the way (DatabaseError::isDamage), the store is given the chance to
    // repair it (repairDamage) and the query runs once more on the repaired file; a
    // failure of that second run is thrown as it is. Every read of a store goes through
    // here, on the thread that uses the store (the database worker).
    template<class Query> auto query(Query &&run) -> std::invoke_result_t<Query &, SqliteDatabase &>
    {
        try {
            return run(requireDatabase());
        } catch (const DatabaseError &e) {
            // The statements of the first run are gone by now: unwinding finalised them,
            // so the connection can be closed for the repair.
            if (!e.isDamage() || !repairDamage(e))
                throw;
        }
        return run(requireDatabase());
    }

    // Repairs the store's file after a query met damage; true when the query should run
    // again. A store without a way to repair returns false and the error stands; one that
    // tried and failed throws DatabaseError saying why.
    virtual bool repairDamage(const DatabaseError &damage);

    // Closes the connection; the next use opens the file again through initDatabase().
    void closeDatabase();
    // Closes every other store's connection to this store's file; how many there were.
    int closeOtherConnections();

    // Lets initDatabase() record why it returns none.
    void setOpenError(const QString &message) { m_openError = message; }

private:
    friend class StoreConnections;
    // Drops the connection without telling the environment; StoreConnections calls it.
    void dropConnection();

    enum class OpenState { notOpened, open, failed };

    const StoreEnvironment m_environment;
    OpenState m_state = OpenState::notOpened;
    std::unique_ptr<SqliteDatabase> m_database;
    QString m_openError;
};
