#pragma once

#include "audio/player/AudioPlayer.h"

#include <QMediaPlayer>
#include <QTimer>

class QAudioOutput;

// AudioPlayer over Qt Multimedia. Qt 6.4's GStreamer backend needs four things done
// for it (measured, see docs/architecture.md):
// - it reports the position about every 100 ms, too rarely for a word highlight, so
//   the position is polled every 40 ms while playing;
// - it drops a playback rate set before the media plays, and the one of the previous
//   source, so the rate is applied again to every source once it runs;
// - a seek issued before the stream's length is known (about 0.4 s into playback) is
//   lost or stalls the pipeline, so such a seek waits, with the output muted and the
//   position reported as its target, until the media can take it;
// - under load it now and then ends a fresh source at once without playing it, which
//   would skip a sura, so such an end starts the source again (once).
class MediaAudioPlayer : public AudioPlayer
{
    Q_OBJECT

public:
    explicit MediaAudioPlayer(QObject *parent = nullptr);
    ~MediaAudioPlayer() override;

    // Call first in main(), before any multimedia object exists: pins the GStreamer
    // backend on Linux (Qt's later defaults pick FFmpeg, which crashes without an audio
    // device in 6.4). An explicit QT_MEDIA_BACKEND is left as it is.
    static void selectBackend();

    void setSource(const QUrl &source) override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    [[nodiscard]] qint64 duration() const override;
    [[nodiscard]] qint64 position() const override;
    [[nodiscard]] State state() const override { return m_state; }
    void setVolume(double volume) override;
    void setRate(double rate) override;
    [[nodiscard]] double volume() const override { return m_volume; }
    [[nodiscard]] double rate() const override { return m_rate; }

private:
    void onPlaybackStateChanged(QMediaPlayer::PlaybackState state);
    void onMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void onDurationChanged(qint64 durationMs);
    void onError(QMediaPlayer::Error error, const QString &message);
    void pollPosition();
    void restartAfterFalseEnd();
    void applyWhenRunning();
    void forgetRate();
    void setState(State state);
    void publishPosition(qint64 positionMs, bool always = false);
    void clearPendingSeek();

    QMediaPlayer *m_player;
    QAudioOutput *m_output;
    QTimer m_poll;
    State m_state = State::Stopped;
    double m_volume = 1.0;
    double m_rate = 1.0;
    // Whether the pipeline plays at m_rate; stopped, it is at 1 (see forgetRate()).
    bool m_rateInForce = true;
    // Set once the position moved after entering Playing: before that a seek (which is
    // how the backend changes the rate too) can stall the starting pipeline.
    bool m_running = false;
    qint64 m_positionAtPlay = 0;
    bool m_restartedAfterFalseEnd = false;
    bool m_restarting = false;
    qint64 m_pendingSeek = -1;
    qint64 m_lastPublished = -1;
    bool m_failed = false;
};
