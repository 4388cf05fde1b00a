#include "platform/system/FileUtil.h"

#include "platform/prefs/PreferenceStore.h"
#include "platform/system/LogCategories.h"

#include <QDir>
#include <QFileInfo>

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
