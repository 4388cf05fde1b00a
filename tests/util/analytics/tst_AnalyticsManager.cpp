/*
 * Checks what AnalyticsManager sends and logs for an event, using a local HTTP server, a closed
 * port, or no server address at all. Each event test builds a manager from settingsFor, attaches a
 * signal spy and a LogCapture, calls forEvent, then waits on the spy, because the result arrives
 * through the event loop. The log lines pass through the global g_lines, so only one LogCapture
 * should be alive at a time. The last test covers the registration of the instance that QML
 * receives.
 */
#include "platform/system/DeploymentSettings.h"
#include "support/HttpTestServer.h"
#include "support/PrintQString.h"
#include "util/analytics/AnalyticsManager.h"
#include "util/analytics/Plausible.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {
// Global because a Qt message handler is a plain function pointer and cannot carry an object.
QStringList g_lines;

void capture(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // Other categories are dropped, so that the exact list comparison in the test without a server
    // is not upset by unrelated Qt messages.
    if (qstrcmp(context.category, "quran.analytics") == 0)
        g_lines.append(message);
}

// Records the analytics log lines for the life of the object.
class LogCapture
{
public:
    LogCapture()
        : m_previous(qInstallMessageHandler(capture))
    {
        // Lines left by an earlier test would otherwise count for this one.
        g_lines.clear();
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    [[nodiscard]] const QStringList &lines() const { return g_lines; }

private:
    // Put back by the destructor, so captures must end in the reverse order of their creation.
    QtMessageHandler m_previous;
};

DeploymentSettings settingsFor(const QString &server)
{
    // Starts from the defaults and replaces only the two analytics fields; an empty server means
    // that nothing is sent.
    DeploymentSettings s = DeploymentSettings::defaults();
    s.analyticsUrl = server;
    s.analyticsSite = QStringLiteral("quran.test");
    return s;
}
} // namespace

TEST(AnalyticsManager, SendsTheEventAndLogsItsStatus)
{
    HttpTestServer server;
    ASSERT_TRUE(server.start());
    server.route(QStringLiteral("/api/event"), [](const HttpTestServer::Request &) {
        return HttpTestServer::Reply {202, "text/plain", "ok"};
    });
    // The extra slash checks that joining still requests /api/event and not a path with a doubled
    // slash.
    AnalyticsManager manager(settingsFor(server.baseUrl() + QStringLiteral("/")));
    // The spy has to be connected before forEvent, or a completion could be missed.
    QSignalSpy finished(&manager, &AnalyticsManager::eventFinished);
    LogCapture log;

    manager.forEvent(QStringLiteral("Surah Viewed"), QStringLiteral("Drawer Viewed"),
                     {{QStringLiteral("surah"), 2}, {QStringLiteral("ayah"), 255}});
    EXPECT_TRUE(finished.isEmpty()) << "forEvent must not wait for the server";
    ASSERT_TRUE(finished.wait(15000));

    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().path, QStringLiteral("/api/event"));
    const QJsonObject body = QJsonDocument::fromJson(server.requests().first().body).object();
    EXPECT_EQ(body.value(QStringLiteral("url")).toString(), QStringLiteral("app://localhost/Surah Viewed"));
    // The props value is itself a string holding JSON. Its numbers have become strings, and ayah
    // precedes surah because a QVariantMap is ordered by key.
    EXPECT_EQ(body.value(QStringLiteral("props")).toString(), QStringLiteral(R"({"ayah":"255","surah":"2"})"));
    EXPECT_TRUE(log.lines().contains(QStringLiteral(R"(Event ("Surah Viewed":Drawer Viewed) has monitored )"
                                                    R"(with parameters {"ayah":"255","surah":"2"} for user %1 202)")
                                         .arg(manager.userNumber())))
        << log.lines().join(QLatin1Char('\n')).toStdString();
}

TEST(AnalyticsManager, UnreachableServerLogsStatusOne)
{
    // Listening and closing again yields a port number that was free a moment ago, so the
    // connection should be refused at once and not run into a timeout.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    AnalyticsManager manager(settingsFor(QStringLiteral("http://127.0.0.1:%1").arg(closedPort)));
    QSignalSpy finished(&manager, &AnalyticsManager::eventFinished);
    LogCapture log;

    manager.forEvent(QStringLiteral("Volume Changed"), QString());
    ASSERT_TRUE(finished.wait(15000));
    // The third signal argument carries the status; 1 stands for a request that got no HTTP
    // answer.
    EXPECT_EQ(finished.first().at(2).toInt(), 1);
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral(R"(Event ("Volume Changed":) has monitored with parameters {} for user %1 1)")
            .arg(manager.userNumber())));
}

TEST(AnalyticsManager, WithoutServerSendsNothingAndSaysSoOnce)
{
    AnalyticsManager manager(settingsFor(QString()));
    QSignalSpy finished(&manager, &AnalyticsManager::eventFinished);
    LogCapture log;

    manager.forEvent(QStringLiteral("Drawer Viewed"), QString());
    manager.forEvent(QStringLiteral("Settings Viewed"), QString());
    // Here the wait is meant to run out: 200 ms without a signal shows that neither event
    // completed.
    EXPECT_FALSE(finished.wait(200));
    // Two events but one line: comparing the whole list also catches a repeated notice.
    EXPECT_EQ(log.lines(), QStringList {QStringLiteral("No analytics server configured; events are not sent")});
    EXPECT_TRUE(manager.plausible()->userAgent().isEmpty()) << "no request may have been prepared";
}

TEST(AnalyticsManager, QmlSingletonIsTheInstanceTheRootHandsOver)
{
    {
        AnalyticsManager manager(settingsFor(QString()));
        // The manager stays owned by this block; registering it only makes it known to create().
        AnalyticsManager::setQmlInstance(&manager);
        EXPECT_EQ(AnalyticsManager::create(nullptr, nullptr), &manager);
    }
    EXPECT_EQ(AnalyticsManager::qmlInstance(), nullptr) << "a destroyed instance is forgotten";
}
