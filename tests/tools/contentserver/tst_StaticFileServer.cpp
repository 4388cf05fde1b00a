// Starts the built server on a temporary root and asks it what a downloading client asks.
#include "support/ServerProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Reply = ServerProcess::Reply;

// GoogleTest constructs a new fixture for each test, so every test gets its own directory and its
// own server process.
class StaticFileServerTest : public ::testing::Test
{
protected:
    // The tree has to be complete before the server starts, and the files are closed first so that
    // buffered bytes reach the disk. The loop appends two bytes per round, 100000 in total, and
    // the pattern repeats only every 260 bytes, so a range read from a slightly wrong offset does
    // not match.
    void SetUp() override
    {
        const QDir base(m_dir.path());
        ASSERT_TRUE(base.mkpath(QStringLiteral("root/audio")));
        ASSERT_TRUE(base.mkpath(QStringLiteral("root/empty")));
        // Larger than the server's read chunks, so streaming across chunks is exercised.
        for (int i = 0; i < 50000; ++i)
            m_content.append(char('a' + i % 26)).append(char('0' + i % 10));
        QFile file(base.filePath(QStringLiteral("root/audio/001.mp3")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(m_content);
        file.close();
        // Lies beside the root, reachable only by climbing out or through the escape.txt link made
        // below.
        QFile secret(base.filePath(QStringLiteral("secret.txt")));
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write("secret");
        secret.close();
        ASSERT_TRUE(QFile::link(secret.fileName(), base.filePath(QStringLiteral("root/escape.txt"))));

        ASSERT_TRUE(m_server.start(
            {QStringLiteral("--root"), base.filePath(QStringLiteral("root")), QStringLiteral("--quiet")}))
            << m_server.startLine().toStdString();
    }

    Reply fetch(const QString &path, const ServerProcess::Headers &headers = {}, const QByteArray &verb = "GET")
    {
        return m_server.fetch(path, headers, verb);
    }

    // Declared before m_server and therefore destroyed after it, so the directory still exists
    // while the server object is torn down.
    QTemporaryDir m_dir;
    QByteArray m_content;
    ServerProcess m_server;
};

TEST_F(StaticFileServerTest, ServesAWholeFileWithItsValidators)
{
    const Reply whole = fetch(QStringLiteral("/audio/001.mp3"));
    EXPECT_EQ(whole.status, 200);
    EXPECT_EQ(whole.body, m_content);
    EXPECT_EQ(whole.header("Content-Length"), QByteArray::number(m_content.size()));
    EXPECT_EQ(whole.header("Content-Type"), "audio/mpeg");
    EXPECT_FALSE(whole.header("Last-Modified").isEmpty());
    const QByteArray tag = whole.header("ETag");
    // Fatal, because the later requests reuse the tag; an entity tag is sent with its quotes, and
    // If-None-Match has to repeat them.
    ASSERT_TRUE(tag.startsWith('"') && tag.endsWith('"')) << tag.constData();

    // HEAD must report the length of the full file although no body follows.
    const Reply head = fetch(QStringLiteral("/audio/001.mp3"), {}, "HEAD");
    EXPECT_EQ(head.status, 200);
    EXPECT_TRUE(head.body.isEmpty());
    EXPECT_EQ(head.header("Content-Length"), QByteArray::number(m_content.size()));
    EXPECT_EQ(head.header("ETag"), tag);

    const Reply unchanged = fetch(QStringLiteral("/audio/001.mp3"), {{"If-None-Match", tag}});
    EXPECT_EQ(unchanged.status, 304);
    EXPECT_TRUE(unchanged.body.isEmpty());
    // A tag that does not match means the client's copy is stale, so the file is sent again.
    EXPECT_EQ(fetch(QStringLiteral("/audio/001.mp3"), {{"If-None-Match", "\"other\""}}).status, 200);
}

TEST_F(StaticFileServerTest, AnswersByteRanges)
{
    // Both ends of a byte range are inclusive: 70999 - 1000 + 1 gives the 70000 bytes compared
    // below.
    const Reply middle = fetch(QStringLiteral("/audio/001.mp3"), {{"Range", "bytes=1000-70999"}});
    EXPECT_EQ(middle.status, 206);
    EXPECT_EQ(middle.body, m_content.mid(1000, 70000));
    EXPECT_EQ(middle.header("Content-Range"), "bytes 1000-70999/" + QByteArray::number(m_content.size()));

    // A range without a start counts from the end, here bytes 99995 to 99999.
    const Reply tail = fetch(QStringLiteral("/audio/001.mp3"), {{"Range", "bytes=-5"}});
    EXPECT_EQ(tail.status, 206);
    EXPECT_EQ(tail.body, m_content.right(5));

    // The last valid offset is 99999, so nothing can be served and the reply names only the total
    // size.
    const Reply beyond = fetch(QStringLiteral("/audio/001.mp3"), {{"Range", "bytes=200000-"}});
    EXPECT_EQ(beyond.status, 416);
    EXPECT_EQ(beyond.header("Content-Range"), "bytes */" + QByteArray::number(m_content.size()));
}

TEST_F(StaticFileServerTest, RefusesWhatIsNotAFileInsideTheRoot)
{
    // From root/audio, two encoded parent steps lead to the directory holding secret.txt.
    for (const char *path : {"/../secret.txt", "/audio/%2e%2e/%2e%2e/secret.txt", "/escape.txt", "/empty", "/audio/",
                             "/", "/missing.mp3"}) {
        const Reply reply = fetch(QString::fromLatin1(path));
        EXPECT_EQ(reply.status, 404) << path;
        EXPECT_NE(reply.body, "secret") << path;
    }
}

} // namespace
