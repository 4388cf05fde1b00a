/*
 * Exercises a JSON-backed key and value store on files in temporary folders. A restart is played
 * by destroying one store and opening another on the same path. A value can be set before it is on
 * disk, so the tests call flush() or end the store's scope before they look at the file. Files
 * that are damaged or too large are moved aside and the store starts empty but writable, while a
 * path that cannot be read is left alone and values live in memory only.
 */
#include "platform/prefs/PreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QString prefsPath(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("preferences.json"));
}

// Returns void because ASSERT_TRUE needs it; a failure leaves this helper but not the calling
// test. The file is closed on return, so a store opened next sees all the bytes.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Lists what the store has set aside. The part of the name after "corrupt-" is left open.
QStringList asideFiles(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList({QStringLiteral("preferences.json.corrupt-*")}, QDir::Files);
}
} // namespace

TEST(PreferenceStore, ValuesOfEveryTypeSurviveARestart)
{
    QTemporaryDir dir;
    {
        // The inner scope destroys this store, so the one below can know the values only from the
        // file.
        PreferenceStore prefs(prefsPath(dir));
        EXPECT_TRUE(prefs.setBool(QStringLiteral("ARABIC"), false));
        // Too large for 32 bits, so a store that narrowed integers would fail here.
        EXPECT_TRUE(prefs.setInt(QStringLiteral("APP_INSTALL_DATE"), 1735689600123LL));
        EXPECT_TRUE(prefs.setDouble(QStringLiteral("arabicFontSize"), 23.5));
        EXPECT_TRUE(prefs.setString(QStringLiteral("ARABIC_FONT"), QStringLiteral("Amiri")));
        EXPECT_TRUE(prefs.setStringList(QStringLiteral("LAST_READ"), {QStringLiteral("8"), QStringLiteral("15")}));
        EXPECT_TRUE(prefs.setStringList(QStringLiteral("empty"), {}));
    }
    PreferenceStore prefs(prefsPath(dir));
    EXPECT_TRUE(prefs.loadError().isEmpty());
    EXPECT_EQ(prefs.getBool(QStringLiteral("ARABIC")), false);
    EXPECT_EQ(prefs.getInt(QStringLiteral("APP_INSTALL_DATE")), 1735689600123LL);
    EXPECT_EQ(prefs.getDouble(QStringLiteral("arabicFontSize")), 23.5);
    EXPECT_EQ(prefs.getString(QStringLiteral("ARABIC_FONT")), QStringLiteral("Amiri"));
    EXPECT_EQ(prefs.getStringList(QStringLiteral("LAST_READ")),
              (QStringList {QStringLiteral("8"), QStringLiteral("15")}));
    // The getter returns an optional, and an absent value does not equal an empty list, so this
    // shows that the key itself was kept.
    EXPECT_EQ(prefs.getStringList(QStringLiteral("empty")), QStringList {});
    EXPECT_FALSE(prefs.getBool(QStringLiteral("missing")).has_value());
}

TEST(PreferenceStore, AValueOfAnotherTypeReadsAsAbsent)
{
    QTemporaryDir dir;
    PreferenceStore prefs(prefsPath(dir));
    prefs.setString(QStringLiteral("arabicFontSize"), QStringLiteral("large"));
    prefs.setDouble(QStringLiteral("theme"), 2.5);
    prefs.setStringList(QStringLiteral("QURAN_SCRIPT"), {QStringLiteral("1")});
    EXPECT_FALSE(prefs.getDouble(QStringLiteral("arabicFontSize")).has_value());
    // 2.5 has a fraction, so it reads as absent and is not rounded; 4.0 below does read as 4.
    EXPECT_FALSE(prefs.getInt(QStringLiteral("theme")).has_value());
    EXPECT_FALSE(prefs.getInt(QStringLiteral("QURAN_SCRIPT")).has_value());
    EXPECT_FALSE(prefs.getStringList(QStringLiteral("arabicFontSize")).has_value());
    // A whole real is still a valid integer, and an integer a valid real.
    prefs.setDouble(QStringLiteral("whole"), 4.0);
    EXPECT_EQ(prefs.getInt(QStringLiteral("whole")), 4);
    prefs.setInt(QStringLiteral("int"), 19);
    EXPECT_EQ(prefs.getDouble(QStringLiteral("int")), 19.0);
}

TEST(PreferenceStore, RemovedKeyStaysRemovedAfterRestart)
{
    QTemporaryDir dir;
    {
        PreferenceStore prefs(prefsPath(dir));
        prefs.setString(QStringLiteral("CUSTOM_AUDIO_DIRECTORY"), QStringLiteral("/music"));
        prefs.remove(QStringLiteral("CUSTOM_AUDIO_DIRECTORY"));
    }
    PreferenceStore prefs(prefsPath(dir));
    EXPECT_FALSE(prefs.contains(QStringLiteral("CUSTOM_AUDIO_DIRECTORY")));
}

TEST(PreferenceStore, CorruptFileIsKeptAsideAndDefaultsAreUsed)
{
    // Being valid JSON is not enough: "[1,2,3]" has an array at the top level, and the last case
    // has a number where the object of values belongs.
    const QByteArray cases[] = {"{not json", "[1,2,3]", "\x00\xff\xfe garbage", "{\"values\": 5}"};
    for (const QByteArray &content : cases) {
        QTemporaryDir dir;
        writeFile(prefsPath(dir), content);
        PreferenceStore prefs(prefsPath(dir));
        EXPECT_FALSE(prefs.loadError().isEmpty()) << content.constData();
        EXPECT_FALSE(prefs.contains(QStringLiteral("theme")));
        const QStringList aside = asideFiles(dir);
        ASSERT_EQ(aside.size(), 1) << content.constData();
        QFile kept(dir.filePath(aside.first()));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), content) << "the damaged file is kept byte for byte";
        // New values are stored normally afterwards.
        EXPECT_TRUE(prefs.setInt(QStringLiteral("theme"), 3));
        // The first store is still open here, so its value has to be pushed to disk before a
        // second store reads the same file.
        prefs.flush();
        EXPECT_EQ(PreferenceStore(prefsPath(dir)).getInt(QStringLiteral("theme")), 3);
    }
}

namespace {
// A message handler is a plain function pointer and cannot capture anything, so the warnings are
// collected in a global that the test clears before each use.
QStringList g_prefsWarnings;

void collectPrefsWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Keeps warnings of this one category; other messages are dropped while the handler is
    // installed.
    if (type == QtWarningMsg && qstrcmp(context.category, "quran.prefs") == 0)
        g_prefsWarnings.append(message);
}
} // namespace

TEST(PreferenceStore, AFileOverOneMegabyteIsSetAsideUnread)
{
    const QByteArray valid = R"({"format": 1, "values": {"theme": 2}})";
    const struct {
        qint64 size;
        bool read;
    } cases[] = {{PreferenceStore::kMaxFileSize, true}, {PreferenceStore::kMaxFileSize + 1, false}};
    for (const auto &c : cases) {
        QTemporaryDir dir;
        // Valid JSON either way (trailing blanks are allowed): only the size decides.
        const QByteArray content = valid + QByteArray(c.size - valid.size(), ' ');
        writeFile(prefsPath(dir), content);
        g_prefsWarnings.clear();
        // Installed just around the constructor, which is where the file is loaded, and put back
        // before the checks so that later messages go their usual way.
        const QtMessageHandler previous = qInstallMessageHandler(collectPrefsWarnings);
        PreferenceStore prefs(prefsPath(dir));
        qInstallMessageHandler(previous);

        EXPECT_EQ(prefs.getInt(QStringLiteral("theme")).has_value(), c.read) << c.size;
        EXPECT_EQ(prefs.loadError().isEmpty(), c.read) << c.size;
        EXPECT_EQ(g_prefsWarnings.isEmpty(), c.read) << g_prefsWarnings.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(asideFiles(dir).size(), c.read ? 0 : 1) << c.size;
        // The remaining checks are about a file that was set aside, which the accepted size does
        // not produce.
        if (c.read)
            continue;
        EXPECT_TRUE(g_prefsWarnings.first().contains(prefs.loadError())) << g_prefsWarnings.first().toStdString();
        EXPECT_TRUE(prefs.writable());
        // The file was moved and not copied, so its old path is free for new values.
        EXPECT_FALSE(QFile::exists(prefsPath(dir)));
        QFile kept(dir.filePath(asideFiles(dir).first()));
        EXPECT_EQ(kept.size(), c.size) << "the file is kept whole";
    }
}

TEST(PreferenceStore, AWriteThatFailsIsSignalledWithTheReason)
{
    QTemporaryDir dir;
    // No directory can be made below a regular file, whoever runs the test.
    writeFile(dir.filePath(QStringLiteral("a-file")), "x");
    PreferenceStore prefs(dir.filePath(QStringLiteral("a-file/preferences.json")));
    // Created before the first write, so a failure cannot slip by unseen.
    QSignalSpy failed(&prefs, &PreferenceStore::writeFailed);

    EXPECT_TRUE(prefs.setInt(QStringLiteral("theme"), 2)) << "nothing told the store beforehand";
    prefs.flush();
    // wait() counts only signals that arrive while it runs, so the test relies on the failure
    // being delivered through the event loop after flush() has returned.
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_FALSE(prefs.writeError().isEmpty());
    EXPECT_EQ(failed.first().first().toString(), prefs.writeError());
    EXPECT_EQ(prefs.getInt(QStringLiteral("theme")), 2) << "the value still holds for this run";
}

TEST(PreferenceStore, UnreadableFileIsNeverOverwritten)
{
    QTemporaryDir dir;
    // A directory where the file should be cannot be read as a file; it must survive untouched.
    ASSERT_TRUE(QDir().mkpath(prefsPath(dir)));
    PreferenceStore prefs(prefsPath(dir));
    EXPECT_FALSE(prefs.loadError().isEmpty());
    EXPECT_FALSE(prefs.writable());
    // False means the value will not be stored; it is still kept in memory, as the next line
    // shows. In the failed write above, setInt() returned true because the problem was not known
    // yet.
    EXPECT_FALSE(prefs.setBool(QStringLiteral("ARABIC"), true));
    EXPECT_EQ(prefs.getBool(QStringLiteral("ARABIC")), true) << "the value still holds for this run";
    // The directory must still be there: this path is neither replaced nor moved aside.
    EXPECT_TRUE(QFileInfo(prefsPath(dir)).isDir());
}
