#include "platform/system/FileUtil.h"

#include "platform/prefs/PreferenceStore.h"
#include "platform/system/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

std::optional<QString> FileUtil::customAudioDir(const PreferenceStore &prefs)
{
    const auto value = prefs.getString(QStringLiteral("CUSTOM_AUDIO_DIRECTORY"));
    if (!value || value->isEmpty())
        return std::nullopt;
    return value;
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

std::optional<QString> FileUtil::replaceFile(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    // Windows refuses to rename over an existing file (and an open one cannot go at all).
    if (QFileInfo::exists(to) && !QFile::remove(to))
        return QStringLiteral("cannot remove the old %1").arg(QDir::toNativeSeparators(to));
    QFile source(from);
    if (!source.rename(to))
        return source.errorString();
    return std::nullopt;
#else
    // rename(2) replaces the old file in one step; QFile::rename would refuse an existing one.
    std::error_code error;
    std::filesystem::rename(QFileInfo(from).filesystemFilePath(), QFileInfo(to).filesystemFilePath(), error);
    if (error)
        return QString::fromStdString(error.message());
    return std::nullopt;
#endif
}
