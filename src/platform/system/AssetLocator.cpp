/*
 * Works out the assets folder afresh on each call: the override, then the environment variable,
 * then the first candidate that is a directory. An override set later therefore changes the answer
 * of later calls.
 */
#include "platform/system/AssetLocator.h"

#include "platform/system/FileUtil.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString &overrideDir()
{
    static QString dir;
    return dir;
}
} // namespace

void AssetLocator::setAssetsDirOverride(const QString &path)
{
    overrideDir() = path;
}

QString AssetLocator::assetsDir()
{
    if (!overrideDir().isEmpty())
        return overrideDir();
    const QByteArray env = qgetenv(kAssetsEnv);
    if (!env.isEmpty())
        return QDir(QString::fromLocal8Bit(env)).absolutePath();
    const QDir exeDir(FileUtil::exeDirPath());
    const QStringList candidates = {
        exeDir.filePath(QStringLiteral("assets")),
        exeDir.filePath(QStringLiteral("../share/quran-reader/assets")),
        QStringLiteral(QURAN_BUILD_ASSETS_DIR),
    };
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    // When no candidate is a directory, the path beside the executable is still returned, so a
    // caller cannot tell from an empty string that the assets are absent.
    return QDir::cleanPath(candidates.first());
}

QString AssetLocator::assetPath(const QString &relative)
{
    return QDir(assetsDir()).filePath(relative);
}
