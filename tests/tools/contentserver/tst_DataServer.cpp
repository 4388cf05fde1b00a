// Starts the built server with a catalogue, announcements and a file root, and asks it
// what the reader asks the data server.
#include "support/ServerProcess.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Differs from the published key, so a server that ignored --key would fail the tests that send
// this one.
const QByteArray rightKey = "k7Vq2Lm9Xw4Rt8Zp3Nb6Hc1Jd5Fg0SaE";
// The uneven spacing and the final newline would not survive parsing and writing the JSON again,
// so comparing bodies with this shows that the bytes pass through unchanged.
const QByteArray catalogue = "{ \"version\": \"3\",\n  \"lists\": [ {\"id\": 1, \"name\": \"Reciter\"} ] }\n";
// The server runs five hours east of UTC, so a date read in UTC instead of the server's
// local time would land on the wrong side of the filters.
const QList<std::pair<QString, QString>> serverZone {{QStringLiteral("TZ"), QStringLiteral("<+05>-5")}};

// Creates the parent directories as needed. The ASSERT macros return from this helper only: after
// a failure the calling test is marked as failed but still runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The destructor of QFile flushes and closes the file, so the bytes are there for a server
    // started after this returns.
    file.write(bytes);
}

// Builds one announcement file. The tags are the raw inside of a JSON array, so they bring their
// own quotes and an empty text gives []. The extra text goes in before the closing brace and must
// start with a comma; a key it repeats, such as posted_on, is expected to win over the earlier
// one.
QByteArray announcement(int id, const char *lastModified, const char *tags, bool featured, const char *extra = "")
{
    // The first arg() fills both places of %1. The second takes its four texts in one pass, so a
    // percent sign in one of them is not mistaken for a marker.
    return QStringLiteral(
               R"({"id": %1, "title": "Title %1", "details": "**Details**", "posted_on": "2024-01-01T00:00:00Z",
                             "last_modified": "%2", "status": "published", "tags": [%3], "is_featured": %4 %5})")
        .arg(id)
        .arg(QLatin1String(lastModified), QLatin1String(tags), QLatin1String(featured ? "true" : "false"),
             QLatin1String(extra))
        .toUtf8();
}

// Keeps the order of the results, so comparing the list checks sorting as well as content. An
// answer without results gives an empty list, which is why the status or the count is checked
// separately.
QList<int> ids(const QJsonObject &page)
{
    QList<int> found;
    for (const QJsonValue record : page.value(QStringLiteral("results")).toArray())
        found.append(record.toObject().value(QStringLiteral("id")).toInt());
    return found;
}

// A date-time as the reader writes it: its local time (the server's zone here), blank
// between date and time, percent-encoded.
QString readerTime(const char *utc)
{
    const QDateTime instant = QDateTime::fromString(QLatin1String(utc), Qt::ISODate);
    // 10:00:00Z becomes 2024-03-01%2015:00:00. The quotes in the format keep %20 literal, and no
    // offset is written, so the server has to apply its own zone.
    return instant.toOffsetFromUtc(5 * 3600).toString(QStringLiteral("yyyy-MM-dd'%20'HH:mm:ss"));
}

// root/ with one file and a link out of it, reciters.json, announcements/ with six good
// records and two bad files, and media/ beside it.
class DataServerTest : public ::testing::Test
{
protected:
    // Only lays out the files; each test starts its own server, so it can change files or
    // arguments first.
    void SetUp() override
    {
        // This also creates root/, which has to exist before the link can be placed in it.
        writeFile(path("root/audio/001.mp3"), "mp3");
        writeFile(path("outside.txt"), "outside");
        ASSERT_TRUE(QFile::link(path("outside.txt"), path("root/escape.txt")));
        writeFile(path("reciters.json"), catalogue);
        writeFile(path("media/picture.svg"), "<svg/>");
        // Records 1 and 4 share a second, so their order rests on the id, and record 2 is one
        // second later, which tests the edge of the date filter. Record 3 is the oldest, but
        // featured.
        writeFile(path("announcements/1.json"), announcement(1, "2024-03-01T10:00:00Z", R"("quran-linux")", false));
        writeFile(path("announcements/2.json"), announcement(2, "2024-03-01T10:00:01Z", R"("all")", false));
        writeFile(path("announcements/3.json"), announcement(3, "2024-03-01T09:00:00Z", R"("quran-windows")", true));
        writeFile(path("announcements/4.json"), announcement(4, "2024-03-01T10:00:00Z", R"("quran-linux")", true));
        // Has no tags, so a tag filter drops it. Its posted_on replaces the absolute one, and its
        // thumbnail is a path from the server's root that stands for the file in media/.
        writeFile(path("announcements/5.json"),
                  announcement(5, "-2h", "", false,
                               R"(, "posted_on": "-3d", "thumbnail": "/demo-media/picture.svg",
                                  "action": {"type": "link", "data": "https://example.org/a", "label": "Open"})"));
        writeFile(path("announcements/6.json"),
                  announcement(6, "now", R"("quran-linux")", false, R"(, "posted_on": "-45m")"));
        writeFile(path("announcements/broken.json"), "{ \"id\": 9, ");
        // Swapping the number for a string after building keeps the JSON valid, so the id is the
        // only thing wrong with this file.
        writeFile(path("announcements/badid.json"),
                  announcement(0, "now", "", false).replace("\"id\": 0", "\"id\": \"x\""));
        // The expected total of six leaves this file out, as it does the two bad ones.
        writeFile(path("announcements/notes.txt"), "not an announcement");
    }

    [[nodiscard]] QString path(const char *relative) const { return m_dir.filePath(QLatin1String(relative)); }

    // The extra options are added after a complete, valid set, so a test names only what it
    // changes.
    [[nodiscard]] QStringList arguments(const QStringList &more = {}) const
    {
        return QStringList {QStringLiteral("--root"),          path("root"),
                            QStringLiteral("--reciters"),      path("reciters.json"),
                            QStringLiteral("--announcements"), path("announcements"),
                            QStringLiteral("--key"),           QString::fromLatin1(rightKey)}
        + more;
    }

    // Needs the files from SetUp. A failed start returns from here only, and the test goes on with
    // the failure recorded.
    void startServer(const QStringList &more = {})
    {
        ASSERT_TRUE(m_server.start(arguments(more), serverZone)) << m_server.startLine().toStdString();
    }

    ServerProcess::Reply get(const QString &path) { return m_server.fetch(path, {{"Api-Key", rightKey}}); }

    // Declared before the server, so it is destroyed after it and the files outlive the server
    // object.
    QTemporaryDir m_dir;
    ServerProcess m_server;
};

TEST_F(DataServerTest, EveryDataEndpointNeedsTheKeyAndNoFileDoes)
{
    startServer();
    // Most paths come with and without the final slash or a query, as the key check must not
    // depend on the exact spelling of the path.
    const QStringList endpoints {QStringLiteral("/api/quran/audios/?format=json"),
                                 QStringLiteral("/api/quran/audios"),
                                 QStringLiteral("/api/core/announcements/?tags=quran-linux&offset=0&limit=20"),
                                 QStringLiteral("/api/core/announcements"),
                                 QStringLiteral("/core/versions/quran-linux/"),
                                 QStringLiteral("/core/versions/quran-windows")};
    // The longer and shorter keys show that a matching beginning is not enough. The last entry
    // shows that the case of the header name does not matter, while the key itself is compared as
    // it is.
    const struct {
        const char *name;
        ServerProcess::Headers headers;
        int status;
    } keys[] = {
        {"no key", {}, 403},
        {"wrong key", {{"Api-Key", "Tq5Nw8RkLm2VxZ7bHc4PyJ9eFs3GdA6u"}}, 403},
        {"the key and more", {{"Api-Key", rightKey + "x"}}, 403},
        {"the key cut short", {{"Api-Key", rightKey.chopped(1)}}, 403},
        {"the key", {{"Api-Key", rightKey}}, 200},
        {"the key, header in lower case", {{"api-key", rightKey}}, 200},
    };
    for (const QString &endpoint : endpoints) {
        for (const auto &key : keys) {
            SCOPED_TRACE(endpoint.toStdString() + " with " + key.name);
            const ServerProcess::Reply reply = m_server.fetch(endpoint, key.headers);
            EXPECT_EQ(reply.status, key.status);
            EXPECT_EQ(reply.header("Content-Type"), "application/json");
            // A refusal is JSON too, with a text in detail that says why.
            if (key.status == 403) {
                EXPECT_FALSE(reply.json().value(QStringLiteral("detail")).toString().isEmpty()) << reply.body.data();
            }
        }
    }
    EXPECT_EQ(m_server.fetch(QStringLiteral("/audio/001.mp3")).body, "mp3");
    // The key is right here, so the 405 comes from the method alone.
    EXPECT_EQ(m_server.fetch(QStringLiteral("/api/quran/audios/"), {{"Api-Key", rightKey}}, "POST").status, 405);
    // Paths under /api/ and /core/ are the data server's, never files.
    EXPECT_EQ(get(QStringLiteral("/api/other/")).status, 404);
}

TEST_F(DataServerTest, ServesTheCatalogueAsReadAndTheMinimumVersionPerSystem)
{
    startServer({QStringLiteral("--minimum-version"), QStringLiteral("120")});
    const ServerProcess::Reply reply = get(QStringLiteral("/api/quran/audios/?format=json"));
    EXPECT_EQ(reply.status, 200);
    // Compared as bytes, not as parsed JSON, so any reformatting would show.
    EXPECT_EQ(reply.body, catalogue);

    for (const char *os : {"android", "ios", "macos", "windows", "linux"}) {
        for (const char *slash : {"/", ""}) {
            const ServerProcess::Reply version
                = get(QStringLiteral("/core/versions/quran-%1%2").arg(QLatin1String(os), QLatin1String(slash)));
            EXPECT_EQ(version.status, 200) << os;
            EXPECT_EQ(version.json(), QJsonObject({{QStringLiteral("minimum_required_version_code"), 120}})) << os;
        }
    }
    // Sent with the right key, so the answer is 404 and not 403: an unknown system, an empty one,
    // a missing prefix and a path that goes on too long.
    for (const char *other : {"/core/versions/quran-beos/", "/core/versions/quran-/", "/core/versions/linux/",
                              "/core/versions/quran-linux/extra/"})
        EXPECT_EQ(get(QLatin1String(other)).status, 404) << other;
}

TEST_F(DataServerTest, AnswersAnUnusableCatalogueWith503AndSaysSoAtStart)
{
    const struct {
        const char *name;
        QByteArray content; // empty: no file
    } cases[] = {{"missing", {}}, {"an array", "[1, 2]"}, {"cut short", "{\"version\": \"3\", "}};
    for (const auto &catalogueCase : cases) {
        SCOPED_TRACE(catalogueCase.name);
        // SetUp wrote a good catalogue, so it has to go first; in the missing case nothing takes
        // its place.
        QFile::remove(path("reciters.json"));
        if (!catalogueCase.content.isEmpty())
            writeFile(path("reciters.json"), catalogueCase.content);
        ServerProcess server;
        // A bad catalogue does not keep the server from starting; only the requests for it fail.
        // Each case gets a new server, as the message is expected in that server's own output.
        ASSERT_TRUE(server.start(arguments()));
        const ServerProcess::Reply reply = server.fetch(QStringLiteral("/api/quran/audios/"), {{"Api-Key", rightKey}});
        EXPECT_EQ(reply.status, 503);
        EXPECT_FALSE(reply.json().value(QStringLiteral("detail")).toString().isEmpty()) << reply.body.data();
        // stop() returns what the server has written, so it comes after the request.
        EXPECT_TRUE(server.stop().contains("Catalogue requests get 503"));
    }
}

TEST_F(DataServerTest, FiltersAndPagesTheAnnouncementsNewestFirst)
{
    startServer();
    // Without a filter the order is 6 (now), 5 (two hours ago), 2 (10:00:01), then 4 before 1 in
    // the same second because the higher id wins, and 3 last. The count is the number of matches
    // before paging: offset=2&limit=2 returns 2 and 4 but still counts 6. The filter for 10:00:00Z
    // is sent as 15:00:00; read as UTC, it would wrongly drop record 2.
    const struct {
        QString query;
        QList<int> ids;
        int count;
    } cases[] = {
        {QString(), {6, 5, 2, 4, 1, 3}, 6},
        {QStringLiteral("tags=quran-linux"), {6, 4, 1}, 3},
        {QStringLiteral("tags=quran-linux,all"), {6, 2, 4, 1}, 4},
        {QStringLiteral("tags=quran-macos"), {}, 0},
        {QStringLiteral("is_featured=true"), {4, 3}, 2},
        {QStringLiteral("is_featured=false"), {6, 5, 2, 1}, 4},
        // What the reader asks for its featured announcement.
        {QStringLiteral("tags=quran-linux,all&limit=1&is_featured=true"), {4}, 1},
        // Strictly later: records changed at the given second itself are left out.
        {QStringLiteral("last_modified__gt=") + readerTime("2024-03-01T10:00:00Z"), {6, 5, 2}, 3},
        {QStringLiteral("last_modified__gt=") + readerTime("2024-03-01T09:59:59Z"), {6, 5, 2, 4, 1}, 5},
        {QStringLiteral("last_modified__gt=2024-03-01T09:30:00Z"), {6, 5, 2, 4, 1}, 5},
        {QStringLiteral("tags=quran-linux&offset=0&limit=20&last_modified__gt=") + readerTime("2024-03-01T09:59:59Z"),
         {6, 4, 1},
         3},
        {QStringLiteral("offset=2&limit=2"), {2, 4}, 6},
        {QStringLiteral("offset=10"), {}, 6},
        {QStringLiteral("limit=0"), {}, 6},
        {QStringLiteral("format=json&unknown=1"), {6, 5, 2, 4, 1, 3}, 6},
    };
    for (const auto &filter : cases) {
        SCOPED_TRACE(filter.query.toStdString());
        const ServerProcess::Reply reply = get(QStringLiteral("/api/core/announcements/?") + filter.query);
        // Stops at the first failed request, as an error answer would otherwise look like an empty
        // page.
        ASSERT_EQ(reply.status, 200) << reply.body.data();
        EXPECT_EQ(ids(reply.json()), filter.ids);
        EXPECT_EQ(reply.json().value(QStringLiteral("count")).toInt(), filter.count);
    }
}

TEST_F(DataServerTest, RefusesAQueryItCannotReadWith400)
{
    startServer();
    // A parameter that is present but empty is refused, unlike one left out. The others fail on a
    // sign, a fraction, a number beyond 32 bits, a word that is no boolean and a month 13. Unknown
    // parameters are not errors, as the filter test shows.
    for (const char *query :
         {"limit=abc", "limit=-1", "limit=1.5", "offset=", "offset=+2", "offset=99999999999", "is_featured=maybe",
          "last_modified__gt=yesterday", "last_modified__gt=2024-13-01%2010:00:00", "last_modified__gt="}) {
        const ServerProcess::Reply reply = get(QStringLiteral("/api/core/announcements/?") + QLatin1String(query));
        EXPECT_EQ(reply.status, 400) << query;
        EXPECT_FALSE(reply.json().value(QStringLiteral("detail")).toString().isEmpty()) << query;
    }
}

TEST_F(DataServerTest, ResolvesRelativeDatesAndRootThumbnailsPerRequest)
{
    startServer();
    // The server takes its own time between these two readings, so the test can bound that time
    // without knowing it exactly.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const QJsonObject page = get(QStringLiteral("/api/core/announcements/")).json();
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QHash<int, QJsonObject> byId;
    for (const QJsonValue record : page.value(QStringLiteral("results")).toArray())
        byId.insert(record.toObject().value(QStringLiteral("id")).toInt(), record.toObject());
    // Later lookups use value(), which returns an empty object for a missing id, so the number of
    // records is settled first.
    ASSERT_EQ(byId.size(), 6);

    const QRegularExpression isoUtc(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"));
    // Returns whole seconds, so the offsets below can be compared exactly. It uses EXPECT because
    // an ASSERT cannot return from a function that has a result.
    const auto instant = [&](int id, const char *key) {
        const QString text = byId.value(id).value(QLatin1String(key)).toString();
        EXPECT_TRUE(isoUtc.match(text).hasMatch()) << id << key << text.toStdString();
        return QDateTime::fromString(text, Qt::ISODate).toSecsSinceEpoch();
    };
    // "now" is the second after the request's own.
    const qint64 now = instant(6, "last_modified") - 1;
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    // Every relative date in the answer has to come from the same moment: with a request at second
    // 10000, "now" is 10001 and -45m is 7300, not 7301.
    EXPECT_EQ(instant(6, "posted_on"), now - 45 * 60);
    EXPECT_EQ(instant(5, "last_modified"), now - 2 * 3600);
    EXPECT_EQ(instant(5, "posted_on"), now - 3 * 86400);
    // Absolute dates are passed through as written.
    EXPECT_EQ(byId.value(1).value(QStringLiteral("last_modified")).toString(), QStringLiteral("2024-03-01T10:00:00Z"));

    const QString thumbnail = byId.value(5).value(QStringLiteral("thumbnail")).toString();
    // The path is completed with the server's own address. The next check takes the address off
    // again, because fetch() is given a path, and needs no key since the picture is a file.
    EXPECT_EQ(thumbnail, m_server.base() + QStringLiteral("/demo-media/picture.svg"));
    EXPECT_EQ(m_server.fetch(thumbnail.mid(m_server.base().size())).body, "<svg/>");
    EXPECT_EQ(byId.value(5).value(QStringLiteral("action")).toObject().value(QStringLiteral("label")).toString(),
              QStringLiteral("Open"));
    // Tags and the featured mark serve only for filtering and are not sent. Thumbnail and action
    // are present in every record, even though only file 5 sets them.
    for (const QJsonObject &record : std::as_const(byId)) {
        EXPECT_FALSE(record.contains(QStringLiteral("tags")));
        EXPECT_FALSE(record.contains(QStringLiteral("is_featured")));
        EXPECT_TRUE(record.contains(QStringLiteral("thumbnail")));
        EXPECT_TRUE(record.contains(QStringLiteral("action")));
    }
}

TEST_F(DataServerTest, SkipsAnUnreadableFileReportingItOnceAndSeesEditsAtOnce)
{
    startServer();
    EXPECT_EQ(get(QStringLiteral("/api/core/announcements/")).json().value(QStringLiteral("count")).toInt(), 6);
    writeFile(path("announcements/7.json"), announcement(7, "-1m", R"("all")", false));
    ASSERT_TRUE(QFile::remove(path("announcements/1.json")));
    // The server was not restarted. Record 7, a minute old, falls between 6 and 5, and record 1 is
    // gone.
    EXPECT_EQ(ids(get(QStringLiteral("/api/core/announcements/")).json()), QList<int>({6, 7, 5, 2, 4, 3}));
    const QByteArray log = m_server.stop();
    // The directory was read for two requests, so a report on each reading would give a count of
    // 2.
    EXPECT_EQ(log.count("broken.json"), 1) << log.data();
    EXPECT_EQ(log.count("badid.json"), 1) << log.data();
}

TEST(DataServerPagingTest, PagesBy20AndCapsTheLimitAt100)
{
    QTemporaryDir dir;
    // All records share one instant, so the order is by id alone and each page can be worked out
    // from its offset.
    for (int id = 1; id <= 120; ++id)
        writeFile(dir.filePath(QStringLiteral("announcements/%1.json").arg(id)),
                  announcement(id, "2024-03-01T10:00:00Z", R"("all")", false));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("root")));
    ServerProcess server;
    // No --key is given, so the requests below carry the published key.
    ASSERT_TRUE(server.start({QStringLiteral("--root"), dir.filePath(QStringLiteral("root")),
                              QStringLiteral("--announcements"), dir.filePath(QStringLiteral("announcements"))}));
    // The first id is 120 minus the offset: offset=20 starts at 100, and offset=115 starts at 5
    // with only five records left, fewer than the limit. A limit of 500 is cut to 100 rather than
    // refused.
    const struct {
        const char *query;
        int size;
        int firstId; // the same instant for all: the higher id first
    } cases[] = {{"", 20, 120},          {"offset=20", 20, 100},  {"offset=100", 20, 20},
                 {"offset=110", 10, 10}, {"limit=500", 100, 120}, {"offset=115&limit=20", 5, 5}};
    for (const auto &page : cases) {
        const ServerProcess::Reply reply
            = server.fetch(QStringLiteral("/api/core/announcements/?") + QLatin1String(page.query),
                           {{"Api-Key", "Tq5Nw8RkLm2VxZ7bHc4PyJ9eFs3GdA6u"}});
        const QList<int> found = ids(reply.json());
        EXPECT_EQ(reply.json().value(QStringLiteral("count")).toInt(), 120) << page.query;
        // Has to stop the test here, because first() must not be called on an empty list.
        ASSERT_EQ(found.size(), page.size) << page.query;
        EXPECT_EQ(found.first(), page.firstId) << page.query;
    }
}

TEST_F(DataServerTest, TakesTheKeyFromTheOptionThenTheEnvironmentThenThePublishedOne)
{
    const QByteArray published = "Tq5Nw8RkLm2VxZ7bHc4PyJ9eFs3GdA6u";
    const QByteArray fromEnvironment = "EnvKey0123456789EnvKey0123456789";
    // In the first case both sources are set, so the key from the environment has to be refused
    // there.
    const struct {
        bool option;
        bool environment;
        QByteArray accepted;
    } cases[] = {{true, true, rightKey}, {false, true, fromEnvironment}, {false, false, published}};
    for (const auto &source : cases) {
        // Built by hand, because arguments() always adds --key.
        QStringList args {QStringLiteral("--root"), path("root"), QStringLiteral("--reciters"), path("reciters.json")};
        if (source.option)
            args << QStringLiteral("--key") << QString::fromLatin1(rightKey);
        QList<std::pair<QString, QString>> environment;
        if (source.environment)
            environment.append({QStringLiteral("QURAN_CONTENT_SERVER_KEY"), QString::fromLatin1(fromEnvironment)});
        ServerProcess server;
        ASSERT_TRUE(server.start(args, environment));
        // Tries all three keys on each server: exactly one may be accepted, so a lower source
        // cannot stay valid beside a higher one.
        for (const QByteArray &key : {rightKey, fromEnvironment, published}) {
            const int status = server.fetch(QStringLiteral("/api/quran/audios/"), {{"Api-Key", key}}).status;
            EXPECT_EQ(status, key == source.accepted ? 200 : 403) << key.data();
        }
    }
}

TEST_F(DataServerTest, LogsRequestsButNeverTheKey)
{
    startServer();
    const QByteArray wrongKey = "WrongKeyWrongKeyWrongKeyWrongKey";
    // Sends both keys to both kinds of endpoint and to a file, so accepted and refused requests
    // both leave lines in the log.
    for (const QByteArray &key : {rightKey, wrongKey}) {
        m_server.fetch(QStringLiteral("/api/quran/audios/?format=json"), {{"Api-Key", key}});
        m_server.fetch(QStringLiteral("/api/core/announcements/?limit=1"), {{"Api-Key", key}});
        m_server.fetch(QStringLiteral("/audio/001.mp3"), {{"Api-Key", key}});
    }
    const QByteArray log = m_server.stop();
    // The log line holds method, path with query, and status. Finding a 200 and a 403 proves that
    // requests were logged, without which the two checks for the keys would pass on an empty log.
    EXPECT_TRUE(log.contains("GET /api/core/announcements/?limit=1 200")) << log.data();
    EXPECT_TRUE(log.contains("GET /api/quran/audios/?format=json 403")) << log.data();
    EXPECT_FALSE(log.contains(rightKey));
    EXPECT_FALSE(log.contains(wrongKey));

    ServerProcess quiet;
    ASSERT_TRUE(quiet.start(arguments({QStringLiteral("--quiet")})));
    quiet.fetch(QStringLiteral("/audio/001.mp3"));
    EXPECT_FALSE(quiet.stop().contains("/audio/001.mp3"));
}

TEST_F(DataServerTest, ExportsAStaticTreeOfTheFilesAndTheAnswers)
{
    const QString out = path("export/site");
    QByteArray output;
    // Exporting ends the process by itself with code 0, and the check below makes sure that it did
    // not begin to serve.
    ASSERT_EQ(ServerProcess::run(
                  arguments({QStringLiteral("--minimum-version"), QStringLiteral("7"), QStringLiteral("--export"), out,
                             QStringLiteral("--public-url"), QStringLiteral("https://cdn.example.org/quran/")}),
                  &output),
              0)
        << output.data();
    EXPECT_FALSE(output.contains("listening on"));
    // A file that cannot be opened gives a text of its own, so a failed comparison tells a missing
    // file from an empty one.
    const auto read = [&](const char *relative) {
        QFile file(QDir(out).filePath(QLatin1String(relative)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    };
    EXPECT_EQ(read("audio/001.mp3"), "mp3");
    EXPECT_EQ(read("demo-media/picture.svg"), "<svg/>");
    // The link leads out of the root, so what it points to must not end up in the exported tree.
    EXPECT_FALSE(QFileInfo::exists(QDir(out).filePath(QStringLiteral("escape.txt"))));
    EXPECT_EQ(read("api/quran/audios/index.json"), catalogue);
    // Each endpoint becomes a directory with an index.json in it, and the version number is the
    // one given on the command line.
    for (const char *os : {"android", "ios", "macos", "windows", "linux"}) {
        EXPECT_EQ(QJsonDocument::fromJson(
                      read(qPrintable(QStringLiteral("core/versions/quran-%1/index.json").arg(QLatin1String(os)))))
                      .object(),
                  QJsonObject({{QStringLiteral("minimum_required_version_code"), 7}}))
            << os;
    }
    const QJsonObject page = QJsonDocument::fromJson(read("api/core/announcements/index.json")).object();
    // All in one page, featured ones first: a static host answers every query with it.
    EXPECT_EQ(ids(page), QList<int>({4, 3, 6, 5, 2, 1}));
    EXPECT_EQ(page.value(QStringLiteral("count")).toInt(), 6);
    for (const QJsonValue record : page.value(QStringLiteral("results")).toArray()) {
        EXPECT_FALSE(record.toObject().contains(QStringLiteral("tags")));
        // Relative dates are fixed at the time of the export, since the files cannot work them out
        // per request.
        EXPECT_TRUE(record.toObject().value(QStringLiteral("last_modified")).toString().endsWith(QLatin1Char('Z')));
    }
    // Index 3 is record 5 in the order checked above. The public URL ends in a slash and the
    // thumbnail begins with one, but the result has just one between them.
    EXPECT_EQ(page.value(QStringLiteral("results")).toArray().at(3).toObject().value(QStringLiteral("thumbnail")),
              QStringLiteral("https://cdn.example.org/quran/demo-media/picture.svg"));
}

TEST_F(DataServerTest, RefusesToExportIntoTheRoot)
{
    ASSERT_TRUE(QFile::link(path("root"), path("alias")));
    // The targets are the root itself, a new directory under an existing one, one whose parent
    // does not exist yet, and one that is inside the root only once the link is followed.
    for (const char *target : {"root", "root/audio/site", "root/new/site", "alias/site"}) {
        QByteArray output;
        EXPECT_EQ(ServerProcess::run(arguments({QStringLiteral("--export"), path(target)}), &output), 2) << target;
        EXPECT_TRUE(output.contains("inside it")) << output.data();
        // The refusal has to come before anything is created, so not even the parent of the target
        // may appear.
        EXPECT_FALSE(QFileInfo::exists(path("root/new"))) << target;
        EXPECT_FALSE(QFileInfo::exists(path("root/api"))) << target;
    }
}

TEST_F(DataServerTest, RefusesBadArgumentsWithExitCode2)
{
    // Each entry is added to arguments that are valid by themselves, so it alone causes the
    // refusal. Port 70000 is above the largest port, 65535, and the last entry is a host name that
    // cannot resolve.
    const QList<QStringList> cases {
        {QStringLiteral("--bogus")},
        {QStringLiteral("--port"), QStringLiteral("70000")},
        {QStringLiteral("--minimum-version"), QStringLiteral("-1")},
        {QStringLiteral("--minimum-version"), QStringLiteral("ten")},
        {QStringLiteral("--key"), QString()},
        {QStringLiteral("--address"), QStringLiteral("localhost.invalid")},
    };
    for (const QStringList &bad : cases) {
        QByteArray output;
        EXPECT_EQ(ServerProcess::run(arguments(bad), &output), 2) << bad.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(output.contains("listening on")) << output.data();
    }
    QByteArray output;
    // Passes its own arguments, since arguments() would name the root that exists.
    EXPECT_EQ(ServerProcess::run({QStringLiteral("--root"), path("missing")}, &output), 2) << output.data();
}

// The demo content shipped with the server: every file is read, one is featured for every
// desktop, and every picture it names is served.
TEST(DemoContentTest, EveryDemoAnnouncementIsServedWithItsPicture)
{
    // The macro has to be a string literal supplied by the build, as QStringLiteral accepts
    // nothing else.
    const QDir demo(QStringLiteral(CONTENT_SERVER_DEMO));
    // Left empty, so the pictures cannot come from the file root.
    QTemporaryDir root;
    ServerProcess server;
    ASSERT_TRUE(server.start({QStringLiteral("--root"), root.path(), QStringLiteral("--announcements"),
                              demo.filePath(QStringLiteral("announcements"))}));
    const ServerProcess::Headers key {{"Api-Key", "Tq5Nw8RkLm2VxZ7bHc4PyJ9eFs3GdA6u"}};
    const QJsonObject page = server.fetch(QStringLiteral("/api/core/announcements/?limit=100"), key).json();
    const qsizetype files = QDir(demo.filePath(QStringLiteral("announcements")))
                                .entryList({QStringLiteral("*.json")}, QDir::Files)
                                .size();
    // A file that the server skipped would make the count smaller than the number of files.
    EXPECT_EQ(page.value(QStringLiteral("count")).toInt(), files);
    // A reader who started the app for the first time a moment ago sees them all: the app
    // asks only for what changed after its first run.
    const QString justNow = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd%20HH:mm:ss"));
    const QJsonObject sinceFirstRun
        = server.fetch(QStringLiteral("/api/core/announcements/?limit=100&last_modified__gt=") + justNow, key).json();
    EXPECT_EQ(sinceFirstRun.value(QStringLiteral("count")).toInt(), files);
    for (const char *os : {"linux", "windows", "macos"}) {
        const QJsonObject featured
            = server
                  .fetch(QStringLiteral("/api/core/announcements/?tags=quran-%1,all&limit=1&is_featured=true")
                             .arg(QLatin1String(os)),
                         key)
                  .json();
        // The count disregards limit=1, so this also fails if two featured records match the same
        // system.
        EXPECT_EQ(featured.value(QStringLiteral("count")).toInt(), 1) << os;
    }
    int pictures = 0;
    for (const QJsonValue record : page.value(QStringLiteral("results")).toArray()) {
        const QString thumbnail = record.toObject().value(QStringLiteral("thumbnail")).toString();
        if (thumbnail.isEmpty())
            continue;
        ++pictures;
        ASSERT_TRUE(thumbnail.startsWith(server.base())) << thumbnail.toStdString();
        const ServerProcess::Reply picture = server.fetch(thumbnail.mid(server.base().size()));
        EXPECT_EQ(picture.status, 200) << thumbnail.toStdString();
        EXPECT_EQ(picture.header("Content-Type"), "image/svg+xml");
    }
    // Without this the test would pass if no record named a picture and the loop had checked
    // nothing.
    EXPECT_GE(pictures, 1);
    EXPECT_FALSE(server.stop().contains("skipping announcement"));
}

} // namespace
