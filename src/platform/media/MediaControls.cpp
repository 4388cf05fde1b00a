/*
 * Holds the playback state the app reports and passes on real changes only. Each setter first
 * brings its value into range or drops it, returns if nothing differs, stores it, and then calls
 * announce(), so an override reads the new state through the getters. Position is the exception:
 * it is stored silently, and just a jump is announced.
 */
#include "platform/media/MediaControls.h"

#ifdef QURAN_MPRIS
#include "platform/media/mpris/MprisControls.h"

#include <QDBusConnection>
#endif

#include <algorithm>
#include <cmath>

std::unique_ptr<MediaControls> MediaControls::create(const QString &identity, const QString &desktopEntry)
{
#ifdef QURAN_MPRIS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected())
        return std::make_unique<MprisControls>(bus, identity, desktopEntry);
#else
    Q_UNUSED(identity);
    Q_UNUSED(desktopEntry);
#endif
    // Reached without MPRIS in the build, and also when the session bus is not connected.
    return std::make_unique<MediaControls>();
}

MediaControls::MediaControls(QObject *parent)
    : QObject(parent)
{ }

MediaControls::~MediaControls() = default;

void MediaControls::setPlaybackState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    announce(Property::PlaybackState);
}

void MediaControls::setMetadata(const QString &title, const QString &artist, const QString &album, qint64 lengthMs)
{
    lengthMs = std::max<qint64>(0, lengthMs);
    // A track set after clearMetadata() counts as new even with the same texts, since m_hasTrack
    // is then false.
    const bool newTrack = !m_hasTrack || title != m_title || artist != m_artist || album != m_album;
    if (!newTrack && lengthMs == m_lengthMs)
        return;
    // Taken before the fields change, to compare afterwards. A track set with length 0 and then
    // given 60000 keeps its number, but announces both Metadata and CanSeek.
    const bool couldSeek = canSeek();
    m_hasTrack = true;
    m_title = title;
    m_artist = artist;
    m_album = album;
    m_lengthMs = lengthMs;
    if (newTrack)
        ++m_trackNumber;
    announce(Property::Metadata);
    if (canSeek() != couldSeek)
        announce(Property::CanSeek);
}

// Leaves m_trackNumber alone, so the next track gets a number not used before.
void MediaControls::clearMetadata()
{
    if (!m_hasTrack)
        return;
    const bool couldSeek = canSeek();
    m_hasTrack = false;
    m_title.clear();
    m_artist.clear();
    m_album.clear();
    m_lengthMs = 0;
    announce(Property::Metadata);
    if (couldSeek)
        announce(Property::CanSeek);
}

void MediaControls::setPosition(qint64 ms)
{
    m_positionMs = std::max<qint64>(0, ms);
}

void MediaControls::notifySeeked(qint64 ms)
{
    setPosition(ms);
    // Passes on the stored position, which setPosition() has raised to 0 if it was negative.
    announceSeek(m_positionMs);
}

void MediaControls::setCanGoNext(bool can)
{
    if (can == m_canGoNext)
        return;
    m_canGoNext = can;
    announce(Property::CanGoNext);
}

void MediaControls::setCanGoPrevious(bool can)
{
    if (can == m_canGoPrevious)
        return;
    m_canGoPrevious = can;
    announce(Property::CanGoPrevious);
}

void MediaControls::setVolume(double volume)
{
    // NaN would pass through the clamp and, being unequal to itself, be announced on every call.
    if (std::isnan(volume))
        return;
    volume = std::clamp(volume, 0.0, 1.0);
    if (volume == m_volume)
        return;
    m_volume = volume;
    announce(Property::Volume);
}

void MediaControls::setRate(double rate)
{
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!(rate > 0) || rate == m_rate)
        return;
    m_rate = rate;
    announce(Property::Rate);
}

void MediaControls::setRateRange(double minimum, double maximum)
{
    if (std::isnan(minimum) || std::isnan(maximum))
        return;
    // A rate of 0 would be a pause, which MPRIS keeps out of the range.
    minimum = std::min(minimum, 1.0);
    // A range of 1.25 to 2 is widened to 1 to 2, while 0.5 to 2 stays. A minimum of 0 or less is
    // refused whole, keeping the old range.
    maximum = std::max(maximum, 1.0);
    if (!(minimum > 0) || (minimum == m_minimumRate && maximum == m_maximumRate))
        return;
    m_minimumRate = minimum;
    m_maximumRate = maximum;
    announce(Property::RateRange);
}
