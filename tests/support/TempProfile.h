#pragma once

#include "platform/system/AppPaths.h"
#include "platform/system/DeploymentSettings.h"
#include "repository/db/StoreEnvironment.h"
#include "support/BuiltAssets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A fresh application-support directory for one test, removed when it goes away. Code
// under test is handed its paths or its stores' environment; nothing global changes.
class TempProfile
{
public:
    TempProfile() = default;

    TempProfile(const TempProfile &) = delete;
    TempProfile &operator=(const TempProfile &) = delete;

    [[nodiscard]] QString path() const { return m_dir.path(); }
    [[nodiscard]] QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // The directories of a run in this profile, with the built assets.
    [[nodiscard]] AppPaths paths() const { return AppPaths(m_dir.path(), builtAssetsDir()); }

    // Stores kept in this profile that copy from assetsDir (the built assets unless a
    // test brings its own), with the default key and no file log.
    [[nodiscard]] StoreEnvironment stores(const QString &assetsDir = builtAssetsDir()) const
    {
        const AppPaths paths(m_dir.path(), assetsDir);
        return StoreEnvironment {
            .databasesDir = paths.dirDatabases(),
            .filesDir = paths.dirFiles(),
            .assetsDir = paths.assetsDir(),
            .databaseKey = DeploymentSettings::defaults().databaseKey,
            .fileLog = nullptr,
        };
    }

    // Puts a file where the databases directory is: no store can be copied or opened
    // there, and no repair of a store can clear it. unblockDatabases() takes it away.
    [[nodiscard]] bool blockDatabases() const
    {
        const QString dir = paths().dirDatabases();
        QFile blocker(dir);
        return QDir(dir).removeRecursively() && blocker.open(QIODevice::WriteOnly);
    }
    [[nodiscard]] bool unblockDatabases() const { return QFile::remove(m_dir.filePath(QStringLiteral("databases"))); }

private:
    QTemporaryDir m_dir;
};
