/*
 * Works out where the app's data, its assets and its executable live, and builds the paths below
 * them. resolve() chooses the three directories and the constructor makes them absolute. The data
 * directory getters ask for their directory to be created on each call, so they can touch the
 * disk.
 */
#include "platform/system/AppPaths.h"

#include "platform/system/FileUtil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString platformAppSupportDir()
{
    // The desktop systems all have an application-support location; documents is the
    // fallback for platforms that only offer that.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return dir;
}

// Empty stays empty because QDir takes an empty path as the current directory, which would turn
// "not set" into a real place.
QString absolute(const QString &path)
{
    return path.isEmpty() ? path : QDir(path).absolutePath();
}
} // namespace

AppPaths::AppPaths(const QString &appSupportDir, const QString &assetsDir, const QString &exeDir)
    : m_appSupportDir(absolute(appSupportDir))
    , m_assetsDir(absolute(assetsDir))
    , m_exeDir(exeDir.isEmpty() ? executableDir() : absolute(exeDir))
{ }

AppPaths AppPaths::resolve(const QString &profileDir)
{
    // The first non-empty source wins: the argument, then the environment, then the platform's
    // location.
    QString support = profileDir;
    if (support.isEmpty())
        support = qEnvironmentVariable(kProfileEnv);
    if (support.isEmpty())
        support = platformAppSupportDir();
    const QString exeDir = executableDir();
    return AppPaths(support, locateAssets(exeDir), exeDir);
}

QString AppPaths::locateAssets(const QString &exeDir)
{
    // A directory named in the environment is taken as it is, without checking that it exists.
    const QString fromEnv = qEnvironmentVariable(kAssetsEnv);
    if (!fromEnv.isEmpty())
        return QDir(fromEnv).absolutePath();
    const QDir dir(exeDir);
    // Order matters, as the first existing directory wins. From /usr/bin the second candidate is
    // cleaned to /usr/share/quran-reader/assets.
    const QStringList candidates = {
        dir.filePath(QStringLiteral("assets")),
        dir.filePath(QStringLiteral("../share/quran-reader/assets")),
        QStringLiteral(QURAN_BUILD_ASSETS_DIR),
    };
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    // With no candidate present the result is still a path, the one beside the executable, though
    // no directory is there.
    return QDir::cleanPath(candidates.first());
}

QString AppPaths::executableDir()
{
    const QString exe = QCoreApplication::applicationFilePath();
    if (exe.isEmpty())
        return QDir::currentPath();
    const QFileInfo info(exe);
    // Follows symbolic links, so an app started through a link finds the assets near the real
    // file. The result is empty if the file does not exist, hence the fallback to the plain path.
    const QString resolved = info.canonicalFilePath();
    return QFileInfo(resolved.isEmpty() ? exe : resolved).absolutePath();
}

QString AppPaths::assetPath(const QString &relative) const
{
    return QDir(m_assetsDir).filePath(relative);
}

QString AppPaths::getADirInAppSupportDir(const QString &name) const
{
    const QString path = m_appSupportDir + QDir::separator() + name;
    FileUtil::createDirIfNotExists(path);
    return QDir::cleanPath(path);
}

QString AppPaths::dirDatabases() const
{
    return getADirInAppSupportDir(QStringLiteral("databases"));
}

QString AppPaths::dirFiles() const
{
    return getADirInAppSupportDir(QStringLiteral("files"));
}

QString AppPaths::defaultAudioDir() const
{
    return getADirInAppSupportDir(QStringLiteral("audio"));
}

QString AppPaths::dirAudio(const PreferenceStore &prefs) const
{
    // The default directory is requested, and so created, only when no custom one is set.
    if (const auto custom = FileUtil::customAudioDir(prefs))
        return *custom;
    return defaultAudioDir();
}
