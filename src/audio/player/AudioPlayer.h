#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// What the recitation engine plays sura files through: one source at a time, seeked
// inside, its position followed closely enough to highlight the word being recited.
// The app uses MediaAudioPlayer; the engine's tests drive a fake with a manual clock.
class AudioPlayer : public QObject
{
    Q_OBJECT

public:
    enum class State { Stopped, Playing, Paused };
    Q_ENUM(State)

    using QObject::QObject;

    // A local file or a network address. Loads it and leaves it stopped at 0.
    virtual void setSource(const QUrl &source) = 0;
    // Plays the loaded source from its position; also resumes after pause().
    virtual void play() = 0;
    virtual void pause() = 0;
    // Stops and puts the position back to 0; completed() is not emitted.
    virtual void stop() = 0;
    virtual void seek(qint64 positionMs) = 0;
    // -1 or 0 while the length of the source is not known yet.
    [[nodiscard]] virtual qint64 duration() const = 0;
    [[nodiscard]] virtual qint64 position() const = 0;
    [[nodiscard]] virtual State state() const = 0;
    // 0..1.
    virtual void setVolume(double volume) = 0;
    // Kept for every later source too, so a reader's speed survives the move to the next sura.
    virtual void setRate(double rate) = 0;
    [[nodiscard]] virtual double volume() const = 0;
    [[nodiscard]] virtual double rate() const = 0;

Q_SIGNALS:
    // While playing at least every 50 ms, and after a seek.
    void positionChanged(qint64 positionMs);
    void durationChanged(qint64 durationMs);
    // The source played to its end; never after stop().
    void completed();
    void stateChanged(AudioPlayer::State state);
    // The source cannot be opened or decoded.
    void errorOccurred(const QString &message);
};
