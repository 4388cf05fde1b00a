#pragma once

#include "audio/player/AudioPlayer.h"

#include <QHash>
#include <QList>
#include <QStringList>

// An AudioPlayer on a manual clock, for tests of what drives a player: nothing moves
// until the test calls advance(). It keeps every call so tests can assert on them.
//
// A source's duration is set by the test (setDurationFor, else the default) and is
// known as soon as the source is set, unless reportDurationOnPlay is on: the real
// backend learns it only a moment after the first play().
class FakeAudioPlayer : public AudioPlayer
{
    Q_OBJECT

public:
    explicit FakeAudioPlayer(QObject *parent = nullptr);

    // --- set up by the test
    void setDefaultDuration(qint64 durationMs) { m_defaultDuration = durationMs; }
    void setDurationFor(const QUrl &source, qint64 durationMs) { m_durations.insert(source, durationMs); }
    // Setting this source emits errorOccurred(message) and leaves it unplayable.
    void failSource(const QUrl &source, const QString &message) { m_failures.insert(source, message); }
    // Position events while advancing come this far apart (default 50 ms).
    void setStep(qint64 stepMs) { m_step = qMax<qint64>(1, stepMs); }
    void setReportDurationOnPlay(bool onPlay) { m_durationOnPlay = onPlay; }

    // Moves the clock by elapsedMs of media time. While playing, the position follows
    // in steps, each emitted, and reaching the end completes the source once.
    // Paused or stopped, nothing happens.
    // (Invokable: the view tests drive it from QML as TestPlayer.)
    Q_INVOKABLE void advance(qint64 elapsedMs);

    // --- what was asked of it
    [[nodiscard]] const QList<QUrl> &sources() const { return m_sources; }
    [[nodiscard]] const QList<qint64> &seeks() const { return m_seeks; }
    [[nodiscard]] const QList<double> &rates() const { return m_rates; }
    // Every call in order: "setSource <url>", "play", "pause", "stop", "seek <ms>",
    // "volume <v>", "rate <r>".
    [[nodiscard]] const QStringList &calls() const { return m_calls; }
    [[nodiscard]] int playCount() const { return m_playCount; }
    [[nodiscard]] int pauseCount() const { return m_pauseCount; }
    [[nodiscard]] int stopCount() const { return m_stopCount; }
    [[nodiscard]] QUrl source() const { return m_source; }

    // --- AudioPlayer
    void setSource(const QUrl &source) override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    [[nodiscard]] qint64 duration() const override { return m_durationKnown ? m_duration : 0; }
    [[nodiscard]] qint64 position() const override { return m_position; }
    [[nodiscard]] State state() const override { return m_state; }
    void setVolume(double volume) override;
    void setRate(double rate) override;
    [[nodiscard]] double volume() const override { return m_volume; }
    [[nodiscard]] double rate() const override { return m_rate; }

private:
    void setState(State state);
    void moveTo(qint64 positionMs);
    void revealDuration();

    QHash<QUrl, qint64> m_durations;
    QHash<QUrl, QString> m_failures;
    qint64 m_defaultDuration = 60000;
    qint64 m_step = 50;
    bool m_durationOnPlay = false;

    QUrl m_source;
    qint64 m_duration = 0;
    bool m_durationKnown = false;
    bool m_failed = false;
    bool m_atEnd = false;
    qint64 m_position = 0;
    State m_state = State::Stopped;
    double m_volume = 1.0;
    double m_rate = 1.0;

    QList<QUrl> m_sources;
    QList<qint64> m_seeks;
    QList<double> m_rates;
    QStringList m_calls;
    int m_playCount = 0;
    int m_pauseCount = 0;
    int m_stopCount = 0;
};
