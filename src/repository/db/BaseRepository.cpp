/*
 * Opens a store's connection on first use and remembers how that went in m_state. Queries enter
 * through requireDatabase(), which asks database() for the connection and turns a missing one into
 * an exception; database() leaves the actual opening to the subclass's initDatabase(), for which
 * getDBFromPath() is the helper. When the environment has a connection registry, it is told of
 * opens and closes, and through it a store can have other connections to the same path closed.
 */
#include "repository/db/BaseRepository.h"

#include "platform/system/LogCategories.h"
#include "repository/db/DBLoadWindows.h"
#include "repository/db/DatabaseError.h"

#include <QDir>

BaseRepository::BaseRepository(StoreEnvironment environment)
    : m_environment(std::move(environment))
{ }

BaseRepository::~BaseRepository()
{
    if (m_environment.connections)
        m_environment.connections->closed(this);
}

QString BaseRepository::dirDBPath() const
{
    return m_environment.databasesDir;
}

QString BaseRepository::databasePath() const
{
    return QDir(dirDBPath()).filePath(databaseName());
}

SqliteDatabase *BaseRepository::database()
{
    // A remembered failure also returns here: m_database is null then, so the caller gets nullptr
    // without a second attempt.
    if (m_state != OpenState::notOpened)
        return m_database.get();
    m_openError.clear();
    m_database = initDatabase();
    if (!m_database) {
        m_state = OpenState::failed;
        // A reason recorded by initDatabase() through setOpenError() wins over this generic text.
        if (m_openError.isEmpty())
            m_openError = QStringLiteral("could not open ") + databaseName();
        return nullptr;
    }
    m_state = OpenState::open;
    if (m_environment.connections)
        m_environment.connections->opened(databasePath(), this);
    return m_database.get();
}

bool BaseRepository::repairDamage(const DatabaseError &)
{
    return false;
}

void BaseRepository::closeDatabase()
{
    if (m_environment.connections)
        m_environment.connections->closed(this);
    dropConnection();
}

int BaseRepository::closeOtherConnections()
{
    return m_environment.connections ? m_environment.connections->closeOthers(databasePath(), this) : 0;
}

void BaseRepository::dropConnection()
{
    m_database.reset();
    // Only an open store goes back to notOpened. A failed one stays failed, so dropping its
    // connection does not trigger a new attempt.
    if (m_state == OpenState::open)
        m_state = OpenState::notOpened;
}

SqliteDatabase &BaseRepository::requireDatabase()
{
    SqliteDatabase *db = database();
    if (!db)
        throw DatabaseError(databaseName() + QStringLiteral(" is not open: ") + m_openError);
    return *db;
}

std::unique_ptr<SqliteDatabase> BaseRepository::getDBFromPath(const QString &path,
                                                              std::function<void(SqliteDatabase &, int)> onCreate,
                                                              std::optional<int> version) const
{
    DBLoadWindows(m_environment.fileLog).prepareLibrary();
    try {
        auto db = SqliteDatabase::open(path, m_environment.databaseKey);
        if (version) {
            const int stored = db->userVersion();
            if (stored != *version) {
                // With version 3, a stored 0 runs onCreate and is then stamped 3, while a stored 2
                // is only stamped. Stamping comes last, so an onCreate that throws is not recorded
                // as done.
                if (stored == 0 && onCreate)
                    onCreate(*db, *version);
                db->setUserVersion(*version);
            }
        }
        return db;
    } catch (const DatabaseError &e) {
        qCWarning(lcDb).noquote() << "Error opening database:" << e.message();
        throw;
    }
}
