#include "platform/system/FileLogMessageHandler.h"
#include "platform/system/FileLogger.h"
#include "platform/system/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
QMutex g_mutex;
QStringList g_passedOn;

// Stands in for stderr, the handler installed before.
void previousHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    const QMutexLocker lock(&g_mutex);
    g_passedOn.append(message);
}

QStringList passedOn()
{
    const QMutexLocker lock(&g_mutex);
    return g_passedOn;
}

// The numbered lines of a run's log, without their numbers.
QStringList logLines(const FileLogger &log)
{
    QFile file(log.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression number(QStringLiteral(R"(^(?:[-\d :.]{26})?\d+\. )"));
    QStringList out;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out.append(QString(line).remove(number));
    return out;
}

class FileLogMessageHandlerTest : public testing::Test
{
protected:
    FileLogMessageHandlerTest()
        : m_outer(qInstallMessageHandler(previousHandler))
    {
        const QMutexLocker lock(&g_mutex);
        g_passedOn.clear();
    }
    ~FileLogMessageHandlerTest() override { qInstallMessageHandler(m_outer); }

    QTemporaryDir m_dir;
    FileLogger m_log {m_dir.path()};

private:
    QtMessageHandler m_outer;
};
} // namespace

TEST_F(FileLogMessageHandlerTest, WarningsAndErrorsReachTheFileAndEveryMessageGoesOn)
{
    {
        const FileLogMessageHandler handler(m_log);
        qCWarning(lcPrefs) << "Cannot write preferences";
        qCCritical(lcApp) << "The application frame failed to load";
        qWarning("without a category");
        qCInfo(lcPrefs) << "APP INSTALLED DATE";
        qCDebug(lcDb) << "a debug line";
    }
    qCWarning(lcPrefs) << "after the handler went";

    EXPECT_EQ(logLines(m_log),
              (QStringList {QStringLiteral("[warning] quran.prefs: Cannot write preferences"),
                            QStringLiteral("[critical] quran.app: The application frame failed to load"),
                            QStringLiteral("[warning] default: without a category")}));
    const QStringList onward = passedOn();
    for (const char *message : {"Cannot write preferences", "The application frame failed to load",
                                "without a category", "APP INSTALLED DATE", "after the handler went"})
        EXPECT_TRUE(onward.contains(QLatin1String(message))) << message;
}

// The database thread and the UI thread log at the same time; no line is lost or torn.
TEST_F(FileLogMessageHandlerTest, MessagesOfSeveralThreadsAreEachOneWholeLine)
{
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    {
        const FileLogMessageHandler handler(m_log);
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back(QThread::create([t] {
                for (int i = 0; i < kEach; ++i)
                    qCWarning(lcDb).noquote() << QStringLiteral("thread %1 message %2").arg(t).arg(i);
            }));
            threads.back()->start();
        }
        for (const auto &thread : threads)
            thread->wait();
    }
    const QStringList lines = logLines(m_log);
    ASSERT_EQ(lines.size(), kThreads * kEach);
    static const QRegularExpression shape(QStringLiteral(R"(^\[warning\] quran\.db: thread \d message \d+$)"));
    for (const QString &line : lines)
        ASSERT_TRUE(shape.match(line).hasMatch()) << line.toStdString();
    EXPECT_EQ(passedOn().size(), kThreads * kEach);
}

// A log whose file cannot be made warns about it while it holds its lock; that warning
// must not wait for the lock (a hang) on its way through the handler.
TEST(FileLogMessageHandler, ALogThatCannotWriteYetNeitherHangsNorLosesLaterLines)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no/such/dir"));
    FileLogger log(missing);
    const QtMessageHandler outer = qInstallMessageHandler(previousHandler);
    {
        const QMutexLocker lock(&g_mutex);
        g_passedOn.clear();
    }
    {
        const FileLogMessageHandler handler(log);
        // A store writes directly while the file cannot be made.
        log.println(QStringLiteral("dropped"));
        qCWarning(lcNet) << "first";
        EXPECT_TRUE(QDir().mkpath(missing));
        qCWarning(lcNet) << "second"; // makes the file
        qCWarning(lcNet) << "third";
        // A line the stores write directly while the handler is in place.
        log.println(QStringLiteral("Injecting sqlite"));
    }
    qInstallMessageHandler(outer);

    EXPECT_EQ(logLines(log),
              (QStringList {QStringLiteral("[warning] quran.net: third"), QStringLiteral("Injecting sqlite")}));
    const QStringList onward = passedOn();
    EXPECT_TRUE(onward.contains(QStringLiteral("first")));
    EXPECT_FALSE(onward.filter(QStringLiteral("Couldn't create the log file")).isEmpty()) << "the log's own warning";
}
