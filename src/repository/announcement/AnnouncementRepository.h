#pragma once

#include "model/Announcement.h"
#include "model/AnnouncementStatus.h"
#include "repository/db/BaseRepository.h"

#include <QList>

#include <optional>

// The announcements the data server has sent, with the reader's read and deleted marks,
// in "announcement.db" (made empty, not shipped). Texts follow the server: a newer copy of
// an announcement replaces the stored one. Marks stay the reader's: a status row is
// written once, when the id is new, and only the reader's actions change it afterwards.
// Nothing removes rows; a deleted announcement is hidden by the screens.
class AnnouncementRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    [[nodiscard]] QString databaseName() const override { return QStringLiteral("announcement.db"); }
    [[nodiscard]] QString table() const override { return QStringLiteral("announcement"); }

    // One transaction each; a failure stores nothing of the batch.
    void insertAnnouncement(const QList<Announcement> &announcements);
    void insertAnnouncementStatus(const QList<AnnouncementStatus> &statuses);

    // Every announcement that has a status row, newest last_modified first, marks filled in.
    [[nodiscard]] QList<Announcement> getAnnouncementsFromBothTable();
    // The stored announcement (marks false), or none.
    [[nodiscard]] std::optional<Announcement> getAnnouncementById(qint64 id);
    // Marks every announcement read.
    void updateAnnouncementStatus();
    // Writes the marks of status.id; an id without a row changes nothing.
    void updateAnnouncementStatusById(const AnnouncementStatus &status);
    // Whether something is stored that the reader has not deleted.
    [[nodiscard]] bool checkIfAllAnnouncementsAreUpdate();
    [[nodiscard]] int unreadCount();

protected:
    [[nodiscard]] std::unique_ptr<SqliteDatabase> initDatabase() override;
};
