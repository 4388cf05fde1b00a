#include "repository/db/SqliteTransaction.h"

#include "repository/db/DatabaseError.h"
#include "repository/db/SqliteDatabase.h"

SqliteTransaction::SqliteTransaction(SqliteDatabase &db, Kind kind)
    : m_db(db)
{
    m_db.execute(kind == Kind::write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

SqliteTransaction::~SqliteTransaction()
{
    if (m_done)
        return;
    try {
        m_db.execute(QStringLiteral("ROLLBACK"));
    } catch (const DatabaseError &) {
        // SQLite already rolled back on its own (a full disk, an I/O error); nothing is kept.
    }
}

void SqliteTransaction::commit()
{
    m_db.execute(QStringLiteral("COMMIT"));
    m_done = true;
}
