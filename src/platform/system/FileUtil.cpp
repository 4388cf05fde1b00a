#include "platform/system/FileUtil.h"

#include "platform/prefs/PreferenceStore.h"
#include "platform/system/LogCategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString &overrideDir()
{
    static QString dir;
    return dir;
}
} // namespace

void FileUtil::setAppSupportDirOverride(const QString &path)
{
    overrideDir() = path.isEmpty() ? QString() : QDir(path).absolutePath();
}

QString FileUtil::appSupportDir()
{
    if (!overrideDir().isEmpty())
        return overrideDir();
    const QByteArray env = qgetenv(kProfileEnv);
    if (!env.isEmpty())
        return QDir(QString::fromLocal8Bit(env)).absolutePath();
    // The desktop systems all have an application-support location; documents is the
    // fallback for platforms that only offer that.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return dir;
}

QString FileUtil::getADirInAppSupportDir(const QString &name)
{
    const QString path = appSupportDir() + QDir::separator() + name;
    createDirIfNotExists(path);
    return QDir::cleanPath(path);
}

QString FileUtil::dirDatabases()
{
    return getADirInAppSupportDir(QStringLiteral("databases"));
}

QString FileUtil::defaultAudioDir()
{
    return getADirInAppSupportDir(QStringLiteral("audio"));
}

std::optional<QString> FileUtil::customAudioDir(const PreferenceStore &prefs)
{
    const auto value = prefs.getString(QStringLiteral("CUSTOM_AUDIO_DIRECTORY"));
    if (!value || value->isEmpty())
        return std::nullopt;
    return value;
}

QString FileUtil::dirAudio(const PreferenceStore &prefs)
{
    if (const auto custom = customAudioDir(prefs))
        return *custom;
    return defaultAudioDir();
}

QString FileUtil::exeDirPath()
{
    static const QString dir = [] {
        QString exe = QCoreApplication::applicationFilePath();
        if (exe.isEmpty())
            return QDir::currentPath();
        const QFileInfo info(exe);
        const QString resolved = info.canonicalFilePath();
        return QFileInfo(resolved.isEmpty() ? exe : resolved).absolutePath();
    }();
    return dir;
}

bool FileUtil::createDirIfNotExists(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    if (QDir().mkpath(path))
        return true;
    qCWarning(lcFiles).noquote() << "Error: cannot create directory, while creating directory:" << path;
    return false;
}
