#pragma once

#include <QObject>
#include <QString>

#include <memory>

// What the desktop's media controls (media keys, the panel's player widget, playerctl)
// show of the recitation and ask of it. The app tells it the state as it changes and
// listens to the requests; the controls know nothing of verses or reciters.
//
// This base class only keeps the state and never hears from the desktop: it is what runs
// where there are no such controls (Windows, macOS, no session bus). On Linux, create()
// makes MprisControls, which shows the same state over MPRIS on the session bus.
//
// Times are in milliseconds here; the MPRIS side converts to its microseconds.
class MediaControls : public QObject
{
    Q_OBJECT

public:
    enum class State { Stopped, Playing, Paused };
    Q_ENUM(State)

    // What changed, for the desktop side to announce.
    enum class Property {
        PlaybackState,
        Metadata,
        Volume,
        Rate,
        RateRange,
        CanGoNext,
        CanGoPrevious,
        CanSeek,
    };
    Q_ENUM(Property)

    // Never nullptr: the MPRIS controls on the session bus when it can be reached, else
    // silent ones, so the app wires the same signals either way. identity is the name
    // the desktop shows ("Quran Reader"), desktopEntry the base name of the app's
    // .desktop file (for its icon).
    static std::unique_ptr<MediaControls> create(const QString &identity, const QString &desktopEntry);

    explicit MediaControls(QObject *parent = nullptr);
    ~MediaControls() override;

    // Whether a desktop can see these controls.
    [[nodiscard]] virtual bool isExported() const { return false; }

    void setPlaybackState(State state);
    // A new title, artist or album is a new track (the desktop is given a new track id,
    // and a SetPosition meant for the old one is refused); a new length alone is not, so
    // the length can follow once the player knows it. A length of 0 is unknown, and then
    // the desktop cannot seek.
    void setMetadata(const QString &title, const QString &artist, const QString &album, qint64 lengthMs);
    // No track: the desktop shows nothing and cannot seek.
    void clearMetadata();
    // Cheap, call it on every position update: the desktop asks for the position when it
    // wants it. A jump (a seek, a repeat going back) is also to be told to notifySeeked.
    void setPosition(qint64 ms);
    void notifySeeked(qint64 ms);
    void setCanGoNext(bool can);
    void setCanGoPrevious(bool can);
    // 0 to 1.
    void setVolume(double volume);
    // The rate playing now, shown as it is.
    void setRate(double rate);
    // The rates a desktop may ask for (requests outside are clamped); 1 is always in it,
    // as MPRIS wants. Until set, only 1.
    void setRateRange(double minimum, double maximum);

    [[nodiscard]] State playbackState() const { return m_state; }
    [[nodiscard]] bool hasTrack() const { return m_hasTrack; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString artist() const { return m_artist; }
    [[nodiscard]] QString album() const { return m_album; }
    [[nodiscard]] qint64 lengthMs() const { return m_lengthMs; }
    // Counts the tracks set so far; 0 before the first.
    [[nodiscard]] quint64 trackNumber() const { return m_trackNumber; }
    [[nodiscard]] qint64 positionMs() const { return m_positionMs; }
    [[nodiscard]] bool canGoNext() const { return m_canGoNext; }
    [[nodiscard]] bool canGoPrevious() const { return m_canGoPrevious; }
    [[nodiscard]] bool canSeek() const { return m_hasTrack && m_lengthMs > 0; }
    [[nodiscard]] double volume() const { return m_volume; }
    [[nodiscard]] double rate() const { return m_rate; }
    [[nodiscard]] double minimumRate() const { return m_minimumRate; }
    [[nodiscard]] double maximumRate() const { return m_maximumRate; }

Q_SIGNALS:
    void playRequested();
    void pauseRequested();
    void playPauseRequested();
    void stopRequested();
    void nextRequested();
    void previousRequested();
    // Relative to the current position; may point before the start or past the end.
    void seekRequested(qint64 offsetMs);
    // Always within the current track.
    void setPositionRequested(qint64 ms);
    // 0 to 1.
    void volumeRequested(double volume);
    // Within the rate range.
    void rateRequested(double rate);
    void raiseRequested();
    void quitRequested();

protected:
    // Called after each change the app makes (never for the position).
    virtual void announce(Property) { }
    virtual void announceSeek(qint64) { }

private:
    State m_state = State::Stopped;
    bool m_hasTrack = false;
    QString m_title;
    QString m_artist;
    QString m_album;
    qint64 m_lengthMs = 0;
    quint64 m_trackNumber = 0;
    qint64 m_positionMs = 0;
    bool m_canGoNext = false;
    bool m_canGoPrevious = false;
    double m_volume = 1.0;
    double m_rate = 1.0;
    double m_minimumRate = 1.0;
    double m_maximumRate = 1.0;
};
