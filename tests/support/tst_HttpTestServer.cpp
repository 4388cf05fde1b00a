/*
 * Checks the test server over a real connection with a file, a JSON route and two requests that
 * end in 404. Client and server share the test's thread, and the event loop inside fetch() serves
 * both. Requests go out one at a time, so the record keeps their order.
 */
#include "support/HttpTestServer.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
struct Fetched {
    int status = 0;
    QByteArray body;
};

Fetched fetch(QNetworkAccessManager &nam, const QUrl &url, const QByteArray &post = {})
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Only a null body means GET; an empty one that is not null is still posted.
    QNetworkReply *reply = post.isNull() ? nam.get(request) : nam.post(request, post);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    Fetched out {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    reply->deleteLater();
    return out;
}
} // namespace

TEST(HttpTestServer, ServesFilesJsonAndRecordsRequests)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("v1/quran")));
    QFile file(dir.filePath(QStringLiteral("v1/quran/a.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("payload");
    file.close();

    HttpTestServer server;
    ASSERT_TRUE(server.start());
    // Given without its closing slash, so the file request below also covers the one
    // serveDirectory() adds.
    server.serveDirectory(QStringLiteral("/files"), dir.path());
    server.routeJson(QStringLiteral("/api/version"), QJsonDocument(QJsonObject {{QStringLiteral("v"), 3}}));

    QNetworkAccessManager nam;
    const Fetched f = fetch(nam, QUrl(server.baseUrl() + QStringLiteral("/files/v1/quran/a.bin")));
    EXPECT_EQ(f.status, 200);
    EXPECT_EQ(f.body, "payload");
    EXPECT_EQ(fetch(nam, QUrl(server.baseUrl() + QStringLiteral("/api/version"))).body, R"({"v":3})");
    // Gives 404 whether the client resolves the dots to "/secret", which nothing serves, or the
    // server receives them and refuses.
    EXPECT_EQ(fetch(nam, QUrl(server.baseUrl() + QStringLiteral("/files/../secret"))).status, 404);
    const Fetched posted = fetch(nam, QUrl(server.baseUrl() + QStringLiteral("/api/event")), R"({"a":1})");
    EXPECT_EQ(posted.status, 404);

    // All four count, the two answered with 404 included, since recording does not depend on a
    // route.
    ASSERT_EQ(server.requests().size(), 4);
    EXPECT_EQ(server.requests().last().method, "POST");
    EXPECT_EQ(server.requests().last().body, R"({"a":1})");
    // The client's Content-Type is found under its lower-case name, the form in which the server
    // stores header names.
    EXPECT_EQ(server.requests().last().headers.value("content-type"), "application/json");
}
