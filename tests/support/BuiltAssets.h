#pragma once

#include "platform/system/AppPaths.h"

#include <QDir>
#include <QString>

// The assets the build produced, found the way the application finds its own.
inline QString builtAssetsDir()
{
    return AppPaths::locateAssets(AppPaths::executableDir());
}

inline QString builtAssetPath(const QString &relative)
{
    return QDir(builtAssetsDir()).filePath(relative);
}
