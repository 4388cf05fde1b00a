#pragma once

#include <QObject>
#include <QPointer>

class AudioProvider;
class Localization;
class MediaControls;

// Keeps the desktop's media controls (media keys, the panel's player widget) in step
// with the recitation, and hands their requests to the engine. The track is the verse
// being recited: its sura and number as the title, the reciter as the artist, the sura
// as the album, the sura file's length.
class MediaControlsBridge : public QObject
{
    Q_OBJECT

public:
    // A seek the desktop should hear of: the position moved this much more, or less, than
    // the time that passed (the player reports every 40 ms; verse steps seek too).
    static constexpr qint64 kJumpMs = 1500;

    MediaControlsBridge(AudioProvider *audio, MediaControls *controls, Localization *localization,
                        QObject *parent = nullptr);

private:
    void updateState();
    void updateTrack();
    void onPosition();

    QPointer<AudioProvider> m_audio;
    QPointer<MediaControls> m_controls;
    QPointer<Localization> m_localization;
    qint64 m_lastPosition = 0;
};
