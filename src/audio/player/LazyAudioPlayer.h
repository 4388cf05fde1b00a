#pragma once

#include "audio/player/AudioPlayer.h"

#include <functional>
#include <memory>

// Makes the real player on the first source it is given. Creating the media backend's
// player loads GStreamer and its plugins and probes the audio devices, about 35 ms on the
// UI thread that a reader who never plays a recitation should not pay at start-up.
// Volume and rate set before then are handed over; until then it reads as stopped at 0.
class LazyAudioPlayer : public AudioPlayer
{
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<AudioPlayer>()>;

    explicit LazyAudioPlayer(Factory factory, QObject *parent = nullptr);
    ~LazyAudioPlayer() override;

    [[nodiscard]] bool isCreated() const { return m_player != nullptr; }

    void setSource(const QUrl &source) override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    [[nodiscard]] qint64 duration() const override;
    [[nodiscard]] qint64 position() const override;
    [[nodiscard]] State state() const override;
    void setVolume(double volume) override;
    void setRate(double rate) override;
    [[nodiscard]] double volume() const override;
    [[nodiscard]] double rate() const override;

private:
    AudioPlayer *player();

    Factory m_factory;
    std::unique_ptr<AudioPlayer> m_player;
    double m_volume = 1.0;
    double m_rate = 1.0;
};
