#pragma once

#include <QString>

// Finds the shipped assets folder: an explicit directory (QURAN_ASSETS_DIR), then
// "assets" beside the executable, then the installed share folder, then the build tree.
class AssetLocator
{
public:
    static constexpr const char *kAssetsEnv = "QURAN_ASSETS_DIR";

    static void setAssetsDirOverride(const QString &path);
    [[nodiscard]] static QString assetsDir();
    [[nodiscard]] static QString assetPath(const QString &relative);
};
