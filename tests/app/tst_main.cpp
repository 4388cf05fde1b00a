// The real app started twice on one profile, as a user or a script starts it.
#include "platform/system/SingleInstance.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <ostream>

namespace {
// A start of the app that is stopped when the test ends, whatever happened.
class App
{
public:
    explicit App(const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(QURAN_APP_PATH), arguments);
    }
    ~App()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    App(const App &) = delete;
    App &operator=(const App &) = delete;

    QProcess &process() { return m_process; }
    // Everything the app wrote to stderr so far.
    QString errors()
    {
        m_errors += m_process.readAllStandardError();
        return QString::fromUtf8(m_errors);
    }

private:
    QProcess m_process;
    QByteArray m_errors;
};

// A killed app leaves its socket file in the temporary folder; the test takes it away.
class ChannelCleanup
{
public:
    explicit ChannelCleanup(const QString &channel)
        : m_channel(channel)
    { }
    ~ChannelCleanup() { QLocalServer::removeServer(m_channel); }

    ChannelCleanup(const ChannelCleanup &) = delete;
    ChannelCleanup &operator=(const ChannelCleanup &) = delete;

private:
    QString m_channel;
};

// True once an app listens on the channel and runs its event loop: it acknowledges an
// empty request (which only raises its window).
bool answers(const QString &channel)
{
    QLocalSocket socket;
    socket.connectToServer(channel);
    if (!socket.waitForConnected(500))
        return false;
    socket.write("{}\n");
    // The app listens before it loads its views and answers after.
    const QDeadlineTimer deadline(30000);
    while (!socket.canReadLine() && !deadline.hasExpired() && socket.state() == QLocalSocket::ConnectedState)
        socket.waitForReadyRead(100);
    return socket.canReadLine() && socket.readLine().trimmed() == "ok";
}
} // namespace

namespace {
// A start that only answers on the terminal, with no display of any kind at hand.
struct TerminalCase {
    const char *name;
    QStringList arguments;
    int exitCode;
    const char *stdoutHas; // nullptr: stdout stays empty
    const char *stderrHas;
};

void PrintTo(const TerminalCase &c, std::ostream *out)
{
    *out << c.name;
}

class AnswersWithoutADisplay : public ::testing::TestWithParam<TerminalCase>
{
};
} // namespace

TEST_P(AnswersWithoutADisplay, AndExits)
{
    const TerminalCase &c = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    QProcess app;
    app.setProcessEnvironment(environment);
    app.start(QStringLiteral(QURAN_APP_PATH), c.arguments);
    ASSERT_TRUE(app.waitForFinished(30000));
    const QString out = QString::fromUtf8(app.readAllStandardOutput());
    const QString err = QString::fromUtf8(app.readAllStandardError());
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(app.exitCode(), c.exitCode) << err.toStdString();
    if (c.stdoutHas)
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.stdoutHas))) << out.toStdString();
    else
        EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    EXPECT_TRUE(err.contains(QString::fromUtf8(c.stderrHas))) << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswersWithoutADisplay,
    ::testing::Values(
        TerminalCase {"Help", {QStringLiteral("--help")}, 0, "--sura <n>", ""},
        TerminalCase {"HelpAll", {QStringLiteral("--help-all")}, 0, "--page <n>", ""},
        TerminalCase {"Version", {QStringLiteral("--version")}, 0, "QuranReader " QURAN_APP_VERSION, ""},
        TerminalCase {
            "UnknownOption", {QStringLiteral("--surah"), QStringLiteral("3")}, 1, nullptr, "Unknown option 'surah'"}),
    [](const ::testing::TestParamInfo<TerminalCase> &info) { return std::string(info.param.name); });

TEST(App, SecondStartOnAProfileHandsOverItsRequestAndLeaves)
{
    TempProfile profile;
    const QString channel = SingleInstance::serverNameFor(profile.path());
    const ChannelCleanup cleanup(channel); // after the apps have stopped
    App first({QStringLiteral("--profile"), profile.path()});
    ASSERT_TRUE(waitFor([&channel] { return answers(channel); }, 60000)) << first.errors().toStdString();

    App second({QStringLiteral("--profile"), profile.path(), QStringLiteral("--sura"), QStringLiteral("2"),
                QStringLiteral("--ayah"), QStringLiteral("5"), QStringLiteral("--page"), QStringLiteral("abc")});
    ASSERT_TRUE(second.process().waitForFinished(30000)) << second.errors().toStdString();
    EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process().exitCode(), 0) << second.errors().toStdString();
    EXPECT_TRUE(second.errors().contains(QStringLiteral("already runs on this profile")))
        << second.errors().toStdString();
    EXPECT_TRUE(second.errors().contains(QStringLiteral("--page expects a page number from 1; ignoring it\n")))
        << second.errors().toStdString();

    EXPECT_EQ(first.process().state(), QProcess::Running);
    EXPECT_TRUE(waitFor([&first] {
        return first.errors().contains(QStringLiteral(R"(asks for {"ayah":5,"sura":2})"));
    })) << first.errors().toStdString();

    // Killed, the first leaves its channel behind; the next start takes it over.
    first.process().kill();
    ASSERT_TRUE(first.process().waitForFinished());
    App third({QStringLiteral("--profile"), profile.path()});
    EXPECT_TRUE(waitFor([&channel] { return answers(channel); }, 60000)) << third.errors().toStdString();
    EXPECT_EQ(third.process().state(), QProcess::Running) << third.errors().toStdString();
}
