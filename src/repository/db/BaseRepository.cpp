#include "repository/db/BaseRepository.h"

#include "platform/system/LogCategories.h"
#include "repository/db/DBLoadWindows.h"
#include "repository/db/DatabaseError.h"

#include <QDir>

BaseRepository::BaseRepository(StoreEnvironment environment)
    : m_environment(std::move(environment))
{ }

BaseRepository::~BaseRepository() = default;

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
    // call_once keeps "one open per store" even if two threads were ever to race here.
    std::call_once(m_opened, [this] {
        m_database = initDatabase();
        if (!m_database && m_openError.isEmpty())
            m_openError = QStringLiteral("could not open ") + databaseName();
    });
    return m_database.get();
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
