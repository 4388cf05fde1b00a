#include "audio/player/MediaAudioPlayer.h"

#include <QAudioOutput>
#include <QLoggingCategory>
#include <QtGlobal>

namespace {

Q_LOGGING_CATEGORY(lcPlayer, "quran.audio.player", QtInfoMsg)

// Below the 50 ms the engine is promised between position events, with room for a
// late tick; the backend's own reports come about every 100 ms.
constexpr int PollIntervalMs = 40;

bool isNormalRate(double rate)
{
    return qFuzzyCompare(rate, 1.0);
}

} // namespace

MediaAudioPlayer::MediaAudioPlayer(QObject *parent)
    : AudioPlayer(parent)
    , m_player(new QMediaPlayer(this))
    , m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    m_poll.setInterval(PollIntervalMs);
    m_poll.setTimerType(Qt::PreciseTimer);
    connect(&m_poll, &QTimer::timeout, this, &MediaAudioPlayer::pollPosition);
    connect(m_player, &QMediaPlayer::positionChanged, this, &MediaAudioPlayer::pollPosition);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &MediaAudioPlayer::onPlaybackStateChanged);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &MediaAudioPlayer::onMediaStatusChanged);
    connect(m_player, &QMediaPlayer::durationChanged, this, &MediaAudioPlayer::onDurationChanged);
    connect(m_player, &QMediaPlayer::errorOccurred, this, &MediaAudioPlayer::onError);
}

MediaAudioPlayer::~MediaAudioPlayer()
{
    // The media player is destroyed after this object's members and stops as it goes;
    // its last signals must not reach them.
    m_player->disconnect(this);
}

void MediaAudioPlayer::selectBackend()
{
#ifdef Q_OS_LINUX
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
#endif
}

void MediaAudioPlayer::setSource(const QUrl &source)
{
    clearPendingSeek();
    m_failed = false;
    m_running = false;
    m_restartedAfterFalseEnd = false;
    m_player->setSource(source);
    forgetRate();
    setState(State::Stopped);
    publishPosition(0);
}

void MediaAudioPlayer::play()
{
    if (m_failed)
        return;
    m_player->play();
}

void MediaAudioPlayer::pause()
{
    if (m_failed)
        return;
    m_player->pause();
}

void MediaAudioPlayer::stop()
{
    clearPendingSeek();
    m_player->stop();
    forgetRate();
    setState(State::Stopped);
    publishPosition(0);
}

void MediaAudioPlayer::seek(qint64 positionMs)
{
    if (m_failed)
        return;
    m_pendingSeek = qMax<qint64>(0, positionMs);
    publishPosition(m_pendingSeek, true);
    applyWhenRunning();
    // Until the media can take the seek it plays from where it was; nobody should hear that.
    if (m_pendingSeek >= 0)
        m_output->setVolume(0);
}

qint64 MediaAudioPlayer::duration() const
{
    return m_player->duration();
}

qint64 MediaAudioPlayer::position() const
{
    return m_pendingSeek >= 0 ? m_pendingSeek : m_player->position();
}

void MediaAudioPlayer::setVolume(double volume)
{
    m_volume = qBound(0.0, volume, 1.0);
    if (m_pendingSeek < 0)
        m_output->setVolume(float(m_volume));
}

void MediaAudioPlayer::setRate(double rate)
{
    if (rate <= 0)
        return;
    m_rate = rate;
    m_rateInForce = false;
    applyWhenRunning();
}

void MediaAudioPlayer::onPlaybackStateChanged(QMediaPlayer::PlaybackState state)
{
    // After an error the backend stays "playing" a source that cannot play; a restart
    // passes through a pause nobody asked for.
    if (m_failed || m_restarting)
        return;
    switch (state) {
    case QMediaPlayer::PlayingState:
        setState(State::Playing);
        break;
    case QMediaPlayer::PausedState:
        setState(State::Paused);
        break;
    case QMediaPlayer::StoppedState:
        // Only the end of the media or an error stops it on its own; both are handled
        // where they are told apart (onMediaStatusChanged, onError).
        break;
    }
}

void MediaAudioPlayer::onMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (status != QMediaPlayer::EndOfMedia || m_failed)
        return;
    const qint64 length = m_player->duration();
    if (!m_running && !m_restartedAfterFalseEnd && (length <= 0 || m_player->position() < length - 1000)) {
        restartAfterFalseEnd();
        return;
    }
    clearPendingSeek();
    publishPosition(m_player->position());
    forgetRate();
    setState(State::Stopped);
    Q_EMIT completed();
}

void MediaAudioPlayer::restartAfterFalseEnd()
{
    // Under load the backend now and then reports the end of a fresh source the moment
    // it starts, without playing any of it. Pausing and playing again starts it for real;
    // a second such end in a row is taken as the truth (a file cut short).
    qCDebug(lcPlayer) << "end of media before anything played, at" << m_player->position() << "of"
                      << m_player->duration() << "; starting again";
    m_restartedAfterFalseEnd = true;
    const qint64 resumeAt = m_positionAtPlay;
    m_restarting = true;
    m_player->pause();
    m_player->play();
    m_restarting = false;
    m_running = false;
    m_positionAtPlay = m_player->position();
    if (resumeAt > 0 && m_pendingSeek < 0) {
        m_pendingSeek = resumeAt;
        m_output->setVolume(0);
    }
}

void MediaAudioPlayer::onDurationChanged(qint64 durationMs)
{
    qCDebug(lcPlayer) << "duration" << durationMs << "at" << m_player->position();
    Q_EMIT durationChanged(durationMs);
    if (durationMs > 0)
        applyWhenRunning();
}

void MediaAudioPlayer::onError(QMediaPlayer::Error, const QString &message)
{
    // The backend reports one failure several times over; the engine hears it once per source.
    if (m_failed)
        return;
    m_failed = true;
    clearPendingSeek();
    setState(State::Stopped);
    Q_EMIT errorOccurred(QStringLiteral("%1: %2").arg(m_player->source().toDisplayString(), message));
}

void MediaAudioPlayer::pollPosition()
{
    const qint64 backendPosition = m_player->position();
    if (m_pendingSeek < 0)
        publishPosition(backendPosition);
    if (m_state == State::Playing && !m_running && backendPosition != m_positionAtPlay) {
        m_running = true;
        m_restartedAfterFalseEnd = false;
        qCDebug(lcPlayer) << "running from" << backendPosition << "duration" << m_player->duration();
        applyWhenRunning();
    }
}

void MediaAudioPlayer::applyWhenRunning()
{
    // The backend seeks to change the rate; before the stream's length is known such a
    // seek is dropped, and before the pipeline runs it can stall it for good.
    if (m_state != State::Playing || !m_running || m_player->duration() <= 0)
        return;
    if (!m_rateInForce) {
        // The backend ignores a rate equal to the one it holds: step through another value.
        if (qFuzzyCompare(m_player->playbackRate(), m_rate))
            m_player->setPlaybackRate(isNormalRate(m_rate) ? 2.0 : 1.0);
        m_player->setPlaybackRate(m_rate);
        m_rateInForce = true;
        qCDebug(lcPlayer) << "rate" << m_rate << "applied at" << m_player->position();
    }
    if (m_pendingSeek >= 0) {
        const qint64 target = m_pendingSeek;
        clearPendingSeek();
        m_player->setPosition(target);
        publishPosition(target);
        qCDebug(lcPlayer) << "seek to" << target << "applied";
    }
}

void MediaAudioPlayer::forgetRate()
{
    // Stopped, the backend keeps the rate it holds without playing at it, and on the next
    // play() it seeks to apply it while the pipeline starts, which can stall it for good.
    // So it holds 1 whenever it stops, and the rate is applied again once the media runs.
    if (!isNormalRate(m_player->playbackRate()))
        m_player->setPlaybackRate(1.0);
    m_rateInForce = isNormalRate(m_rate);
}

void MediaAudioPlayer::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    if (state == State::Playing) {
        m_running = false;
        m_positionAtPlay = m_player->position();
        m_poll.start();
    } else {
        m_poll.stop();
    }
    Q_EMIT stateChanged(state);
}

void MediaAudioPlayer::publishPosition(qint64 positionMs, bool always)
{
    if (positionMs == m_lastPublished && !always)
        return;
    m_lastPublished = positionMs;
    Q_EMIT positionChanged(positionMs);
}

void MediaAudioPlayer::clearPendingSeek()
{
    if (m_pendingSeek < 0)
        return;
    m_pendingSeek = -1;
    m_output->setVolume(float(m_volume));
}
