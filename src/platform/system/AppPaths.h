#pragma once

#include <QString>

class PreferenceStore;

// Where this run of the application keeps and finds its files: the application-support
// directory (settings, databases, audio, files), the shipped assets folder and the
// executable's directory. Made once at start-up and handed to whoever needs a path, so
// a test or a second profile builds its own with its own directories.
class AppPaths
{
public:
    // Environment variable that points the application-support directory elsewhere.
    static constexpr const char *kProfileEnv = "QURAN_PROFILE_DIR";
    // Environment variable that names the assets folder.
    static constexpr const char *kAssetsEnv = "QURAN_ASSETS_DIR";

    // Exactly these directories (made absolute); an empty exeDir means the running executable's.
    AppPaths(const QString &appSupportDir, const QString &assetsDir, const QString &exeDir = QString());

    // The directories of a run: the profile directory when one is given (--profile), else
    // QURAN_PROFILE_DIR, else the platform's application-support directory; the assets
    // folder as locateAssets() finds it.
    [[nodiscard]] static AppPaths resolve(const QString &profileDir = QString());
    // The assets folder: QURAN_ASSETS_DIR, then "assets" beside the executable, then the
    // installed share folder, then the build tree this binary was built in.
    [[nodiscard]] static QString locateAssets(const QString &exeDir);
    // The directory of the running executable (the working directory before the
    // application object exists).
    [[nodiscard]] static QString executableDir();

    [[nodiscard]] QString appSupportDir() const { return m_appSupportDir; }
    [[nodiscard]] QString assetsDir() const { return m_assetsDir; }
    [[nodiscard]] QString exeDir() const { return m_exeDir; }

    [[nodiscard]] QString assetPath(const QString &relative) const;
    // Builds the path and creates the directory; a failure to create it is only logged.
    [[nodiscard]] QString getADirInAppSupportDir(const QString &name) const;
    [[nodiscard]] QString dirDatabases() const;
    // Kept copies of downloaded lists (the translation catalogue).
    [[nodiscard]] QString dirFiles() const;
    [[nodiscard]] QString defaultAudioDir() const;
    // The reader's own audio directory when one is set, else the default one.
    [[nodiscard]] QString dirAudio(const PreferenceStore &prefs) const;

private:
    QString m_appSupportDir;
    QString m_assetsDir;
    QString m_exeDir;
};
