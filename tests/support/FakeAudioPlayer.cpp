#include "support/FakeAudioPlayer.h"

FakeAudioPlayer::FakeAudioPlayer(QObject *parent)
    : AudioPlayer(parent)
{ }

void FakeAudioPlayer::advance(qint64 elapsedMs)
{
    if (m_state != State::Playing || elapsedMs <= 0)
        return;
    const qint64 target = qMin(m_position + elapsedMs, m_duration);
    // A listener may open another source, seek, pause or stop from inside a position
    // event, as the engine does at a verse boundary; time then runs on from there at the
    // next advance, not to the old target.
    const QUrl source = m_source;
    while (m_position < target && m_state == State::Playing && m_source == source) {
        const qint64 from = m_position;
        moveTo(qMin(m_position + m_step, target));
        if (m_position != from + qMin(m_step, target - from))
            return;
    }
    if (m_state != State::Playing || m_source != source)
        return;
    // Also reached by a seek to the end while playing: the next tick finishes the source.
    if (m_position >= m_duration) {
        m_atEnd = true;
        setState(State::Stopped);
        Q_EMIT completed();
    }
}

void FakeAudioPlayer::setSource(const QUrl &source)
{
    m_calls << QStringLiteral("setSource %1").arg(source.toString());
    m_sources << source;
    m_source = source;
    setState(State::Stopped);
    m_atEnd = false;
    m_failed = m_failures.contains(source);
    m_duration = m_durations.value(source, m_defaultDuration);
    m_durationKnown = false;
    if (m_position != 0)
        moveTo(0);
    Q_EMIT durationChanged(0);
    if (m_failed) {
        Q_EMIT errorOccurred(m_failures.value(source));
        return;
    }
    if (!m_durationOnPlay)
        revealDuration();
}

void FakeAudioPlayer::play()
{
    m_calls << QStringLiteral("play");
    ++m_playCount;
    if (m_failed || m_source.isEmpty())
        return;
    // As a media player does: playing again after the end starts over.
    if (m_atEnd) {
        m_atEnd = false;
        moveTo(0);
    }
    setState(State::Playing);
    revealDuration();
}

void FakeAudioPlayer::pause()
{
    m_calls << QStringLiteral("pause");
    ++m_pauseCount;
    if (m_failed || m_source.isEmpty())
        return;
    setState(State::Paused);
}

void FakeAudioPlayer::stop()
{
    m_calls << QStringLiteral("stop");
    ++m_stopCount;
    m_atEnd = false;
    setState(State::Stopped);
    if (m_position != 0)
        moveTo(0);
}

void FakeAudioPlayer::seek(qint64 positionMs)
{
    m_calls << QStringLiteral("seek %1").arg(positionMs);
    m_seeks << positionMs;
    if (m_failed)
        return;
    m_atEnd = false;
    moveTo(qBound<qint64>(0, positionMs, m_duration));
}

void FakeAudioPlayer::setVolume(double volume)
{
    m_calls << QStringLiteral("volume %1").arg(volume);
    m_volume = qBound(0.0, volume, 1.0);
}

void FakeAudioPlayer::setRate(double rate)
{
    m_calls << QStringLiteral("rate %1").arg(rate);
    m_rates << rate;
    if (rate > 0)
        m_rate = rate;
}

void FakeAudioPlayer::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

void FakeAudioPlayer::moveTo(qint64 positionMs)
{
    m_position = positionMs;
    Q_EMIT positionChanged(positionMs);
}

void FakeAudioPlayer::revealDuration()
{
    if (m_durationKnown)
        return;
    m_durationKnown = true;
    Q_EMIT durationChanged(m_duration);
}
