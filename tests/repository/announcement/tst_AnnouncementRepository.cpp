/*
 * Checks how announcement records are mapped and how the repository keeps them, with the texts and
 * the reader's marks stored apart. Records built in the shape of a server page are turned into
 * announcements and status rows and then inserted, texts first. A later page may change a text but
 * not a mark, and the listing joins both parts, so an announcement needs a status row to appear.
 * The last test blocks a write from a second connection to show that a failed batch leaves the
 * earlier rows alone.
 */
#include "repository/announcement/AnnouncementRepository.h"
#include "repository/db/SqliteDatabase.h"
#include "support/PrintQString.h"
#include "support/TempProfile.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {
// A record as an announcement page carries it.
QVariantMap serverRecord(qint64 id, const QString &lastModified, bool withAction = true)
{
    // The record has no is_read or is_deleted key, so a status made from it starts unmarked.
    QVariantMap record {
        {QStringLiteral("id"), id},
        {QStringLiteral("title"), QStringLiteral("Title %1").arg(id)},
        {QStringLiteral("details"), QStringLiteral("**Body** %1").arg(id)},
        {QStringLiteral("posted_on"), QStringLiteral("2026-12-01T10:00:00Z")},
        {QStringLiteral("last_modified"), lastModified},
        {QStringLiteral("status"), QStringLiteral("published")},
        {QStringLiteral("thumbnail"), QVariant()},
        {QStringLiteral("action"), QVariant()},
    };
    // Replaces the null action set above, so a record without one still has the key, with a null
    // value.
    if (withAction)
        record.insert(QStringLiteral("action"),
                      QVariantMap {{QStringLiteral("type"), QStringLiteral("link")},
                                   {QStringLiteral("data"), QStringLiteral("https://example.org/%1").arg(id)},
                                   {QStringLiteral("label"), QStringLiteral("Open")}});
    return record;
}

class AnnouncementStore : public ::testing::Test
{
protected:
    // Stores a page the way the server client does: the texts, then new status rows.
    void storePage(const QList<QVariantMap> &records)
    {
        // Each record gives one entry to both lists under the same id, which is what lets the
        // listing join them.
        QList<Announcement> announcements;
        QList<AnnouncementStatus> statuses;
        for (const QVariantMap &record : records) {
            announcements.append(Announcement::fromMap(record));
            statuses.append(AnnouncementStatus::fromMap(record));
        }
        store.insertAnnouncement(announcements);
        store.insertAnnouncementStatus(statuses);
    }

    QList<qint64> listedIds()
    {
        QList<qint64> ids;
        for (const Announcement &a : store.getAnnouncementsFromBothTable())
            ids.append(a.id);
        return ids;
    }

    // Declared first because the store is opened on the profile's directories and must be
    // destroyed before them.
    TempProfile profile;
    AnnouncementRepository store {profile.stores()};
};
} // namespace

// One record is read in three shapes: nested as a page has it, flat as the store keeps it, and
// flat as the featured record gives it. The caption has to survive each of them.
TEST(AnnouncementRecord, MapsOfThePageTheStoreAndTheFeaturedRecord)
{
    const QVariantMap record = serverRecord(7, QStringLiteral("2026-12-02T10:00:00Z"));
    const Announcement page = Announcement::fromMap(record);
    ASSERT_TRUE(page.action.has_value());
    EXPECT_EQ(page.action->label, QStringLiteral("Open"));
    EXPECT_TRUE(page.label.isNull()) << "a page record carries the caption inside its action";
    EXPECT_TRUE(page.thumbnail.isNull());

    const QVariantMap stored = page.toMap();
    // toMap() lifts the link out of the action to the top level, where a table column can hold it.
    EXPECT_EQ(stored.value(QStringLiteral("data")).toString(), QStringLiteral("https://example.org/7"));
    EXPECT_FALSE(stored.contains(QStringLiteral("thumbnail"))) << "no thumbnail, no key";
    EXPECT_EQ(Announcement::fromMap(stored).label, QStringLiteral("Open")) << "a stored row reads the caption back";

    const Announcement featured = Announcement::fromServerMap(record);
    // Unlike fromMap(), this reading of the same record fills label and data directly from the
    // action.
    EXPECT_EQ(featured.label, QStringLiteral("Open"));
    EXPECT_EQ(featured.data, QStringLiteral("https://example.org/7"));
    EXPECT_TRUE(Announcement::fromServerMap(serverRecord(8, {}, false)).data.isNull());

    // With no is_deleted key the mark reads as false. The fields of the status are id, read and
    // deleted, in that order.
    const QVariantMap marks {{QStringLiteral("id"), 3}, {QStringLiteral("is_read"), 1}};
    EXPECT_EQ(AnnouncementStatus::fromMap(marks), (AnnouncementStatus {3, true, false}));
    EXPECT_EQ(AnnouncementStatus::fromMap(AnnouncementStatus {4, false, true}.toMap()),
              (AnnouncementStatus {4, false, true}));
}

TEST_F(AnnouncementStore, TheSamePageTwiceKeepsOneRowAndTheReadersMarks)
{
    // Announcement 2 is the newer one here; the second page moves 1 to the fifth, past 2 on the
    // third, which turns the order round.
    storePage(
        {serverRecord(1, QStringLiteral("2026-12-01 09:00")), serverRecord(2, QStringLiteral("2026-12-03 09:00"))});
    store.updateAnnouncementStatusById({1, true, false});

    QVariantMap changed = serverRecord(1, QStringLiteral("2026-12-05 09:00"));
    changed.insert(QStringLiteral("title"), QStringLiteral("Edited"));
    // This page brings unmarked status rows for ids that already have one. Inserting them must
    // leave the stored rows alone, or announcement 1 would be unread again.
    storePage({changed, serverRecord(2, QStringLiteral("2026-12-03 09:00"))});

    const QList<Announcement> listed = store.getAnnouncementsFromBothTable();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].id, 1) << "newest last_modified first";
    EXPECT_EQ(listed[0].title, QStringLiteral("Edited")) << "the text follows the server";
    EXPECT_TRUE(listed[0].isRead) << "the mark stays the reader's";
    EXPECT_FALSE(listed[1].isRead);
    EXPECT_EQ(listed[1].label, QStringLiteral("Open"));
    EXPECT_EQ(store.unreadCount(), 1);
}

TEST_F(AnnouncementStore, MarksReadDeletedAndAll)
{
    EXPECT_FALSE(store.checkIfAllAnnouncementsAreUpdate()) << "an empty store has nothing to show";
    // Single letters are enough for last_modified, since the listing only sorts by it: c, b, a
    // gives the ids 3, 2, 1.
    storePage({serverRecord(1, QStringLiteral("a")), serverRecord(2, QStringLiteral("b")),
               serverRecord(3, QStringLiteral("c"))});
    EXPECT_EQ(store.unreadCount(), 3);

    store.updateAnnouncementStatusById({2, true, true});
    EXPECT_EQ(store.unreadCount(), 2) << "deleting marks read";
    // Whatever its name suggests, the call answers true while an announcement that is not deleted
    // remains, here 1 and 3. It is false for an empty store and once all are deleted.
    EXPECT_TRUE(store.checkIfAllAnnouncementsAreUpdate());
    store.updateAnnouncementStatusById({99, true, true});
    EXPECT_EQ(listedIds(), (QList<qint64> {3, 2, 1})) << "an unknown id changes nothing; deleted rows stay stored";

    // Takes no id and marks every row read, which brings the count from 2 to 0.
    store.updateAnnouncementStatus();
    EXPECT_EQ(store.unreadCount(), 0);

    // Announcement 2 was deleted above, so with 1 and 3 gone as well nothing is left to show.
    store.updateAnnouncementStatusById({1, true, true});
    store.updateAnnouncementStatusById({3, true, true});
    EXPECT_FALSE(store.checkIfAllAnnouncementsAreUpdate());

    // "d" sorts above "c", so announcement 2 is now the first one listed, which the check below
    // relies on.
    storePage({serverRecord(2, QStringLiteral("d"))});
    EXPECT_TRUE(store.getAnnouncementsFromBothTable().first().isDeleted) << "a deleted one never comes back";
}

TEST_F(AnnouncementStore, AnAnnouncementWithoutStatusIsNotListedAndAnUnknownIdIsNone)
{
    // Only the text is inserted, with no status row. The listing needs both and skips it, while
    // the lookup by id still finds it.
    store.insertAnnouncement({Announcement::fromMap(serverRecord(5, QStringLiteral("x")))});
    EXPECT_TRUE(listedIds().isEmpty());
    ASSERT_TRUE(store.getAnnouncementById(5).has_value());
    EXPECT_EQ(store.getAnnouncementById(5)->title, QStringLiteral("Title 5"));
    EXPECT_FALSE(store.getAnnouncementById(6).has_value());
}

TEST_F(AnnouncementStore, ABatchThatFailsStoresNothingOfIt)
{
    storePage({serverRecord(1, QStringLiteral("a"))});
    // Another connection holds the write lock, so the batch cannot begin; what was
    // stored before stays as it was.
    auto other = SqliteDatabase::open(store.databasePath(), QString());
    // With no busy timeout this connection fails at once if it cannot get the lock, instead of
    // waiting.
    other->execute(QStringLiteral("PRAGMA busy_timeout = 0; BEGIN EXCLUSIVE"));
    EXPECT_ANY_THROW(store.insertAnnouncement({Announcement::fromMap(serverRecord(2, QStringLiteral("b")))}));
    // The lock is given up before the checks, which read the same file through the store.
    other->execute(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(listedIds(), (QList<qint64> {1}));
    EXPECT_FALSE(store.getAnnouncementById(2).has_value());
}
