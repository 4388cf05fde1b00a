#pragma once

#include "audio/AudioProvider.h"
#include "audio/catalogue/ReciterCatalogue.h"
#include "platform/download/DownloadManager.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "repository/announcement/AnnouncementRepository.h"
#include "repository/db/DbWorker.h"
#include "repository/remote/ServerUtil.h"
#include "support/BuiltAssets.h"
#include "support/ServerProcess.h"
#include "support/TempProfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The engine as the root makes it, against the built content server serving the demo
// reciters' catalogue and files on 127.0.0.1, in a fresh profile with its own audio
// directory. Skipped when the demo reciters are not built.
class ReciterServerFixture : public ::testing::Test
{
protected:
    static QString fileHost() { return QStringLiteral(QURAN_BUILD_ASSETS_DIR "/../../filehost"); }
    static QString catalogueFile() { return QStringLiteral(QURAN_BUILD_ASSETS_DIR "/../../dataserver/reciters.json"); }

    void SetUp() override
    {
        if (!QFile::exists(catalogueFile()))
            GTEST_SKIP() << "the demo reciters are not built";
        ASSERT_TRUE(server.start({QStringLiteral("--root"), fileHost(), QStringLiteral("--port"), QStringLiteral("0"),
                                  QStringLiteral("--quiet"), QStringLiteral("--reciters"), catalogueFile()}));
        l10n.start(QStringLiteral("en_US"));
    }

    // Starts the engine; it loads the catalogue from the server (or, with online false,
    // from nowhere) as it does at start-up, and the test waits for that.
    void startEngine(bool online = true)
    {
        serverUtil = std::make_unique<ServerUtil>(online ? server.base() : QString(),
                                                  DeploymentSettings::defaults().dataServerKey, &worker, store);
        catalogue = std::make_unique<ReciterCatalogue>(&prefs, serverUtil.get(), profile.path());
        AudioProvider::Services s;
        s.prefs = &prefs;
        s.worker = &worker;
        s.catalogue = catalogue.get();
        s.downloads = &downloads;
        s.audioDirectory = [this] { return audio.path(); };
        s.fileHostUrl = server.base();
        engine.start(s);
    }

    ServerProcess server;
    TempProfile profile;
    QTemporaryDir audio;
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    Localization l10n {builtAssetPath(QStringLiteral("l10n")), &prefs};
    DbWorker worker;
    std::shared_ptr<AnnouncementRepository> store = std::make_shared<AnnouncementRepository>(profile.stores());
    std::unique_ptr<ServerUtil> serverUtil;
    std::unique_ptr<ReciterCatalogue> catalogue;
    DownloadManager downloads;
    AudioProvider engine {nullptr};
};
