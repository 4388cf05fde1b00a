/*
 * Answers property reads from the state held by the parent MprisControls and turns calls and
 * property writes into that object's signals. No playback state is kept here: a request is at most
 * a signal, and whoever listens has to act on it. Times are multiplied by usPerMs on the way out
 * and divided by it on the way in. Input is checked or clamped before a signal goes out.
 */
#include "platform/media/mpris/MprisPlayerAdaptor.h"

#include "platform/media/mpris/MprisControls.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 usPerMs = 1000;

} // namespace

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisControls *controls)
    : QDBusAbstractAdaptor(controls)
    , m_controls(controls)
{ }

QString MprisPlayerAdaptor::playbackStatus() const
{
    switch (m_controls->playbackState()) {
    case MediaControls::State::Playing:
        return QStringLiteral("Playing");
    case MediaControls::State::Paused:
        return QStringLiteral("Paused");
    case MediaControls::State::Stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

double MprisPlayerAdaptor::rate() const
{
    return m_controls->rate();
}

void MprisPlayerAdaptor::setRate(double rate)
{
    // Every comparison with NaN is false, so std::clamp would let it through to the app.
    if (std::isnan(rate))
        return;
    // Tested before the clamp, which would turn 0 into the minimum rate if that is above 0.
    if (rate == 0) {
        Q_EMIT m_controls->pauseRequested();
        return;
    }
    // std::clamp needs minimumRate() to be no greater than maximumRate().
    Q_EMIT m_controls->rateRequested(std::clamp(rate, m_controls->minimumRate(), m_controls->maximumRate()));
}

double MprisPlayerAdaptor::minimumRate() const
{
    return m_controls->minimumRate();
}

double MprisPlayerAdaptor::maximumRate() const
{
    return m_controls->maximumRate();
}

QVariantMap MprisPlayerAdaptor::metadata() const
{
    if (!m_controls->hasTrack())
        return {};
    QVariantMap map;
    // The D-Bus types matter: clients drop a track id that is not an object path and a
    // length that is not a 64-bit integer.
    map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(m_controls->trackId()));
    // An unknown length is left out rather than sent as 0. A length of 5000 ms goes out as
    // 5000000.
    if (m_controls->lengthMs() > 0)
        map.insert(QStringLiteral("mpris:length"), qlonglong(m_controls->lengthMs() * usPerMs));
    map.insert(QStringLiteral("xesam:title"), m_controls->title());
    // MPRIS defines the artist as a list of texts, so the one name is wrapped in a list.
    if (!m_controls->artist().isEmpty())
        map.insert(QStringLiteral("xesam:artist"), QStringList {m_controls->artist()});
    if (!m_controls->album().isEmpty())
        map.insert(QStringLiteral("xesam:album"), m_controls->album());
    return map;
}

double MprisPlayerAdaptor::volume() const
{
    return m_controls->volume();
}

void MprisPlayerAdaptor::setVolume(double volume)
{
    if (std::isnan(volume))
        return;
    Q_EMIT m_controls->volumeRequested(std::clamp(volume, 0.0, 1.0));
}

qlonglong MprisPlayerAdaptor::position() const
{
    return m_controls->positionMs() * usPerMs;
}

bool MprisPlayerAdaptor::canGoNext() const
{
    return m_controls->canGoNext();
}

bool MprisPlayerAdaptor::canGoPrevious() const
{
    return m_controls->canGoPrevious();
}

bool MprisPlayerAdaptor::canSeek() const
{
    return m_controls->canSeek();
}

void MprisPlayerAdaptor::Next()
{
    if (m_controls->canGoNext())
        Q_EMIT m_controls->nextRequested();
}

void MprisPlayerAdaptor::Previous()
{
    if (m_controls->canGoPrevious())
        Q_EMIT m_controls->previousRequested();
}

void MprisPlayerAdaptor::Pause()
{
    Q_EMIT m_controls->pauseRequested();
}

void MprisPlayerAdaptor::PlayPause()
{
    Q_EMIT m_controls->playPauseRequested();
}

void MprisPlayerAdaptor::Stop()
{
    Q_EMIT m_controls->stopRequested();
}

void MprisPlayerAdaptor::Play()
{
    Q_EMIT m_controls->playRequested();
}

void MprisPlayerAdaptor::Seek(qlonglong offset)
{
    // The division drops the fraction towards zero: 1999 becomes 1 ms and -1999 becomes -1 ms. A
    // negative offset seeks backwards.
    if (m_controls->canSeek())
        Q_EMIT m_controls->seekRequested(offset / usPerMs);
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath &trackId, qlonglong position)
{
    // The track id catches a request made for a track that has since changed. The end is compared
    // in microseconds, before the division could round it down: in a track of 5000 ms, 5000000 is
    // accepted and 5000001 ignored.
    if (!m_controls->canSeek() || trackId != m_controls->trackId() || position < 0
        || position > m_controls->lengthMs() * usPerMs)
        return;
    Q_EMIT m_controls->setPositionRequested(position / usPerMs);
}

void MprisPlayerAdaptor::OpenUri(const QString &uri)
{
    Q_UNUSED(uri);
    // The error reply goes through the controls because they, not this adaptor, are the
    // QDBusContext.
    m_controls->refuseCall(QStringLiteral("this player opens no addresses"));
}
