/*
 * Checks which directory AppPaths answers with for the profile, the assets and the audio files.
 * Some tests take ready-made paths from a TempProfile; the others call the static resolve and
 * locateAssets, whose answers also depend on environment variables. Those variables belong to the
 * whole process, so a ScopedEnv sets or clears them before the call and puts them back when the
 * scope ends. The order command line, environment, platform is checked by one test body run over a
 * small table.
 */
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/AppPaths.h"
#include "support/TempProfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {
// Sets (or, with an empty value, removes) an environment variable for the life of the
// object; the previous state comes back afterwards.
class ScopedEnv
{
public:
    // The initialisers read the old state before the body changes the variable. The name pointer
    // is kept, not copied, so the string must outlive the object.
    ScopedEnv(const char *name, const QString &value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_previous(qgetenv(name))
    {
        if (value.isEmpty())
            qunsetenv(m_name);
        else
            qputenv(m_name, value.toUtf8());
    }
    ~ScopedEnv()
    {
        // qgetenv gives an empty array both for an unset variable and for one set to nothing, so
        // the flag is needed to restore the right one of the two.
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

    // A copy would restore the variable a second time, perhaps over a value set in between.
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_previous;
};
} // namespace

TEST(AppPaths, DirectoriesLiveInTheProfile)
{
    TempProfile profile;
    const AppPaths paths = profile.paths();
    EXPECT_EQ(paths.appSupportDir(), QDir(profile.path()).absolutePath());
    EXPECT_EQ(paths.dirDatabases(), QDir::cleanPath(profile.path() + QStringLiteral("/databases")));
    // The test makes no such directory itself: it must exist by the time its path has been handed
    // out.
    EXPECT_TRUE(QFileInfo(paths.dirDatabases()).isDir());
    EXPECT_EQ(paths.dirFiles(), QDir::cleanPath(profile.path() + QStringLiteral("/files")));
    EXPECT_EQ(paths.defaultAudioDir(), QDir::cleanPath(profile.path() + QStringLiteral("/audio")));
    // Assets are looked up in the build's asset directory, not under the temporary profile.
    EXPECT_EQ(paths.assetPath(QStringLiteral("fonts")), QDir(builtAssetsDir()).filePath(QStringLiteral("fonts")));
    EXPECT_EQ(paths.exeDir(), AppPaths::executableDir());
    EXPECT_FALSE(paths.exeDir().isEmpty());
}

TEST(AppPaths, TwoProfilesSideBySideKeepTheirOwnDirectories)
{
    // Both profiles are alive when the first is asked, so a directory kept in state they share
    // would show up as the second one's path.
    TempProfile first;
    TempProfile second;
    EXPECT_EQ(first.paths().dirDatabases(), QDir::cleanPath(first.path() + QStringLiteral("/databases")));
    EXPECT_EQ(second.paths().dirDatabases(), QDir::cleanPath(second.path() + QStringLiteral("/databases")));
}

enum class Source { CommandLine, Environment, Platform };

// One row of the precedence table. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct ProfileCase {
    const char *name;
    bool commandLine; // --profile is given
    bool environment; // QURAN_PROFILE_DIR is set
    Source expected;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const ProfileCase &c, std::ostream *os)
{
    *os << c.name;
}

class ProfileResolution : public ::testing::TestWithParam<ProfileCase>
{
};

TEST_P(ProfileResolution, CommandLineThenEnvironmentThenPlatform)
{
    const ProfileCase &c = GetParam();
    // Both directories exist in every case and differ, so a path taken from the wrong source
    // cannot match by accident.
    TempProfile commandLine;
    TempProfile environment;
    // An empty string makes ScopedEnv remove the variable, so a value inherited from the shell
    // cannot decide the cases without one. The guard has to be in place before resolve runs.
    const ScopedEnv env(AppPaths::kProfileEnv, c.environment ? environment.path() : QString());

    // An empty argument stands for a command line without --profile.
    const AppPaths paths = AppPaths::resolve(c.commandLine ? commandLine.path() : QString());

    switch (c.expected) {
    case Source::CommandLine:
        EXPECT_EQ(paths.appSupportDir(), QDir(commandLine.path()).absolutePath());
        break;
    case Source::Environment:
        EXPECT_EQ(paths.appSupportDir(), QDir(environment.path()).absolutePath());
        break;
    case Source::Platform:
        EXPECT_EQ(paths.appSupportDir(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        break;
    }
}

// "Both" settles the precedence: with the two sources given, the command line's directory is
// expected. The other rows take away one source or both, down to the platform's own location.
INSTANTIATE_TEST_SUITE_P(AppPaths, ProfileResolution,
                         ::testing::Values(ProfileCase {"Both", true, true, Source::CommandLine},
                                           ProfileCase {"CommandLine", true, false, Source::CommandLine},
                                           ProfileCase {"Environment", false, true, Source::Environment},
                                           ProfileCase {"Neither", false, false, Source::Platform}),
                         [](const ::testing::TestParamInfo<ProfileCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(AppPaths, AssetsComeFromTheEnvironmentElseBesideTheExecutable)
{
    QTemporaryDir exeDir;
    ASSERT_TRUE(QDir(exeDir.path()).mkdir(QStringLiteral("assets")));
    {
        // With the variable removed, the assets folder made beside the pretend executable is the
        // answer.
        const ScopedEnv none(AppPaths::kAssetsEnv, QString());
        EXPECT_EQ(AppPaths::locateAssets(exeDir.path()), QDir(exeDir.path()).filePath(QStringLiteral("assets")));
    }
    QTemporaryDir named;
    // The executable's directory still has its assets folder here, so the result shows that the
    // variable wins over it.
    const ScopedEnv env(AppPaths::kAssetsEnv, named.path());
    EXPECT_EQ(AppPaths::locateAssets(exeDir.path()), QDir(named.path()).absolutePath());
    EXPECT_EQ(AppPaths::resolve().assetsDir(), QDir(named.path()).absolutePath());
}

TEST(AppPaths, CustomAudioDirectoryWinsWhileSet)
{
    TempProfile profile;
    const AppPaths paths = profile.paths();
    PreferenceStore prefs(profile.filePath(QStringLiteral("preferences.json")));
    EXPECT_EQ(paths.dirAudio(prefs), paths.defaultAudioDir());
    // The directory is never made: the preference has to come back exactly as stored, and asking
    // for it must not create anything on disk.
    const QString custom = profile.filePath(QStringLiteral("not/created/yet"));
    prefs.setString(QStringLiteral("CUSTOM_AUDIO_DIRECTORY"), custom);
    EXPECT_EQ(paths.dirAudio(prefs), custom);
    EXPECT_FALSE(QFileInfo::exists(custom));
    // Removing the key, rather than storing another value, brings the default directory back.
    prefs.remove(QStringLiteral("CUSTOM_AUDIO_DIRECTORY"));
    EXPECT_EQ(paths.dirAudio(prefs), paths.defaultAudioDir());
}
