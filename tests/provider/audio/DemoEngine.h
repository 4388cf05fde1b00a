#pragma once

#include "audio/AudioProvider.h"
#include "audio/catalogue/ReciterCatalogue.h"
#include "platform/download/ZipExtractor.h"
#include "platform/prefs/PreferenceStore.h"
#include "repository/db/DbWorker.h"
#include "support/FakeAudioPlayer.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// The real engine with the demo catalogue (stored, so no server is asked), playing
// through the fake player, with the first demo reciter's files of the suras given in
// place.
struct DemoEngine {
    static QString cataloguePath() { return QStringLiteral(QURAN_BUILD_ASSETS_DIR "/../../dataserver/reciters.json"); }
    static bool available() { return QFile::exists(cataloguePath()); }

    // False when the catalogue could not be loaded.
    bool start(const QList<int> &suras = {112})
    {
        const QString host = QStringLiteral(QURAN_BUILD_ASSETS_DIR "/../../filehost");
        const QDir reciter(audio.filePath(QStringLiteral("demo-timing-signal")));
        QDir().mkpath(reciter.path());
        for (const int sura : suras) {
            const QString name = QStringLiteral("%1.mp3").arg(sura, 3, 10, QLatin1Char('0'));
            QFile::copy(host + QStringLiteral("/v1/quran/audio-url/demo-timing-signal/") + name,
                        reciter.filePath(name));
        }
        if (ZipExtractor::extractSingleEntry(host + QStringLiteral("/files/v1/database/gapless/demo_timing_signal.zip"),
                                             reciter.filePath(QStringLiteral("demo_timing_signal.db")), 256LL << 20,
                                             QStringLiteral("demo_timing_signal.db")))
            return false;
        QDir().mkpath(profile.filePath(QStringLiteral("qari")));
        if (!QFile::copy(cataloguePath(), profile.filePath(QStringLiteral("qari/qariv2_en.json"))))
            return false;
        catalogue = std::make_unique<ReciterCatalogue>(&prefs, nullptr, profile.path());
        AudioProvider::Services s;
        s.prefs = &prefs;
        s.worker = &worker;
        s.catalogue = catalogue.get();
        s.player = &player;
        s.audioDirectory = [this] { return audio.path(); };
        s.clock = [this] { return now; };
        engine.start(s);
        return waitFor([&] { return !catalogue->qariList().isEmpty(); });
    }

    // Plays ms of audio after the position throttle has let the last update pass.
    void advance(qint64 ms)
    {
        now += 1000;
        player.advance(ms);
    }

    // The engine's steady clock, moved by advance().
    qint64 now = 0;
    TempProfile profile;
    QTemporaryDir audio;
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    DbWorker worker;
    FakeAudioPlayer player;
    std::unique_ptr<ReciterCatalogue> catalogue;
    AudioProvider engine {nullptr};
};
