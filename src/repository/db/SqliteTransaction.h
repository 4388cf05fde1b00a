#pragma once

class SqliteDatabase;

// One unit of writes: BEGIN IMMEDIATE on construction, COMMIT on commit(), ROLLBACK when it
// goes away uncommitted (a statement threw), so a batch is stored whole or not at all.
class SqliteTransaction
{
public:
    explicit SqliteTransaction(SqliteDatabase &db);
    ~SqliteTransaction();

    SqliteTransaction(const SqliteTransaction &) = delete;
    SqliteTransaction &operator=(const SqliteTransaction &) = delete;

    void commit();

private:
    SqliteDatabase &m_db;
    bool m_done = false;
};
