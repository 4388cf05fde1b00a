/*
 * Forwards the AudioPlayer interface to an inner player, which setSource() obtains through
 * player(). Signals travel the other way: the inner player's signals are connected straight to
 * this object's own, so a listener can connect here before the inner player exists. The getters
 * ask the inner player once there is one and answer from stored or fixed values until then.
 */
#include "audio/player/LazyAudioPlayer.h"

LazyAudioPlayer::LazyAudioPlayer(Factory factory, QObject *parent)
    : AudioPlayer(parent)
    , m_factory(std::move(factory))
{ }

LazyAudioPlayer::~LazyAudioPlayer()
{
    // The real player's last signals (it stops as it goes) must not reach a half-destroyed
    // listener through this one.
    if (m_player)
        m_player->disconnect(this);
}

// Creates the player on the first call and returns the same one afterwards. Ownership stays with
// m_player, so callers must not delete the result. The factory has to return a player: its result
// is used at once.
AudioPlayer *LazyAudioPlayer::player()
{
    if (!m_player) {
        m_player = m_factory();
        // Volume and rate go in before the signals are connected, so nothing the inner player
        // emits while taking them is passed on.
        m_player->setVolume(m_volume);
        m_player->setRate(m_rate);
        connect(m_player.get(), &AudioPlayer::positionChanged, this, &AudioPlayer::positionChanged);
        connect(m_player.get(), &AudioPlayer::durationChanged, this, &AudioPlayer::durationChanged);
        connect(m_player.get(), &AudioPlayer::completed, this, &AudioPlayer::completed);
        connect(m_player.get(), &AudioPlayer::stateChanged, this, &AudioPlayer::stateChanged);
        connect(m_player.get(), &AudioPlayer::errorOccurred, this, &AudioPlayer::errorOccurred);
    }
    return m_player.get();
}

void LazyAudioPlayer::setSource(const QUrl &source)
{
    player()->setSource(source);
}

// Without a source there is nothing to play, pause, stop or seek; none of these is worth
// creating the player for.
void LazyAudioPlayer::play()
{
    if (m_player)
        m_player->play();
}

void LazyAudioPlayer::pause()
{
    if (m_player)
        m_player->pause();
}

void LazyAudioPlayer::stop()
{
    if (m_player)
        m_player->stop();
}

void LazyAudioPlayer::seek(qint64 positionMs)
{
    if (m_player)
        m_player->seek(positionMs);
}

qint64 LazyAudioPlayer::duration() const
{
    return m_player ? m_player->duration() : 0;
}

qint64 LazyAudioPlayer::position() const
{
    return m_player ? m_player->position() : 0;
}

AudioPlayer::State LazyAudioPlayer::state() const
{
    return m_player ? m_player->state() : State::Stopped;
}

void LazyAudioPlayer::setVolume(double volume)
{
    m_volume = volume;
    if (m_player)
        m_player->setVolume(volume);
}

void LazyAudioPlayer::setRate(double rate)
{
    m_rate = rate;
    if (m_player)
        m_player->setRate(rate);
}

double LazyAudioPlayer::volume() const
{
    // The inner player's own value wins because it may differ from the stored one: after
    // setVolume(1.5), a MediaAudioPlayer holds and reports 1.0.
    return m_player ? m_player->volume() : m_volume;
}

double LazyAudioPlayer::rate() const
{
    return m_player ? m_player->rate() : m_rate;
}
