/*
 * Wires an audio engine and a set of media controls together in both directions. Changes in the
 * engine are pushed out as playback state, metadata, position, volume and rate; requests from the
 * controls go to the engine's slots. The bridge does not update the controls when it forwards a
 * request: they follow once the engine signals the change. The updates read the engine afresh, so
 * what is kept here between calls is the last position, used to detect jumps.
 */
#include "provider/audio/MediaControlsBridge.h"

#include "audio/AudioProvider.h"
#include "platform/l10n/Localization.h"
#include "platform/media/MediaControls.h"
#include "util/quran/QuranInfo.h"

#include <cstdlib>

MediaControlsBridge::MediaControlsBridge(AudioProvider *audio, MediaControls *controls, Localization *localization,
                                         QObject *parent)
    : QObject(parent)
    , m_audio(audio)
    , m_controls(controls)
    , m_localization(localization)
{
    // Range, volume and rate are set before any signal is connected, so these first values cannot
    // come back as requests to the engine through the connections below.
    controls->setRateRange(0.75, 1.25);
    controls->setVolume(audio->volume());
    controls->setRate(audio->speed());

    connect(audio, &AudioProvider::playerStatusChanged, this, &MediaControlsBridge::updateState);
    connect(audio, &AudioProvider::changed, this, &MediaControlsBridge::updateState);
    connect(audio, &AudioProvider::currentAyahChanged, this, &MediaControlsBridge::updateTrack);
    connect(audio, &AudioProvider::durationChanged, this, &MediaControlsBridge::updateTrack);
    connect(audio, &AudioProvider::positionChanged, this, &MediaControlsBridge::onPosition);
    connect(audio, &AudioProvider::volumeChanged, controls, [this] { m_controls->setVolume(m_audio->volume()); });
    connect(audio, &AudioProvider::speedChanged, controls, [this] { m_controls->setRate(m_audio->speed()); });

    connect(controls, &MediaControls::playRequested, audio, &AudioProvider::resume);
    connect(controls, &MediaControls::pauseRequested, audio, &AudioProvider::processPauseRequest);
    connect(controls, &MediaControls::playPauseRequested, audio, &AudioProvider::togglePlayPause);
    connect(controls, &MediaControls::stopRequested, audio, &AudioProvider::cancelAudioRequest);
    connect(controls, &MediaControls::nextRequested, audio, &AudioProvider::seekToNext);
    connect(controls, &MediaControls::previousRequested, audio, &AudioProvider::seekToPrevious);
    // This request carries an offset, while setPositionRequested carries an absolute position. At
    // 10000 ms an offset of -5000 seeks to 5000.
    connect(controls, &MediaControls::seekRequested, audio,
            [this](qint64 offset) { m_audio->seekTo(m_audio->position() + offset); });
    connect(controls, &MediaControls::setPositionRequested, audio, &AudioProvider::seekTo);
    connect(controls, &MediaControls::volumeRequested, audio, &AudioProvider::setVolume);
    connect(controls, &MediaControls::rateRequested, audio, &AudioProvider::setSpeed);

    // The signals report changes from now on, so an engine that is already playing has to be shown
    // by hand once.
    updateState();
    updateTrack();
}

void MediaControlsBridge::updateState()
{
    using Status = AudioProvider::PlayerStatus;
    const bool queued = m_audio->hasQueue();
    MediaControls::State state = MediaControls::State::Stopped;
    // Without a queue the state stays Stopped whatever status the player reports.
    if (queued) {
        switch (m_audio->playerStatus()) {
        case Status::Play:
        case Status::Complete: // between one sura file and the next
            state = MediaControls::State::Playing;
            break;
        case Status::Pause:
            state = MediaControls::State::Paused;
            break;
        case Status::None:
        case Status::Stop:
            break;
        }
    }
    m_controls->setPlaybackState(state);
    m_controls->setCanGoNext(queued);
    m_controls->setCanGoPrevious(queued);
    // With the queue gone, updateTrack takes its clearing branch and the old verse leaves the
    // controls.
    if (!queued)
        updateTrack();
}

void MediaControlsBridge::updateTrack()
{
    const int sura = m_audio->currentSura();
    // Sura numbers run from 1 to 114; anything else means there is no verse to name, so the name
    // lookup is not reached.
    if (!m_audio->hasQueue() || sura < 1 || sura > 114) {
        m_controls->clearMetadata();
        return;
    }
    const QString name = QuranInfo::getSurahTransliteration(m_localization, sura);
    // Sura 2, ayah 255 gives the sura's name followed by "2:255".
    const QString title = QStringLiteral("%1 %2:%3").arg(name).arg(sura).arg(m_audio->currentAyah());
    m_controls->setMetadata(title, m_audio->reciterName(), name, m_audio->duration());
}

void MediaControlsBridge::onPosition()
{
    const qint64 position = m_audio->position();
    m_controls->setPosition(position);
    // The distance is measured from the previous report. A step from 10000 to 10040 is ordinary
    // playback; one from 10000 to 12000 is 2000 ms, above the 1500 limit, and is announced. A jump
    // back counts as well, because the sign is dropped.
    if (std::abs(position - m_lastPosition) > kJumpMs)
        m_controls->notifySeeked(position);
    // Stored on every report, jump or not; otherwise normal playback would add up to more than the
    // limit and be announced as a seek.
    m_lastPosition = position;
}
