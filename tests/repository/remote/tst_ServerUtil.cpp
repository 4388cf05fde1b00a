/*
 * Runs the server client against a local HTTP server and checks both directions: the address,
 * query and headers it sends, and what it makes of good, broken, late or oversized answers.
 * Requests give futures, and announcements that arrive are stored through a database worker. The
 * tests therefore look at the returned value and then at what the store holds. Routes are set
 * before the call that uses them and can be replaced between calls on the same client.
 */
#include "repository/announcement/AnnouncementRepository.h"
#include "repository/db/DbWorker.h"
#include "repository/remote/ServerError.h"
#include "repository/remote/ServerUtil.h"
#include "support/HttpTestServer.h"
#include "support/PrintQString.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"

#include <QFuture>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const QString kKey = QStringLiteral("Kx9testKeyOnlyForThisSuite0000ab");
const QString kAnnouncements = QStringLiteral("/api/core/announcements/");

// Both dates take the same value, and the label sits inside the nested action object, where the
// featured announcement test expects it to be picked up.
QJsonObject record(int id, const QString &lastModified = QStringLiteral("2026-12-10T10:00:00Z"))
{
    return QJsonObject {
        {QStringLiteral("id"), id},
        {QStringLiteral("title"), QStringLiteral("News %1").arg(id)},
        {QStringLiteral("details"), QStringLiteral("Body")},
        {QStringLiteral("posted_on"), lastModified},
        {QStringLiteral("last_modified"), lastModified},
        {QStringLiteral("status"), QStringLiteral("published")},
        {QStringLiteral("thumbnail"), QJsonValue::Null},
        {QStringLiteral("action"),
         QJsonObject {{QStringLiteral("type"), QStringLiteral("link")},
                      {QStringLiteral("data"), QStringLiteral("https://example.org/%1").arg(id)},
                      {QStringLiteral("label"), QStringLiteral("More")}}},
    };
}

// The count covers the records of this page alone. An empty list gives a valid answer with no
// results, which is different from an answer that lacks the results field.
QJsonDocument page(const QList<int> &ids)
{
    QJsonArray results;
    for (int id : ids)
        results.append(record(id));
    return QJsonDocument(
        QJsonObject {{QStringLiteral("count"), int(ids.size())}, {QStringLiteral("results"), results}});
}

// EXPECT is used because ASSERT cannot appear in a function that returns a value. result() throws
// again any exception held by the future, so calls that are expected to fail handle their future
// themselves.
template<class T> T resultOf(QFuture<T> future)
{
    EXPECT_TRUE(waitFor([&] { return future.isFinished(); }));
    return future.result();
}

// The lines the network category logs while it lives.
class NetLog
{
public:
    // The handler is installed for the whole process, and the one before it is kept to be
    // restored. Two of these must not live at once: the second would save handle as its own
    // predecessor, and each message would then call itself without end.
    NetLog() { s_previous = qInstallMessageHandler(&NetLog::handle); }
    ~NetLog() { qInstallMessageHandler(s_previous); }
    // Returns a copy made under the lock, because other threads may be logging while the caller
    // goes through the lines.
    static QStringList lines()
    {
        QMutexLocker lock(&s_mutex);
        return s_lines;
    }

private:
    // Static because Qt takes a plain function pointer, which is also why the state is static.
    // Messages are kept whatever their category, and they stay after the object is gone.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        {
            // The inner scope releases the lock before the message is passed on, so the mutex is
            // not held while another handler runs.
            QMutexLocker lock(&s_mutex);
            s_lines.append(message);
        }
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
};

class ServerClient : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }

    // The reference is good until the next call, which destroys the client it points to. A null
    // base, the default, selects the local server, while a base that is empty but not null is
    // passed on as it is.
    ServerUtil &client(const QString &base = {})
    {
        HttpClient::Limits limits;
        // A short time-out keeps the tests with a silent server quick. The 1 MiB cap is small
        // enough for the 2 MiB and 50 MiB bodies used below to exceed it.
        limits.receiveTimeoutMs = 400;
        limits.maxBodyBytes = 1024 * 1024;
        util = std::make_unique<ServerUtil>(base.isNull() ? server.baseUrl() : base, kKey, limits, &worker, store);
        return *util;
    }

    // Reads through the worker that the client was given, so the read takes its turn behind jobs
    // already queued there.
    QList<qint64> storedIds()
    {
        QList<qint64> ids;
        for (const Announcement &a : resultOf(worker.run([s = store] { return s->getAnnouncementsFromBothTable(); })))
            ids.append(a.id);
        return ids;
    }

    HttpTestServer server;
    TempProfile profile;
    DbWorker worker;
    std::shared_ptr<AnnouncementRepository> store = std::make_shared<AnnouncementRepository>(profile.stores());
    // Declared last so that it is destroyed first: it holds a pointer to the worker, which must
    // outlive it.
    std::unique_ptr<ServerUtil> util;
};
} // namespace

TEST(ServerEndpoint, EveryPathIsRelativeToTheBaseHoweverItIsWritten)
{
    // The cases cover a base with and without a closing slash against a path with and without a
    // leading one. The result must have a single slash at the join. The prefix must survive too,
    // although ordinary URL resolution would drop it for a path that starts with a slash.
    struct Case {
        QString base, path, expected;
    } cases[] = {
        {u"http://h:1"_s, u"/api/quran/audios/"_s, u"http://h:1/api/quran/audios/"_s},
        {u"http://h:1/"_s, u"core/versions/quran-linux/"_s, u"http://h:1/core/versions/quran-linux/"_s},
        {u"https://h/prefix/"_s, u"/api/core/announcements/"_s, u"https://h/prefix/api/core/announcements/"_s},
        {u"https://h/prefix"_s, u"core/versions/quran-linux/"_s, u"https://h/prefix/core/versions/quran-linux/"_s},
    };
    QUrlQuery since;
    since.addQueryItem(u"last_modified__gt"_s, u"2026-12-01 09:05:07"_s);
    // The space has to be sent as %20, while the colons stay as they are.
    EXPECT_TRUE(HttpClient::endpoint(u"http://h"_s, u"/a/"_s, since).toEncoded().endsWith("2026-12-01%2009:05:07"));
    for (const Case &c : cases)
        EXPECT_EQ(HttpClient::endpoint(c.base, c.path).toString(), c.expected)
            << c.base.toStdString() << " + " << c.path.toStdString();
}

TEST_F(ServerClient, EveryRequestCarriesTheKeyAndJsonHeadersAndNoLogShowsTheKey)
{
    server.routeJson(QStringLiteral("/prefix/api/quran/audios/"), QJsonDocument(QJsonObject {{u"version"_s, u"1"_s}}));
    server.routeJson(QStringLiteral("/prefix") + kAnnouncements, page({}));
    server.routeJson(QStringLiteral("/prefix/core/versions/quran-%1/").arg(ServerUtil::platformTag()),
                     QJsonDocument(QJsonObject {{u"minimum_required_version_code"_s, 3}}));
    NetLog log;
    // The base has a prefix and a closing slash, so the routes above match if the prefix is kept
    // and the slash is not doubled.
    ServerUtil &util = client(server.baseUrl() + QStringLiteral("/prefix/"));

    // The caller's Accept-Language is passed on, but its Accept value must give way to the JSON
    // one, as the header checks below show.
    const auto catalogue = resultOf(util.get({{"Accept-Language", "en"}, {"Accept", "text/html"}}));
    ASSERT_TRUE(catalogue.has_value());
    EXPECT_EQ(catalogue->value(u"version").toString(), QStringLiteral("1"));
    EXPECT_TRUE(resultOf(util.getAnnouncement(0, QDateTime::currentDateTime())).isEmpty());
    EXPECT_FALSE(resultOf(util.getFeaturedAnnouncement(-1)).has_value());
    EXPECT_EQ(resultOf(util.getMinimumVersion()), std::optional<qint64>(3));

    // One request for each of the four calls. The first is the catalogue, which is why index 0 is
    // used for its language and query.
    ASSERT_EQ(server.requests().size(), 4);
    for (const HttpTestServer::Request &request : server.requests()) {
        EXPECT_EQ(request.headers.value("api-key"), kKey.toUtf8()) << request.path.toStdString();
        EXPECT_EQ(request.headers.value("accept"), "application/json") << request.path.toStdString();
        EXPECT_EQ(request.headers.value("content-type"), "application/json") << request.path.toStdString();
    }
    EXPECT_EQ(server.requests()[0].headers.value("accept-language"), "en");
    EXPECT_EQ(server.requests()[0].query, QStringLiteral("format=json"));
    // Without this, the search for the key would pass by looking through no lines at all.
    EXPECT_FALSE(NetLog::lines().isEmpty());
    for (const QString &line : NetLog::lines())
        EXPECT_FALSE(line.contains(kKey)) << line.toStdString();
}

TEST_F(ServerClient, AnAnnouncementPageIsAskedForThisPlatformSinceTheFirstRunAndStored)
{
    QList<int> twenty;
    for (int id = 1; id <= 20; ++id)
        twenty.append(id);
    server.routeJson(kAnnouncements, page(twenty));
    // The single-digit hour, minute and second show the zero padding: the query must read
    // 09:05:07.
    const QDateTime since(QDate(2026, 12, 1), QTime(9, 5, 7));

    const QList<Announcement> got = resultOf(client().getAnnouncement(20, since));
    ASSERT_EQ(got.size(), 20);
    EXPECT_EQ(got.first().id, 1) << "server order";
    const QUrlQuery query(server.requests().first().query);
    EXPECT_EQ(query.queryItemValue(u"tags"_s), QStringLiteral("quran-") + ServerUtil::platformTag());
    EXPECT_EQ(query.queryItemValue(u"offset"_s), QStringLiteral("20"));
    EXPECT_EQ(query.queryItemValue(u"limit"_s), QStringLiteral("20"));
    // Full decoding is needed because the space in the date travels percent-encoded.
    EXPECT_EQ(query.queryItemValue(u"last_modified__gt"_s, QUrl::FullyDecoded), QStringLiteral("2026-12-01 09:05:07"));
    EXPECT_EQ(storedIds().size(), 20);
}

TEST_F(ServerClient, BadAnswersGiveAClearResultAndLoseNothingStored)
{
    server.routeJson(kAnnouncements, page({7}));
    ServerUtil &util = client();
    // Puts one announcement in the store first, so that each failing answer below has something it
    // could wrongly remove or replace.
    ASSERT_EQ(resultOf(util.getAnnouncement(0, {})).size(), 1);
    ASSERT_EQ(storedIds(), (QList<qint64> {7}));

    // An answer that arrives with status 200 but cannot be used ends in ServerError. A refused,
    // oversized or late answer counts as an empty page.
    enum class Outcome { emptyPage, serverError };
    struct Case {
        const char *name;
        std::function<void()> arrange;
        Outcome outcome;
    } cases[] = {
        {"malformed JSON", [&] { server.routeBytes(kAnnouncements, "{\"results\": [", "application/json"); },
         Outcome::serverError},
        {"no results",
         [&] {
             server.routeJson(kAnnouncements, QJsonDocument(QJsonObject {{u"detail"_s, u"x"_s}}));
         },
         Outcome::serverError},
        {"a record without id",
         [&] {
             // The single result is a bare number, not an object, so there is no id to read.
             server.routeJson(kAnnouncements, QJsonDocument(QJsonObject {{u"results"_s, QJsonArray {1}}}));
         },
         Outcome::serverError},
        {"status 500", [&] { server.routeJson(kAnnouncements, page({8}), 500); }, Outcome::emptyPage},
        {"wrong key (403)", [&] { server.routeJson(kAnnouncements, QJsonDocument(QJsonObject {}), 403); },
         Outcome::emptyPage},
        {"a body past the cap",
         [&] { server.routeBytes(kAnnouncements, QByteArray(50 * 1024 * 1024, ' '), "application/json"); },
         Outcome::emptyPage},
        {"slower than the time-out", [&] { server.holdRoute(kAnnouncements); }, Outcome::emptyPage},
    };
    for (const Case &c : cases) {
        c.arrange();
        // The future is kept here instead of going through resultOf, because for some cases
        // reading the result is expected to throw.
        QFuture<QList<Announcement>> future = util.getAnnouncement(0, {});
        ASSERT_TRUE(waitFor([&] { return future.isFinished(); })) << c.name;
        if (c.outcome == Outcome::serverError) {
            EXPECT_THROW(future.result(), ServerError) << c.name;
        } else {
            EXPECT_TRUE(future.result().isEmpty()) << c.name;
        }
        // The status 500 answer carries a well-formed record 8. The store still holding just 7
        // shows that the body of a failed answer is not stored.
        EXPECT_EQ(storedIds(), (QList<qint64> {7})) << c.name;
    }
}

TEST_F(ServerClient, TheCatalogueIsAnObjectOrNoResult)
{
    const QString path = QStringLiteral("/api/quran/audios/");
    ServerUtil &util = client();
    // The first case is valid JSON with an array at the top, and the status 500 case has a proper
    // object. So neither good JSON nor the right shape is enough alone: it takes an object from a
    // successful answer.
    struct Case {
        const char *name;
        std::function<void()> arrange;
    } failures[] = {
        {"an empty list", [&] { server.routeJson(path, QJsonDocument(QJsonArray {})); }},
        {"malformed", [&] { server.routeBytes(path, "{", "application/json"); }},
        {"status 500",
         [&] {
             server.routeJson(path, QJsonDocument(QJsonObject {{u"lists"_s, QJsonArray {}}}), 500);
         }},
        {"a body past the cap", [&] { server.routeBytes(path, QByteArray(2 * 1024 * 1024, ' '), "application/json"); }},
        {"no answer in time", [&] { server.holdRoute(path); }},
    };
    for (const Case &c : failures) {
        c.arrange();
        EXPECT_FALSE(resultOf(util.get()).has_value()) << c.name;
    }

    // Listening without a port number makes the system choose a free one. Closing the socket again
    // leaves an address where a connection is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString nobody = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    EXPECT_FALSE(resultOf(client(nobody).get()).has_value()) << "nobody listening";
    // Each client() replaces the one before: ask the last one only.
    ServerUtil &unconfigured = client(u""_s);
    EXPECT_FALSE(unconfigured.hasServer());
    EXPECT_FALSE(resultOf(unconfigured.get()).has_value()) << "no server configured";
}

TEST_F(ServerClient, TheFeaturedAnnouncementIsOfferedUntilDismissed)
{
    server.routeJson(kAnnouncements, page({42}));
    ServerUtil &util = client();
    // The argument is the id of the dismissed announcement. No record has the id -1, so nothing
    // counts as dismissed here, whereas 42 below hides the record and 41 does not.
    const auto featured = resultOf(util.getFeaturedAnnouncement(-1));
    ASSERT_TRUE(featured.has_value());
    EXPECT_EQ(featured->label, QStringLiteral("More")) << "the featured record takes its action's texts";
    const QUrlQuery query(server.requests().last().query);
    EXPECT_EQ(query.queryItemValue(u"tags"_s), QStringLiteral("quran-%1,all").arg(ServerUtil::platformTag()));
    EXPECT_EQ(query.queryItemValue(u"is_featured"_s), QStringLiteral("true"));
    EXPECT_FALSE(resultOf(util.getFeaturedAnnouncement(42)).has_value()) << "dismissed";
    EXPECT_TRUE(resultOf(util.getFeaturedAnnouncement(41)).has_value()) << "another one was dismissed";
    server.routeJson(kAnnouncements, page({}));
    EXPECT_FALSE(resultOf(util.getFeaturedAnnouncement(-1)).has_value());
    // The ordinary announcement request stores what it receives. This one must not, even after
    // several answers that held a record.
    EXPECT_TRUE(storedIds().isEmpty()) << "the featured request stores nothing";
}

TEST_F(ServerClient, TheMinimumVersionIsANumberOnlyFromA200)
{
    const QString path = QStringLiteral("/core/versions/quran-%1/").arg(ServerUtil::platformTag());
    ServerUtil &util = client();
    // The text "120" is not converted to a number, and a missing field gives no value, not zero.
    // In the last case the body is good but the status is 404, so the number in it must be
    // ignored.
    struct Case {
        QJsonObject body;
        int status;
        std::optional<qint64> expected;
    } cases[] = {
        {{{u"minimum_required_version_code"_s, 120}}, 200, 120},
        {{{u"minimum_required_version_code"_s, u"120"_s}}, 200, std::nullopt},
        {{}, 200, std::nullopt},
        {{{u"minimum_required_version_code"_s, 120}}, 404, std::nullopt},
    };
    for (const Case &c : cases) {
        server.routeJson(path, QJsonDocument(c.body), c.status);
        EXPECT_EQ(resultOf(util.getMinimumVersion()), c.expected) << c.status;
    }
}
