/*
 * Runs the announcement list, the details and the update check against a real content server
 * process, and against an address where nothing answers. A test starts the server, builds an
 * AppRun on its address and hands the run's data provider to a list or details object, whose
 * loading begins with componentComplete(). Fetched announcements go into a store in the profile,
 * which the fixture keeps for the whole test, so a second AppRun finds what the first one stored.
 * Results arrive later, hence the waitFor() calls before most checks.
 */
#include "platform/prefs/PreferenceStore.h"
#include "provider/content/DataProvider.h"
#include "provider/content/TranslationCatalogue.h"
#include "provider/notifications/NotificationDetailsState.h"
#include "provider/notifications/NotificationListModel.h"
#include "repository/announcement/AnnouncementRepository.h"
#include "repository/db/DbWorker.h"
#include "repository/remote/ServerUtil.h"
#include "support/BuiltTables.h"
#include "support/PrintQString.h"
#include "support/ServerProcess.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"
#include "util/quran/QuranData.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Given to the server at its start and used by AppRun unless a test passes another, so both ends
// agree by default.
const QString kKey = u"Nt4testKeyOnlyForTheseCases00000"_s;
// The macro must expand to a string literal, as QStringLiteral takes nothing else; the build has
// to define it as the folder that holds the demo announcements.
const QString kDemo = QStringLiteral(CONTENT_SERVER_DEMO);

// The app's side of one run: the content state with its server client and store, in a
// profile that outlives the run (so a second run sees what the first one stored).
class AppRun
{
public:
    AppRun(const TempProfile &profile, const QString &serverUrl, const QString &key = kKey,
           const QString &buildNumber = u"118"_s)
        : prefs(profile.filePath(u"preferences.json"_s))
        , announcements(std::make_shared<AnnouncementRepository>(profile.stores()))
        , server(serverUrl, key, &worker, announcements)
        , data(&prefs, &worker, profile.stores(), &layout)
    {
        // The server client and the data provider share one announcement store, so what the client
        // is given to work with is also what the provider reads.
        data.attachServer(&server, announcements, buildNumber);
    }

    // The notifications screen's list, as its page sets it up.
    std::unique_ptr<NotificationListModel> openList()
    {
        // No QML engine builds this list, so componentComplete() is called by hand, after the
        // properties it relies on are set. The list keeps working with this run's data and must be
        // gone before the run is.
        auto list = std::make_unique<NotificationListModel>();
        list->setSince(QDateTime::currentDateTimeUtc().addDays(-30));
        list->setDataProvider(&data);
        list->componentComplete();
        // EXPECT is used because ASSERT can't return from a function with a result. After a
        // timeout the caller therefore still gets a list, with its status left at Loading.
        EXPECT_TRUE(waitFor([&] { return list->status() != NotificationListModel::Status::Loading; }));
        return list;
    }

    // The worker, the layout and the store come before the members that are given them, so they
    // are built earlier and destroyed later than the server client and the data provider.
    QuranData layout {builtTables()};
    PreferenceStore prefs;
    DbWorker worker;
    std::shared_ptr<AnnouncementRepository> announcements;
    ServerUtil server;
    DataProvider data;
};

QStringList titles(const NotificationListModel &list)
{
    QStringList out;
    for (const Announcement &a : list.rows())
        out.append(a.title);
    return out;
}

// A loopback address nothing listens on.
QString closedAddress()
{
    // The system picks a free port for the probe, whose number is read while it still listens. The
    // probe closes on return, so a connection to that port is then refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return u"http://127.0.0.1:%1"_s.arg(probe.serverPort());
}

class NotificationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp() keeps the test body from running, where AppRun would need the built
        // tables for its layout.
        if (!QFile::exists(builtAssetPath(u"quran.db"_s)))
            GTEST_SKIP() << "shipped databases are not built";
    }

    bool startServer(const QStringList &extra = {})
    {
        // Port 0 lets the system choose a free port, so tests don't collide over a fixed one; the
        // address to use must be asked from base() afterwards.
        return server.start(QStringList {u"--root"_s, files.path(), u"--port"_s, u"0"_s, u"--key"_s, kKey,
                                         u"--announcements"_s, kDemo + u"/announcements"_s}
                            + extra);
    }

    TempProfile profile;
    QTemporaryDir files;
    ServerProcess server;
};
} // namespace

TEST_F(NotificationsTest, TheDemoAnnouncementsListReadMarksDeletionsAndTheNewBar)
{
    ASSERT_TRUE(startServer());
    AppRun run(profile, server.base());
    auto list = run.openList();
    ASSERT_EQ(list->status(), NotificationListModel::Status::Ready) << list->errorText().toStdString();
    EXPECT_FALSE(list->offline());
    ASSERT_EQ(list->count(), 6);
    EXPECT_EQ(titles(*list).first(), u"Host the content yourself"_s) << "newest first";
    // The unread count behind the bar can arrive after the list is ready, so it has a wait of its
    // own.
    ASSERT_TRUE(waitFor([&] { return list->showNewBar(); }));
    EXPECT_EQ(list->newBarText(), u"<b>6 New</b> Notifications"_s);
    EXPECT_FALSE(list->canLoadMore()) << "six fit on one page";
    EXPECT_TRUE(waitFor([&] { return run.data.hasFeaturedAnnouncement(); }));
    EXPECT_EQ(run.data.featuredTitle(), u"Listen while you read"_s);

    // Row 0 is the newest announcement and open() returns its id, 6, not its row. The row is
    // marked read at once, while the unread count drops from 6 to 5 a little later.
    const qint64 opened = list->open(0);
    EXPECT_EQ(opened, 6);
    EXPECT_TRUE(list->rows().first().isRead);
    ASSERT_TRUE(waitFor([&] { return run.data.unreadCount() == 5; }));
    EXPECT_EQ(list->newBarText(), u"<b>5 New</b> Notifications"_s);

    // Row 1 is still unread, so removing it lowers the unread count from 5 to 4; removing row 0,
    // which is already read, would not show that.
    list->remove(1);
    EXPECT_EQ(list->count(), 5) << "a deleted row goes at once";
    ASSERT_TRUE(waitFor([&] { return run.data.unreadCount() == 4; }));

    // Read marks and deletions belong to the reader: a later visit, with the same pages
    // served again, keeps both.
    list.reset();
    // The server still offers all six, so five rows with the first one read can only come from the
    // marks kept in the store.
    auto again = run.openList();
    ASSERT_EQ(again->count(), 5);
    EXPECT_TRUE(again->rows().first().isRead);
    EXPECT_FALSE(titles(*again).contains(u"Host the content yourself"_s) && titles(*again).size() == 6);

    // Four of the five rows are unread at this point. The bar goes away at once and the stored
    // count follows.
    again->markAllRead();
    EXPECT_FALSE(again->showNewBar());
    ASSERT_TRUE(waitFor([&] { return run.data.unreadCount() == 0; }));
    for (const Announcement &a : again->rows())
        EXPECT_TRUE(a.isRead) << a.title.toStdString();
}

TEST_F(NotificationsTest, WithoutTheServerTheStoredListShowsAndSaysSoOnce)
{
    ASSERT_TRUE(startServer());
    {
        // The inner block ends this run before the server stops, leaving the six announcements
        // behind in the profile.
        AppRun first(profile, server.base());
        ASSERT_EQ(first.openList()->count(), 6);
    }
    server.stop();

    AppRun offline(profile, closedAddress());
    auto list = std::make_unique<NotificationListModel>();
    // openList() isn't used here because the spy has to be in place before loading starts, or the
    // first notice would be missed.
    QSignalSpy toasts(list.get(), &NotificationListModel::toast);
    list->setSince(QDateTime::currentDateTimeUtc().addDays(-30));
    list->setDataProvider(&offline.data);
    list->componentComplete();
    ASSERT_TRUE(waitFor([&] { return list->status() == NotificationListModel::Status::Ready; }));
    EXPECT_TRUE(list->offline());
    EXPECT_EQ(list->count(), 6) << "what was stored stays readable";
    EXPECT_FALSE(list->canLoadMore());
    list->refresh();
    ASSERT_TRUE(waitFor([&] { return list->status() == NotificationListModel::Status::Ready && list->count() == 6; }));
    // Gives a second notice, should the refresh have queued one, the chance to arrive before they
    // are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(toasts.size(), 1) << "the notice is given once, not on every refresh";
    EXPECT_EQ(toasts.first().first().toString(), u"No Internet Connection"_s);
}

TEST_F(NotificationsTest, AWrongKeyGivesAnEmptyListAndKeepsWhatIsStored)
{
    ASSERT_TRUE(startServer());
    {
        AppRun first(profile, server.base());
        ASSERT_EQ(first.openList()->count(), 6);
    }
    AppRun refused(profile, server.base(), u"not-the-key"_s);
    auto list = refused.openList();
    EXPECT_EQ(list->status(), NotificationListModel::Status::Ready);
    EXPECT_FALSE(list->offline()) << "the server answers, if only with 403";
    // These rows come from the store the first run filled: a refused request must not be taken for
    // an empty answer that clears it.
    EXPECT_EQ(list->count(), 6);
    EXPECT_FALSE(refused.data.hasFeaturedAnnouncement());
    // The output returned by stop() shows that the request did reach the server and was turned
    // down there.
    EXPECT_TRUE(server.stop().contains("403"));
}

TEST_F(NotificationsTest, DetailsOfAStoredAnAbsentAndTheFeaturedAnnouncement)
{
    ASSERT_TRUE(startServer());
    {
        AppRun run(profile, server.base());
        ASSERT_EQ(run.openList()->count(), 6);
        ASSERT_TRUE(waitFor([&] { return run.data.hasFeaturedAnnouncement(); }));

        // Opens the details as a page would, with componentComplete() last since it starts the
        // loading. The result uses this run's data, so it has to stay inside the block that owns
        // the run.
        const auto open = [&](qint64 id, bool featured) {
            auto details = std::make_unique<NotificationDetailsState>();
            details->setDataProvider(&run.data);
            details->setAnnouncementId(id);
            details->setFeatured(featured);
            details->componentComplete();
            EXPECT_TRUE(waitFor([&] { return details->status() != NotificationDetailsState::Status::Loading; }));
            return details;
        };

        const auto stored = open(6, false);
        EXPECT_EQ(stored->status(), NotificationDetailsState::Status::Ready);
        EXPECT_EQ(stored->title(), u"Host the content yourself"_s);
        EXPECT_TRUE(stored->details().contains(u"`quran-content-server`"_s)) << "the Markdown source is kept";
        EXPECT_EQ(stored->label(), u"Read the guide"_s);
        EXPECT_TRUE(stored->thumbnail().isEmpty());

        // No demo announcement has this id, and the state must end at NotFound instead of loading
        // forever.
        const auto absent = open(4242, false);
        EXPECT_EQ(absent->status(), NotificationDetailsState::Status::NotFound);

        // With the featured flag set no real id is needed: -1 is passed, and the announcement
        // comes from the provider.
        const auto featured = open(-1, true);
        ASSERT_EQ(featured->status(), NotificationDetailsState::Status::Ready);
        EXPECT_EQ(featured->title(), u"Listen while you read"_s);
        EXPECT_EQ(featured->thumbnail(), QUrl(server.base() + u"/demo-media/recitation.svg"_s))
            << "the server makes the picture's address absolute";

        // Dismisses the banner: it is gone from this run at once, and the run after this block
        // checks that the choice was stored.
        run.data.updateFeaturedNotificationStatus();
        EXPECT_FALSE(run.data.hasFeaturedAnnouncement());
    }
    // The dismissal was saved with the run that made it.
    AppRun later(profile, server.base());
    // The list is loaded first so that this run has been to the server; a false read straight
    // after construction would prove little.
    ASSERT_EQ(later.openList()->count(), 6);
    EXPECT_FALSE(later.data.hasFeaturedAnnouncement()) << "a dismissed banner is not offered again";
}

TEST_F(NotificationsTest, TheUpdateGateFollowsTheServersMinimum)
{
    struct Case {
        QString minimum;
        QString build;
        bool gate;
    };
    // The gate closes only when the minimum is above the build: 120 against 118 does, while 118
    // and 100 don't. A build number that can't be read as a number must not lock the reader out.
    const Case cases[] = {
        {u"120"_s, u"118"_s, true},
        {u"118"_s, u"118"_s, false},
        {u"100"_s, u"118"_s, false},
        {u"120"_s, u"not-a-number"_s, false},
    };
    for (const Case &c : cases) {
        // The minimum is fixed when a server starts, so each case gets its own process. It is
        // declared before the run that talks to it and so outlives it.
        ServerProcess versions;
        ASSERT_TRUE(versions.start(
            {u"--root"_s, files.path(), u"--port"_s, u"0"_s, u"--key"_s, kKey, u"--minimum-version"_s, c.minimum}));
        AppRun run(profile, versions.base(), kKey, c.build);
        const QFuture<void> check = run.data.checkForAppUpdate();
        ASSERT_TRUE(waitFor([&] { return check.isFinished(); }));
        EXPECT_EQ(run.data.forceUpdate(), c.gate) << c.minimum.toStdString() << " vs " << c.build.toStdString();
    }

    // Build 1 is below each minimum tried above, so an open gate here is due to the missing answer
    // and not to the number.
    AppRun noServer(profile, closedAddress(), kKey, u"1"_s);
    const QFuture<void> check = noServer.data.checkForAppUpdate();
    ASSERT_TRUE(waitFor([&] { return check.isFinished(); }));
    EXPECT_FALSE(noServer.data.forceUpdate()) << "no answer changes nothing";
}
