/*
 * Checks the same directory rules through FileUtil's static functions, which take no profile
 * argument and so answer from state shared by the whole process. A TempProfile makes its own
 * directory the current profile; the tests then compare paths, or clear the override to let the
 * environment decide.
 */
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/FileUtil.h"
#include "support/TempProfile.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(FileUtil, DirectoriesLiveInTheProfile)
{
    TempProfile profile;
    EXPECT_EQ(FileUtil::appSupportDir(), QDir(profile.path()).absolutePath());
    EXPECT_EQ(FileUtil::dirDatabases(), QDir::cleanPath(profile.path() + QStringLiteral("/databases")));
    EXPECT_TRUE(QFileInfo(FileUtil::dirDatabases()).isDir());
    EXPECT_EQ(FileUtil::defaultAudioDir(), QDir::cleanPath(profile.path() + QStringLiteral("/audio")));
    EXPECT_FALSE(FileUtil::exeDirPath().isEmpty());
}

TEST(FileUtil, EnvironmentPointsTheProfileElsewhere)
{
    TempProfile profile;
    // An empty override names no directory, so the next call has to take the profile from the
    // environment variable.
    FileUtil::setAppSupportDirOverride(QString());
    qputenv(FileUtil::kProfileEnv, profile.path().toUtf8());
    EXPECT_EQ(FileUtil::appSupportDir(), QDir(profile.path()).absolutePath());
    // The variable would otherwise still name this temporary directory for later tests in the
    // process.
    qunsetenv(FileUtil::kProfileEnv);
}

TEST(FileUtil, CustomAudioDirectoryWinsWhileSet)
{
    TempProfile profile;
    PreferenceStore prefs(profile.filePath(QStringLiteral("preferences.json")));
    EXPECT_EQ(FileUtil::dirAudio(prefs), FileUtil::defaultAudioDir());
    const QString custom = profile.filePath(QStringLiteral("not/created/yet"));
    prefs.setString(QStringLiteral("CUSTOM_AUDIO_DIRECTORY"), custom);
    EXPECT_EQ(FileUtil::dirAudio(prefs), custom);
    // Looking up the custom directory must not create it.
    EXPECT_FALSE(QFileInfo::exists(custom));
    prefs.remove(QStringLiteral("CUSTOM_AUDIO_DIRECTORY"));
    EXPECT_EQ(FileUtil::dirAudio(prefs), FileUtil::defaultAudioDir());
}
