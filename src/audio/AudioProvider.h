#pragma once

#include "audio/queue/AudioQueue.h"
#include "model/AudioRequest.h"
#include "model/SuraAyah.h"
#include "model/Word.h"
#include "platform/system/QmlSingleton.h"
#include "repository/audio/GaplessRepository.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class AnalyticsManager;
class AudioPlayer;
class DbWorker;
class DownloadBatch;
class DownloadManager;
class PreferenceStore;
class QJSEngine;
class QQmlEngine;
class ReciterCatalogue;

// The recitation engine and the state every audio screen and reading view follows. It
// plays one sura file at a time, downloads what a request needs first, loads the
// reciters' timings of the sura, follows the player's position to know the verse and the
// word being recited, and at every verse boundary asks the queue what comes next: let the
// file run on, seek inside it, or open another file.
//
// The verse and the word are 0 while nothing plays, and each notifies only on a new
// value, so a new word repaints the word cells without rebuilding the verse cards.
class AudioProvider : public QObject, public QmlSingleton<AudioProvider>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int currentSura READ currentSura NOTIFY currentAyahChanged)
    Q_PROPERTY(int currentAyah READ currentAyah NOTIFY currentAyahChanged)
    Q_PROPERTY(int currentWordSura READ currentWordSura NOTIFY currentWordChanged)
    Q_PROPERTY(int currentWordAyah READ currentWordAyah NOTIFY currentWordChanged)
    Q_PROPERTY(int currentWordNumber READ currentWordNumber NOTIFY currentWordChanged)
    Q_PROPERTY(PlayerStatus playerStatus READ playerStatus NOTIFY playerStatusChanged)
    Q_PROPERTY(double downloadProgress READ downloadProgress NOTIFY downloadProgressChanged)
    Q_PROPERTY(bool hasQueue READ hasQueue NOTIFY changed)
    Q_PROPERTY(double speed READ speed NOTIFY speedChanged)
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(bool shouldEnforceRange READ shouldEnforceRange NOTIFY changed)
    // The player's position and the length of its file, in ms (0 while unknown).
    // (int for the views: a sura file is far shorter than 2^31 ms.)
    Q_PROPERTY(int position READ positionMs NOTIFY positionChanged)
    Q_PROPERTY(int duration READ durationMs NOTIFY durationChanged)
    // "Downloading 36:5 to 36:83" while a request is queued, else empty.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The reciter of the verse being recited; empty while nothing plays.
    Q_PROPERTY(QString reciterName READ reciterName NOTIFY currentAyahChanged)

public:
    enum class PlayerStatus { None, Play, Pause, Stop, Complete };
    Q_ENUM(PlayerStatus)

    // What the engine works with; all owned elsewhere and outliving it.
    struct Services {
        PreferenceStore *prefs = nullptr;
        DbWorker *worker = nullptr;
        ReciterCatalogue *catalogue = nullptr;
        DownloadManager *downloads = nullptr;
        AudioPlayer *player = nullptr;
        AnalyticsManager *analytics = nullptr;
        // The audio directory of the moment (the reader may move it).
        std::function<QString()> audioDirectory;
        QString fileHostUrl;
        // Milliseconds of a steady clock, for the position throttle; tests give their own.
        std::function<qint64()> clock;
    };

    static constexpr int kMaxReciters = 3;
    static constexpr int kPositionThrottleMs = 100;
    static constexpr qint64 kUnpackLimit = 256LL * 1024 * 1024;

    explicit AudioProvider(QObject *parent);
    ~AudioProvider() override;

    // Subscribes to the player first, then loads the catalogue; a catalogue that cannot be
    // loaded leaves the reciter list empty and the engine working.
    void start(const Services &services);

    [[nodiscard]] SuraAyah currentVerse() const { return m_currentVerse; }
    [[nodiscard]] int currentSura() const { return m_currentVerse.sura; }
    [[nodiscard]] int currentAyah() const { return m_currentVerse.ayah; }
    [[nodiscard]] int currentWordSura() const { return m_currentWord.sura; }
    [[nodiscard]] int currentWordAyah() const { return m_currentWord.ayah; }
    [[nodiscard]] int currentWordNumber() const { return m_currentWord.word; }
    [[nodiscard]] PlayerStatus playerStatus() const { return m_status; }
    [[nodiscard]] double downloadProgress() const { return m_downloadProgress; }
    [[nodiscard]] bool hasQueue() const { return m_queue.has_value(); }
    [[nodiscard]] const std::optional<AudioQueue> &audioQueue() const { return m_queue; }
    [[nodiscard]] double speed() const { return m_speed; }
    [[nodiscard]] double volume() const { return m_volume; }
    [[nodiscard]] bool shouldEnforceRange() const { return m_shouldEnforceRange; }
    [[nodiscard]] int timingSura() const { return m_timingSura; }
    [[nodiscard]] qint64 position() const { return m_position; }
    [[nodiscard]] qint64 duration() const { return m_duration; }
    [[nodiscard]] int positionMs() const { return int(m_position); }
    [[nodiscard]] int durationMs() const { return int(m_duration); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString reciterName() const;
    // What the reciter and download screens work on (null before start()).
    [[nodiscard]] ReciterCatalogue *catalogue() const { return m_services.catalogue; }
    [[nodiscard]] DownloadManager *downloadManager() const { return m_services.downloads; }
    [[nodiscard]] QString fileHostUrl() const { return m_services.fileHostUrl; }

    // Set by the engine; (0, 0) and (0, 0, 0) clear them. Public for views under test.
    void setCurrentVerse(int sura, int ayah);
    void setCurrentWord(int sura, int ayah, int word);

    // Starts a request; the future ends once its first file plays, or it was given up.
    QFuture<void> play(const AudioRequest &request);
    // The same, stopping after the range or not whatever the reader's "Stop after range"
    // says (listen-then-recite hears one verse at a time).
    QFuture<void> play(const AudioRequest &request, bool enforceRange);
    Q_INVOKABLE void playRange(int startSura, int startAyah, int endSura, int endAyah, int repeat = 0,
                               int rangeRepeat = 0);
    Q_INVOKABLE void processPauseRequest();
    Q_INVOKABLE void resume();
    Q_INVOKABLE void processStopRequest();
    Q_INVOKABLE void cancelAudioRequest();
    Q_INVOKABLE void seekToNext();
    Q_INVOKABLE void seekToPrevious();
    Q_INVOKABLE void setSpeed(double rate);
    Q_INVOKABLE void setVolume(double volume);
    Q_INVOKABLE void updateEnforgeRange(bool value);
    // Play from pause, pause from anything else that plays.
    Q_INVOKABLE void togglePlayPause();
    // Moves the audio to ms of the file; the verse there is found from the next position.
    Q_INVOKABLE void seekTo(qint64 ms);
    // The verse menu's "play this verse": only this verse, with the chosen reciters and
    // the repeats of the request in hand.
    Q_INVOKABLE void playAyah(int sura, int ayah);
    // Recites one word of a word-by-word reciter.
    Q_INVOKABLE void playWBWAudio(int sura, int ayah, int word);

    // The request the playback dialog starts from: the playing one, else the sura (0-based
    // index) or the page range with the chosen reciters and no repeats.
    [[nodiscard]] AudioRequest getAudioRequest(int suraIndex) const;
    [[nodiscard]] AudioRequest getAudioRequestForPage(const SuraAyah &start, const SuraAyah &end) const;

    // The audio directory of the moment (the reader may move it).
    [[nodiscard]] QString audioDirectory() const;

    // Bumped by every play and stop: whoever started a request knows from it whether the
    // request in hand is still theirs.
    [[nodiscard]] int generation() const { return m_generation; }
    // How long one recitation of the verse lasts at rate 1, in ms, for the request in hand
    // (as when finished() comes): from its reciters' timings, the longest of them (the
    // start of the next verse, or the end marker after a sura's last one); else the
    // length of the file heard, as a reciter without timings of the verse is heard whole;
    // 0 when neither is known.
    [[nodiscard]] qint64 verseLength(const SuraAyah &verse) const;

    // Timing lookups of the current reciter (exposed for tests).
    [[nodiscard]] qint64 getAyahPositionTime(int ayah) const;
    [[nodiscard]] std::optional<qint64> getCurrentAyahPosition(bool keep) const;
    [[nodiscard]] int getActualPlayingAyah(qint64 ayahStart, qint64 position, int ayah, int ayahCount) const;
    // The word being recited at position among a verse's words: the word before the first
    // that starts later, else the last; 0 before the first.
    [[nodiscard]] static int currentWordAt(const QList<WordTiming> &words, qint64 position);

Q_SIGNALS:
    void currentAyahChanged();
    void currentWordChanged();
    void playerStatusChanged();
    void downloadProgressChanged();
    void speedChanged();
    void volumeChanged();
    void changed();
    void positionChanged();
    void durationChanged();
    // A short message for the reader ("Audio not downloaded. Streaming audio").
    void notice(const QString &text);
    // The request played to its end; emitted before its queue is let go, never after a
    // stop, a cancel or another request.
    void finished();

private:
    void processPlayRequest(int generation);
    void playAudioFile();
    void openCurrentFile();
    QFuture<bool> loadTimingDb();
    void onAudioPositionUpdated(qint64 ms);
    void onComplete();
    void seekInFile(std::optional<qint64> position);
    void notifyAyahChanged();
    void notifyWordChanged(int word);
    void setStatus(PlayerStatus status);
    void setDownloadProgress(double progress);
    void stopWordWatcher();
    void startWord(const QariItem &qari, int sura, int ayah, int word);
    [[nodiscard]] int ayahCount(int sura) const;

    Services m_services;
    QPointer<AudioPlayer> m_player;
    SuraAyah m_currentVerse {0, 0};
    Word m_currentWord;
    PlayerStatus m_status = PlayerStatus::None;
    double m_downloadProgress = 1.0;
    double m_speed = 1.0;
    double m_volume = 1.0;
    bool m_shouldEnforceRange = true;
    std::optional<AudioQueue> m_queue;
    // Bumped by every play and stop: work started for an older request gives up.
    int m_generation = 0;
    int m_timingSura = 0;
    std::array<SuraTimings, kMaxReciters> m_timings;
    QHash<QString, std::shared_ptr<GaplessRepository>> m_timingRepositories;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    QElapsedTimer m_steadyClock;
    // When the last position update went through; -1 before the first.
    qint64 m_lastPositionAt = -1;
    QPointer<DownloadBatch> m_batch;
    QMetaObject::Connection m_batchProgress;
    QMetaObject::Connection m_wordWatcher;
};
