/*
 * Keeps announcement texts and the reader's marks in two SQLite tables that share the id. Each
 * public method hands query a lambda that prepares its own statement on the open database, so no
 * statement outlives a call; initDatabase creates the tables beforehand. The two inserts resolve a
 * known id in opposite ways, so a batch that was stored before can be sent through both again
 * without losing marks. An announcement is listed only once both inserts have seen its id.
 */
#include "repository/announcement/AnnouncementRepository.h"

#include "repository/db/DatabaseError.h"
#include "repository/db/SqliteTransaction.h"

#include <QDir>

namespace {
// IF NOT EXISTS lets this run on a file that already has the tables, leaving their rows alone. No
// foreign key ties the two ids together, so either insert may come first.
const QString kCreate = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS announcement (id INTEGER PRIMARY KEY, title TEXT, thumbnail TEXT, details TEXT, "
    "posted_on TEXT, last_modified TEXT, status TEXT, label TEXT, type TEXT, data TEXT);"
    "CREATE TABLE IF NOT EXISTS announcement_status (id INTEGER PRIMARY KEY, is_read INTEGER, is_deleted INTEGER);");

// The position here fixes the parameter number in insertAnnouncement: title, at index 1, is bound
// as ?2. The id must stay first, and the length must match the ten placeholders there.
const QStringList kColumns = {QStringLiteral("id"),      QStringLiteral("title"),     QStringLiteral("thumbnail"),
                              QStringLiteral("details"), QStringLiteral("posted_on"), QStringLiteral("last_modified"),
                              QStringLiteral("status"),  QStringLiteral("label"),     QStringLiteral("type"),
                              QStringLiteral("data")};

// Keeps NULL apart from empty text. A key absent from the map yields an invalid QVariant, which
// also counts as null.
void bindText(SqliteStatement &statement, int index, const QVariant &value)
{
    if (value.isNull())
        statement.bindNull(index);
    else
        statement.bind(index, value.toString());
}

// Keyed by column name, so the same function serves the joined rows, which carry is_read and
// is_deleted, and the plain ones, which do not. The statement must stand on a row.
QVariantMap rowMap(const SqliteStatement &statement)
{
    QVariantMap map;
    for (int column = 0; column < statement.columnCount(); ++column)
        map.insert(statement.columnName(column), statement.columnValue(column));
    return map;
}
} // namespace

std::unique_ptr<SqliteDatabase> AnnouncementRepository::initDatabase()
{
    // A DatabaseError ends here: its message is kept through setOpenError and the caller gets a
    // null pointer instead of an exception.
    try {
        QDir().mkpath(dirDBPath());
        auto db = getDBFromPath(databasePath());
        db->execute(kCreate);
        return db;
    } catch (const DatabaseError &e) {
        setOpenError(e.message());
        return nullptr;
    }
}

void AnnouncementRepository::insertAnnouncement(const QList<Announcement> &announcements)
{
    query([&](SqliteDatabase &db) {
        SqliteTransaction transaction(db);
        // REPLACE drops the old row whole, so a field that the new copy lacks becomes NULL and
        // does not keep its earlier value.
        SqliteStatement insert = db.prepare(QStringLiteral("INSERT OR REPLACE INTO announcement (%1) VALUES "
                                                           "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")
                                                .arg(kColumns.join(QStringLiteral(", "))));
        for (const Announcement &announcement : announcements) {
            const QVariantMap map = announcement.toMap();
            insert.bind(1, std::int64_t(announcement.id));
            for (int column = 1; column < kColumns.size(); ++column)
                bindText(insert, column + 1, map.value(kColumns[column]));
            insert.step();
            // SQLite refuses new bindings on a stepped statement until it is reset. Old bindings
            // survive the reset, but each round binds all ten again.
            insert.reset();
        }
        transaction.commit();
    });
}

void AnnouncementRepository::insertAnnouncementStatus(const QList<AnnouncementStatus> &statuses)
{
    query([&](SqliteDatabase &db) {
        SqliteTransaction transaction(db);
        // With IGNORE a row stored as read stays read even when the incoming status for that id
        // says unread.
        SqliteStatement insert = db.prepare(
            QStringLiteral("INSERT OR IGNORE INTO announcement_status (id, is_read, is_deleted) VALUES (?1, ?2, ?3)"));
        for (const AnnouncementStatus &status : statuses) {
            insert.bind(1, std::int64_t(status.id)).bind(2, status.isRead ? 1 : 0).bind(3, status.isDeleted ? 1 : 0);
            insert.step();
            insert.reset();
        }
        transaction.commit();
    });
}

QList<Announcement> AnnouncementRepository::getAnnouncementsFromBothTable()
{
    return query([](SqliteDatabase &db) {
        // last_modified is TEXT, so it is ordered by characters; equal values fall back to the
        // higher id first.
        SqliteStatement select = db.prepare(
            QStringLiteral("SELECT a.*, s.is_read, s.is_deleted FROM announcement a "
                           "INNER JOIN announcement_status s ON s.id = a.id ORDER BY a.last_modified DESC, a.id DESC"));
        QList<Announcement> announcements;
        while (select.step())
            announcements.append(Announcement::fromMap(rowMap(select)));
        return announcements;
    });
}

std::optional<Announcement> AnnouncementRepository::getAnnouncementById(qint64 id)
{
    return query([id](SqliteDatabase &db) -> std::optional<Announcement> {
        SqliteStatement select = db.prepare(QStringLiteral("SELECT * FROM announcement WHERE id = ?1"));
        select.bind(1, std::int64_t(id));
        if (!select.step())
            return std::nullopt;
        return Announcement::fromMap(rowMap(select));
    });
}

void AnnouncementRepository::updateAnnouncementStatus()
{
    // Without a WHERE clause this reaches deleted rows too; is_deleted keeps its value.
    query([](SqliteDatabase &db) { db.execute(QStringLiteral("UPDATE announcement_status SET is_read = 1")); });
}

void AnnouncementRepository::updateAnnouncementStatusById(const AnnouncementStatus &status)
{
    query([&status](SqliteDatabase &db) {
        SqliteStatement update
            = db.prepare(QStringLiteral("UPDATE announcement_status SET is_read = ?2, is_deleted = ?3 WHERE id = ?1"));
        update.bind(1, std::int64_t(status.id)).bind(2, status.isRead ? 1 : 0).bind(3, status.isDeleted ? 1 : 0);
        update.step();
    });
}

bool AnnouncementRepository::checkIfAllAnnouncementsAreUpdate()
{
    return query([](SqliteDatabase &db) {
        // One row with is_deleted = 0 is enough for true; an empty table, or one with every row
        // deleted, gives false. Only the status table is consulted.
        SqliteStatement select
            = db.prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM announcement_status WHERE is_deleted = 0)"));
        return select.step() && select.columnInt(0) == 1;
    });
}

int AnnouncementRepository::unreadCount()
{
    return query([](SqliteDatabase &db) {
        SqliteStatement select
            = db.prepare(QStringLiteral("SELECT COUNT(*) FROM announcement_status WHERE is_read = 0"));
        return select.step() ? select.columnInt(0) : 0;
    });
}
