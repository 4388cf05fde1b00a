#pragma once

#include <QString>

#include <optional>

class PreferenceStore;

// Where the application keeps its files. Every path is computed here so that a
// profile directory given on the command line or in the environment moves all of them.
class FileUtil
{
public:
    // Environment variable that points the application-support directory elsewhere.
    static constexpr const char *kProfileEnv = "QURAN_PROFILE_DIR";

    // An empty path restores the platform's directory.
    static void setAppSupportDirOverride(const QString &path);

    [[nodiscard]] static QString appSupportDir();
    // Builds the path and creates the directory; a failure to create it is only logged.
    [[nodiscard]] static QString getADirInAppSupportDir(const QString &name);
    [[nodiscard]] static QString dirDatabases();
    [[nodiscard]] static QString defaultAudioDir();
    [[nodiscard]] static std::optional<QString> customAudioDir(const PreferenceStore &prefs);
    [[nodiscard]] static QString dirAudio(const PreferenceStore &prefs);
    [[nodiscard]] static QString exeDirPath();

    // Returns false (and logs) when the directory does not exist and cannot be made.
    static bool createDirIfNotExists(const QString &path);
};
