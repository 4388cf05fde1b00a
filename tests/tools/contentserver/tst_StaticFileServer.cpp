// Starts the built server on a temporary root and asks it what a downloading client asks.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Reply {
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    std::unique_ptr<QNetworkReply> raw;

    [[nodiscard]] QByteArray header(const char *name) const { return raw->rawHeader(name); }
};

class StaticFileServerTest : public ::testing::Test
{
protected:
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
        QFile secret(base.filePath(QStringLiteral("secret.txt")));
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write("secret");
        secret.close();
        ASSERT_TRUE(QFile::link(secret.fileName(), base.filePath(QStringLiteral("root/escape.txt"))));

        m_server.setProgram(QStringLiteral(CONTENT_SERVER_BINARY));
        m_server.setArguments({QStringLiteral("--root"), base.filePath(QStringLiteral("root")),
                               QStringLiteral("--port"), QStringLiteral("0")});
        // The request log goes to the test output; only the listening line is read back.
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start();
        ASSERT_TRUE(m_server.waitForStarted());
        while (!m_server.canReadLine() && m_server.state() == QProcess::Running)
            m_server.waitForReadyRead();
        const QByteArray line = m_server.readLine().trimmed();
        ASSERT_TRUE(line.startsWith("listening on http://127.0.0.1:")) << line.constData();
        m_base = QString::fromLatin1(line.mid(int(sizeof("listening on ")) - 1));
    }

    void TearDown() override
    {
        m_server.kill();
        m_server.waitForFinished();
    }

    Reply fetch(const QString &path, const QList<std::pair<QByteArray, QByteArray>> &headers = {},
                const QByteArray &verb = "GET")
    {
        QNetworkRequest request(QUrl(m_base + path));
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);
        Reply reply;
        reply.raw.reset(verb == "HEAD" ? m_network.head(request) : m_network.get(request));
        QEventLoop loop;
        QObject::connect(reply.raw.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        reply.status = reply.raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply.error = reply.raw->error();
        reply.body = reply.raw->readAll();
        return reply;
    }

    QTemporaryDir m_dir;
    QByteArray m_content;
    QProcess m_server;
    QString m_base;
    QNetworkAccessManager m_network;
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
    ASSERT_TRUE(tag.startsWith('"') && tag.endsWith('"')) << tag.constData();

    const Reply head = fetch(QStringLiteral("/audio/001.mp3"), {}, "HEAD");
    EXPECT_EQ(head.status, 200);
    EXPECT_TRUE(head.body.isEmpty());
    EXPECT_EQ(head.header("Content-Length"), QByteArray::number(m_content.size()));
    EXPECT_EQ(head.header("ETag"), tag);

    const Reply unchanged = fetch(QStringLiteral("/audio/001.mp3"), {{"If-None-Match", tag}});
    EXPECT_EQ(unchanged.status, 304);
    EXPECT_TRUE(unchanged.body.isEmpty());
    EXPECT_EQ(fetch(QStringLiteral("/audio/001.mp3"), {{"If-None-Match", "\"other\""}}).status, 200);
}

TEST_F(StaticFileServerTest, AnswersByteRanges)
{
    const Reply middle = fetch(QStringLiteral("/audio/001.mp3"), {{"Range", "bytes=1000-70999"}});
    EXPECT_EQ(middle.status, 206);
    EXPECT_EQ(middle.body, m_content.mid(1000, 70000));
    EXPECT_EQ(middle.header("Content-Range"), "bytes 1000-70999/" + QByteArray::number(m_content.size()));

    const Reply tail = fetch(QStringLiteral("/audio/001.mp3"), {{"Range", "bytes=-5"}});
    EXPECT_EQ(tail.status, 206);
    EXPECT_EQ(tail.body, m_content.right(5));

    const Reply beyond = fetch(QStringLiteral("/audio/001.mp3"), {{"Range", "bytes=200000-"}});
    EXPECT_EQ(beyond.status, 416);
    EXPECT_EQ(beyond.header("Content-Range"), "bytes */" + QByteArray::number(m_content.size()));
}

TEST_F(StaticFileServerTest, RefusesWhatIsNotAFileInsideTheRoot)
{
    for (const char *path : {"/../secret.txt", "/audio/%2e%2e/%2e%2e/secret.txt", "/escape.txt", "/empty", "/audio/",
                             "/", "/missing.mp3"}) {
        const Reply reply = fetch(QString::fromLatin1(path));
        EXPECT_EQ(reply.status, 404) << path;
        EXPECT_NE(reply.body, "secret") << path;
    }
}

} // namespace
