// A reader's pins, collections and memorised verses survive the app dying in the middle of
// a write: a child process writes without pause to one library, is killed (SIGKILL) at a
// random moment, and the file must be intact and hold every write the child saw committed.
// The same library goes through every round, so each round also starts from a file a kill
// left behind.
#include "CrashReport.h"
#include "repository/db/SqliteDatabase.h"
#include "repository/user/BookmarkRepository.h"
#include "support/PrintQString.h"
#include "support/TempProfile.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// Folder id -> CrashReport::folderState, "M <TAB> sura" -> CrashReport::memorisedState.
using Library = QHash<QString, QString>;

void put(Library &library, const QString &state)
{
    if (CrashReport::isGone(state))
        library.remove(CrashReport::subjectOf(state));
    else
        library.insert(CrashReport::subjectOf(state), state);
}

Library readLibrary(const StoreEnvironment &stores)
{
    BookmarkRepository repo(stores);
    Library out;
    for (const BookmarkFolder &folder : repo.getFolders())
        out.insert(folder.id, CrashReport::folderState(folder));
    QMap<int, QList<MemorisedVerse>> bySura;
    for (const MemorisedVerse &verse : repo.memorisedVerses())
        bySura[verse.sura].append(verse);
    for (auto it = bySura.cbegin(); it != bySura.cend(); ++it)
        put(out, CrashReport::memorisedState(it.key(), it.value()));
    EXPECT_TRUE(repo.setAsidePath().isEmpty()) << "the file was found damaged and kept aside";
    return out;
}

QString integrity(const QString &path, const QString &key)
{
    auto db = SqliteDatabase::open(path, key);
    SqliteStatement check = db->prepare(QStringLiteral("PRAGMA integrity_check"));
    QStringList verdict;
    while (check.step())
        verdict.append(check.columnText(0));
    return verdict.join(u'\n');
}

QString difference(const Library &expected, const Library &actual)
{
    QStringList lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (actual.value(it.key()) != it.value())
            lines << QStringLiteral("expected ") + it.value() << QStringLiteral("  found ") + actual.value(it.key());
    }
    for (auto it = actual.cbegin(); it != actual.cend(); ++it) {
        if (!expected.contains(it.key()))
            lines << QStringLiteral("unexpected ") + it.value();
    }
    return lines.join(u'\n');
}

} // namespace

TEST(BookmarkCrashTest, KilledWriterLosesNoCommitAndLeavesAnIntactFile)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "QProcess::kill() is not SIGKILL here";
#else
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    TempProfile profile;
    const StoreEnvironment stores = profile.stores();
    const QString file = BookmarkRepository(stores).databasePath();
    // The library as made with the file: the "Last Read" list.
    Library committed = readLibrary(stores);
    ASSERT_EQ(committed.size(), 1);

    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        QProcess writer;
        writer.start(
            QStringLiteral(BOOKMARK_CRASH_WRITER),
            {profile.path(), QString::number(seed + quint32(round)), QString::number((round + 1) * 1000000LL)});
        ASSERT_TRUE(writer.waitForStarted()) << writer.errorString().toStdString();
        QByteArray out;
        const QDeadlineTimer readyBy(30000);
        while (!out.contains("ready\n") && writer.state() == QProcess::Running && !readyBy.hasExpired()) {
            writer.waitForReadyRead(1000);
            out += writer.readAllStandardOutput();
        }
        ASSERT_TRUE(out.contains("ready\n")) << writer.readAllStandardError().constData();
        // Reading on while it runs, so a full pipe never holds it up.
        const QDeadlineTimer killAt(50 + random.bounded(350));
        while (!killAt.hasExpired() && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(int(std::max<qint64>(1, killAt.remainingTime())));
            out += writer.readAllStandardOutput();
        }
        ASSERT_EQ(writer.state(), QProcess::Running)
            << "the writer stopped by itself: " << writer.readAllStandardError().constData();
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished());
        EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);
        out += writer.readAllStandardOutput();

        // What the lines say: every "done" is committed; the write announced last without
        // its "done" may or may not have reached the file.
        std::optional<QString> pending;
        int writes = 0;
        for (const QByteArray &raw : out.left(out.lastIndexOf('\n') + 1).split('\n')) {
            const QString line = QString::fromUtf8(raw);
            if (line.startsWith(u"next\t")) {
                pending = line.section(u'\t', 1);
            } else if (line.startsWith(u"done\t")) {
                ASSERT_TRUE(pending && *pending == line.section(u'\t', 1)) << "a commit without its announcement";
                put(committed, *pending);
                pending.reset();
                ++writes;
            }
        }
        ASSERT_GT(writes, 0) << "the writer was killed before it wrote anything";

        EXPECT_EQ(integrity(file, stores.databaseKey), QStringLiteral("ok"));
        const Library found = readLibrary(stores);
        Library withPending = committed;
        if (pending)
            put(withPending, *pending);
        ASSERT_TRUE(found == committed || found == withPending)
            << writes << " writes committed; the file differs from them:\n"
            << difference(committed, found).toStdString()
            << (pending ? "\nor, with the write in flight, " + pending->toStdString() + ":\n"
                        + difference(withPending, found).toStdString()
                        : std::string());
        committed = found;
    }
#endif
}
