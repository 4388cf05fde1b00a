#pragma once

class SqliteDatabase;

// One unit of writes: BEGIN IMMEDIATE on construction, COMMIT on commit(), ROLLBACK when it
// goes away uncommitted (a statement threw), so a batch is stored whole or not at all.
// A read transaction (BEGIN) only gives several reads one snapshot of the file, without
// taking the write lock another process may need.
class SqliteTransaction
{
public:
    enum class Kind { write, read };

    explicit SqliteTransaction(SqliteDatabase &db, Kind kind = Kind::write);
    ~SqliteTransaction();

    SqliteTransaction(const SqliteTransaction &) = delete;
    SqliteTransaction &operator=(const SqliteTransaction &) = delete;

    void commit();

private:
    SqliteDatabase &m_db;
    bool m_done = false;
};
