/*
 * Verifies the request that Plausible posts for an event and the status it hands to the callback,
 * against a local test server. The helper send turns the asynchronous call into a blocking one by
 * running an event loop until the callback fires. An HTTP answer is reported with its own code,
 * whereas a refused connection and a timeout both give 1. The timeout test therefore also reads
 * the log, through a message handler that is installed only around the call.
 */
#include "support/HttpTestServer.h"
#include "support/PrintQString.h"
#include "util/analytics/Plausible.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// Runs the event loop until the event's status arrives; 0 means it never did.
int send(Plausible &plausible, const QString &name, const QVariantMap &parameters, const QString &page)
{
    // No expected status is 0, so a callback that never comes makes the comparison fail.
    int status = 0;
    QEventLoop loop;
    plausible.event(name, parameters, page, [&](int s) {
        status = s;
        loop.quit();
    });
    // With the loop as receiver, the pending shot is dropped when the loop is destroyed, so an
    // early answer leaves no timer behind to act on it.
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    loop.exec();
    return status;
}

struct EventCase {
    const char *label;
    // Added to the server's base URL, to show that a trailing slash makes no difference to the
    // request.
    QString serverSuffix;
    QString osText;
    QVariantMap parameters;
    // Must come back from send unchanged, error codes included.
    int serverStatus;
    QByteArray expectedBody;
    QByteArray expectedUserAgent;
};

// Names the row in failure messages and test lists.
[[maybe_unused]] void PrintTo(const EventCase &c, std::ostream *out)
{
    *out << c.label;
}

class PlausibleEvent : public ::testing::TestWithParam<EventCase>
{
};
} // namespace

TEST_P(PlausibleEvent, PostsOnePageViewToTheEventEndpoint)
{
    const EventCase &c = GetParam();
    HttpTestServer server;
    ASSERT_TRUE(server.start());
    server.route(QStringLiteral("/api/event"), [&](const HttpTestServer::Request &) {
        return HttpTestServer::Reply {c.serverStatus, "text/plain", "ok"};
    });

    Plausible plausible(server.baseUrl() + c.serverSuffix, QStringLiteral("quran.test"), c.osText);
    EXPECT_EQ(send(plausible, QStringLiteral("Ayah Copied"), c.parameters, QStringLiteral("3 Dot Options Viewed")),
              c.serverStatus);

    // Ends the test before first() is called on an empty list, and catches an event that is posted
    // twice.
    ASSERT_EQ(server.requests().size(), 1);
    const HttpTestServer::Request &r = server.requests().first();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, QStringLiteral("/api/event"));
    EXPECT_EQ(r.headers.value("user-agent"), c.expectedUserAgent);
    EXPECT_EQ(r.headers.value("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(r.headers.value("x-forwarded-for"), "127.0.0.1");
    EXPECT_EQ(r.body, c.expectedBody);
    // Even when the address was given with a slash at the end, the stored one has none.
    EXPECT_EQ(plausible.serverUrl(), server.baseUrl());
}

// The props member is JSON text placed inside a JSON string, which is why its quotes are escaped,
// and without parameters it is "{}" and not left out. The second row also shows quotes being
// removed from the system text: Windows "11" Pro becomes Windows 11 Pro in the user agent. The
// bodies are compared byte for byte, so the order of the members matters.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlausibleEvent,
    ::testing::Values(EventCase {"WithParameters",
                                 QString(),
                                 QStringLiteral("Debian GNU/Linux 12 (bookworm)"),
                                 {{QStringLiteral("sura"), 2}, {QStringLiteral("ayah"), QStringLiteral("7")}},
                                 202,
                                 R"({"domain":"quran.test","name":"pageview","url":"app://localhost/Ayah Copied",)"
                                 R"("referrer":"app://localhost/3 Dot Options Viewed","screen_width":"600",)"
                                 R"("props":"{\"ayah\":\"7\",\"sura\":\"2\"}"})",
                                 "Mozilla/5.0 (Debian GNU/Linux 12 (bookworm); rv:53.0) Gecko/20100101 Chrome/53.0"},
                      EventCase {
                          "NoParametersTrailingSlashQuotedOs",
                          QStringLiteral("/"),
                          QStringLiteral(R"(Windows "11" Pro)"),
                          {},
                          500,
                          R"({"domain":"quran.test","name":"pageview","url":"app://localhost/Ayah Copied",)"
                          R"("referrer":"app://localhost/3 Dot Options Viewed","screen_width":"600","props":"{}"})",
                          "Mozilla/5.0 (Windows 11 Pro; rv:53.0) Gecko/20100101 Chrome/53.0"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(Plausible, EscapesTextsInTheBody)
{
    // The parameter value is escaped twice: v" becomes v\" in the inner JSON, and quoting that
    // text for the outer body gives v\\\". The é stays as plain UTF-8.
    const QByteArray body = Plausible::encodeBody(QStringLiteral("a\"b"), QStringLiteral("x\\y"), QStringLiteral("é"),
                                                  {{QStringLiteral("k"), QStringLiteral("v\"")}});
    EXPECT_EQ(body,
              QByteArray(R"({"domain":"a\"b","name":"pageview","url":"app://localhost/x\\y",)"
                         R"("referrer":"app://localhost/é","screen_width":"600",)"
                         R"("props":"{\"k\":\"v\\\"\"}"})"));
}

TEST(Plausible, UnreachableServerCompletesWithStatusOne)
{
    // The operating system picks a free port; closing the listener leaves nobody there to accept
    // the connection.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 closedPort = probe.serverPort();
    probe.close();

    Plausible plausible(QStringLiteral("http://127.0.0.1:%1").arg(closedPort), QStringLiteral("quran.test"),
                        QStringLiteral("Linux"));
    EXPECT_EQ(send(plausible, QStringLiteral("Volume Changed"), {}, QString()), 1);
}

namespace {
// Kept outside the handler because Qt takes a bare function, which has no state of its own.
QStringList g_analyticsWarnings;

void collectAnalyticsWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only warnings count, so ordinary status lines in the same category do not disturb the exact
    // comparison.
    if (type == QtWarningMsg && qstrcmp(context.category, "quran.analytics") == 0)
        g_analyticsWarnings.append(message);
}
} // namespace

TEST(Plausible, AServerThatNeverAnswersTimesOutAndSaysSo)
{
    HttpTestServer server;
    ASSERT_TRUE(server.start());
    // The server takes the request but holds back the reply, so the connection succeeds and only
    // the transfer timeout can end the wait.
    server.holdRoute(QStringLiteral("/api/event"));
    Plausible plausible(server.baseUrl(), QStringLiteral("quran.test"), QStringLiteral("Linux"));
    // Far below the 15 seconds that send allows, so the client gives up first and its callback
    // delivers the status. The same 300 appears in the expected warning.
    plausible.setTransferTimeout(300);

    g_analyticsWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectAnalyticsWarnings);
    const int status = send(plausible, QStringLiteral("Volume Changed"), {}, QString());
    // Restored before the checks, so that later messages take their usual path again.
    qInstallMessageHandler(previous);

    EXPECT_EQ(status, 1);
    EXPECT_EQ(server.requests().size(), 1) << "the request reached the server";
    EXPECT_EQ(g_analyticsWarnings,
              QStringList {QStringLiteral("Event not delivered: timed out: no answer within 300 ms")});
}
