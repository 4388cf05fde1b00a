#include "platform/prefs/PreferenceStore.h"
#include "provider/settings/SettingsSaveNotice.h"
#include "provider/shell/AppServices.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {
// A profile in which the settings cannot be kept; prepare() makes it inside dir and
// returns its path, or nothing when this user can write there anyway (root).
struct UnusableProfileCase {
    const char *label;
    QString (*prepare)(const QTemporaryDir &dir);
    // Whether the store already knows at start (the file could not be read).
    bool knownAtStart;
};

void PrintTo(const UnusableProfileCase &c, std::ostream *os)
{
    *os << c.label;
}

QString underARegularFile(const QTemporaryDir &dir)
{
    QFile file(dir.filePath(QStringLiteral("a-file")));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    return dir.filePath(QStringLiteral("a-file/profile"));
}

QString readOnlyDirectory(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("read-only"));
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    // Root writes anyway, which would leave nothing to report.
    return QFileInfo(path).isWritable() ? QString() : path;
}

QString fileThatCannotBeRead(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("profile"));
    QDir().mkpath(QDir(path).filePath(QStringLiteral("preferences.json")));
    return path;
}

class SettingsNotKept : public testing::TestWithParam<UnusableProfileCase>
{
protected:
    ~SettingsNotKept() override
    {
        // Lets the temporary directory be removed again.
        QFile::setPermissions(m_dir.filePath(QStringLiteral("read-only")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir m_dir;
};
} // namespace

// The root hands the store's failures to the notice; the reader sees the reason once.
TEST_P(SettingsNotKept, TheRootReportsItOnceWithTheReason)
{
    const UnusableProfileCase &c = GetParam();
    const QString profile = c.prepare(m_dir);
    if (profile.isEmpty())
        GTEST_SKIP() << "this user can write to the profile";
    AppServices::Options options;
    options.profileDir = profile;
    AppServices root(options);
    SettingsSaveNotice &notice = root.settingsSaveNotice();
    QSignalSpy changed(&notice, &SettingsSaveNotice::noticeChanged);

    EXPECT_EQ(notice.reported(), c.knownAtStart);
    root.preferences().setInt(QStringLiteral("theme"), 2);
    root.preferences().flush();
    ASSERT_TRUE(waitFor([&] { return notice.reported(); }));

    const QString reason = c.knownAtStart ? root.preferences().loadError() : root.preferences().writeError();
    ASSERT_FALSE(reason.isEmpty());
    EXPECT_TRUE(notice.notice().startsWith(QStringLiteral("Your settings could not be saved: ") + reason))
        << notice.notice().toStdString();

    notice.noticeShown();
    EXPECT_TRUE(notice.notice().isEmpty());
    // The next failure of the run stays in the log.
    root.preferences().setInt(QStringLiteral("theme"), 3);
    root.preferences().flush();
    QCoreApplication::processEvents();
    EXPECT_TRUE(notice.notice().isEmpty());
    EXPECT_EQ(changed.count(), c.knownAtStart ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Profiles, SettingsNotKept,
                         testing::Values(UnusableProfileCase {"UnderARegularFile", underARegularFile, false},
                                         UnusableProfileCase {"ReadOnlyDirectory", readOnlyDirectory, false},
                                         UnusableProfileCase {"FileThatCannotBeRead", fileThatCannotBeRead, true}),
                         [](const auto &info) { return std::string(info.param.label); });

TEST(SettingsSaveNotice, AWritableProfileReportsNothing)
{
    QTemporaryDir dir;
    AppServices::Options options;
    options.profileDir = dir.path();
    AppServices root(options);
    root.preferences().setInt(QStringLiteral("theme"), 2);
    root.preferences().flush();
    QCoreApplication::processEvents();
    EXPECT_TRUE(root.preferences().writeError().isEmpty());
    EXPECT_FALSE(root.settingsSaveNotice().reported());
    EXPECT_TRUE(root.settingsSaveNotice().notice().isEmpty());
}
