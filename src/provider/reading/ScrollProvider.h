#pragma once

#include "platform/system/QmlSingleton.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Hands-free reading: while running, the open list is asked to move down 10 pixels
// per tick, one tick every ceil(1000 / speed) ms, until it reaches its end.
class ScrollProvider : public QObject, public QmlSingleton<ScrollProvider>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool scrollMode READ scrollMode NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(int speed READ speed NOTIFY changed)
    Q_PROPERTY(int timeLeft READ timeLeft NOTIFY changed)
    Q_PROPERTY(QString timeLeftText READ timeLeftText NOTIFY changed)
    Q_PROPERTY(int endOffset READ endOffset WRITE setEndOffset NOTIFY changed)
    Q_PROPERTY(int currentOffset READ currentOffset NOTIFY changed)
    Q_PROPERTY(double lastOffset READ lastOffset NOTIFY offsetRequested)

public:
    static constexpr int kMinSpeed = 1;
    static constexpr int kMaxSpeed = 20;
    static constexpr int kStep = 10;
    // A middle step: slow enough to read, fast enough to notice.
    static constexpr int kDefaultSpeed = 5;

    explicit ScrollProvider(QObject *parent);
    ~ScrollProvider() override;

    [[nodiscard]] static int tickIntervalMs(int speed) { return (1000 + speed - 1) / speed; }
    // Clamped to kMinSpeed..kMaxSpeed; the running scroll keeps going at the new speed.
    void setSpeed(int speed);

    [[nodiscard]] bool scrollMode() const { return m_scrollMode; }
    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] int speed() const { return m_speed; }
    [[nodiscard]] int timeLeft() const { return m_timeLeft; }
    [[nodiscard]] QString timeLeftText() const;
    [[nodiscard]] int endOffset() const { return m_endOffset; }
    [[nodiscard]] int currentOffset() const { return m_currentOffset; }
    [[nodiscard]] double lastOffset() const { return m_lastOffset; }
    [[nodiscard]] int ticksLeft() const { return m_tickTotal - m_tickCount; }
    [[nodiscard]] bool hasTickStream() const { return m_hasStream; }

    void setEndOffset(int offset);

    Q_INVOKABLE void startScrolling();
    Q_INVOKABLE void pauseScrolling();
    Q_INVOKABLE void toggleScrolling();
    Q_INVOKABLE void endScrolling();
    Q_INVOKABLE void increaseSpeed();
    Q_INVOKABLE void decreaseSpeed();
    Q_INVOKABLE void scrollToTop();
    Q_INVOKABLE int setCurrentOffset();
    Q_INVOKABLE int fixCurrentOffset(int offset);
    Q_INVOKABLE void calculateTime();
    // How long a list should take to animate to the next offset.
    Q_INVOKABLE int animationMs() const { return 1000 / speed(); }

    // Runs one tick now (what the timer does); tests drive the counter with it.
    void tick();

Q_SIGNALS:
    void changed();
    // The offset the list should animate to; late listeners read lastOffset.
    void offsetRequested(double offset);
    void scrollToTopRequested();

private:
    void restartTimer();

    QTimer m_timer;
    bool m_scrollMode = false;
    bool m_running = false;
    bool m_hasStream = false;
    bool m_subscribed = false;
    int m_speed = kDefaultSpeed;
    int m_tickTotal = 0;
    int m_tickCount = 0;
    int m_endOffset = 0;
    int m_currentOffset = 0;
    int m_timeLeft = 0;
    double m_lastOffset = 0;
};
