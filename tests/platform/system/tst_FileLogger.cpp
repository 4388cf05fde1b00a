/*
 * Checks the log file of one run: a start time, then lines numbered from 1, replacing what an
 * earlier run left. It also checks that a logger whose file cannot be made drops messages and
 * tries again on a later println.
 */
#include "platform/system/FileLogger.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QString readAll(const QString &path)
{
    // A file that cannot be opened reads as empty text, which fails the callers' content checks.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

TEST(FileLogger, RunLogIsStartTimeThenNumberedLines)
{
    QTemporaryDir dir;
    {
        // The old log is longer than the new one, so writing over it without truncating would
        // leave its tail behind and break the match. The block closes it before the logger opens
        // the same path.
        QFile old(dir.filePath(QStringLiteral("log.txt")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("a previous run's log that is much longer than this one\n1. x\n2. y\n3. z\n");
    }
    FileLogger logger(dir.path());
    ASSERT_TRUE(logger.created());
    logger.println(QStringLiteral("a"));
    logger.println(QStringLiteral("b"));

    const QString content = readAll(logger.filePath());
    // No line break follows the start time: the first message's number comes straight after the
    // six digits of the fraction.
    static const QRegularExpression shape(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{6}1\. a\n2\. b\n$)"));
    EXPECT_TRUE(shape.match(content).hasMatch()) << content.toStdString();
}

TEST(FileLogger, UnwritableLocationCostsOnlyTheMessage)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no/such/dir"));
    FileLogger logger(missing);
    // The logger does not make missing parent directories itself.
    EXPECT_FALSE(logger.created());
    logger.println(QStringLiteral("dropped")); // must not crash
    EXPECT_FALSE(QFile::exists(logger.filePath()));

    // Once the place exists, the next message re-creates the file, and the one after is logged.
    ASSERT_TRUE(QDir().mkpath(missing));
    logger.println(QStringLiteral("retry creates the file"));
    EXPECT_TRUE(logger.created());
    logger.println(QStringLiteral("first"));
    // The number is 1, so neither the dropped message nor the one that re-created the file was
    // counted. The start time stands before it on the same line, hence endsWith.
    EXPECT_TRUE(readAll(logger.filePath()).endsWith(QStringLiteral("1. first\n")));
}
