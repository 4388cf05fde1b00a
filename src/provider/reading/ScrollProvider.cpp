/*
 * Drives auto-scroll with a repeating timer: each tick adds kStep pixels to the current offset and
 * requests that position, until the end offset is passed. Starting fixes the number of ticks from
 * the end offset, so that offset has to be set first. Pausing keeps the count and position for a
 * resume, while ending discards both. The time left is recalculated on start, on a speed change
 * and when the offset is corrected, not on each tick.
 */
#include "provider/reading/ScrollProvider.h"

#include <QJSEngine>

#include <cmath>

ScrollProvider::ScrollProvider(QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ScrollProvider::tick);
}

ScrollProvider::~ScrollProvider() = default;

void ScrollProvider::setSpeed(int speed)
{
    speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
    if (speed == m_speed)
        return;
    m_speed = speed;
    Q_EMIT changed();
    // The next interval uses the new speed.
    if (m_running)
        restartTimer();
    calculateTime();
}

QString ScrollProvider::timeLeftText() const
{
    const double minutes = m_timeLeft / 60.0;
    // Minutes are rounded up: 59 seconds gives "Less than a minute", 61 seconds gives "2 minutes".
    const QString time = minutes < 1 ? QStringLiteral("Less than a minute")
                                     : QStringLiteral("%1 minutes").arg(static_cast<int>(std::ceil(minutes)));
    return time + QStringLiteral(" | ") + QString::number(speed());
}

void ScrollProvider::setEndOffset(int offset)
{
    if (offset == m_endOffset)
        return;
    m_endOffset = offset;
    Q_EMIT changed();
}

void ScrollProvider::startScrolling()
{
    m_scrollMode = true;
    m_running = true;
    calculateTime();
    // A resume after a pause finds the stream still there and goes on counting; only endScrolling
    // makes the next start count anew.
    if (!m_hasStream) {
        m_hasStream = true;
        // Rounded up so that a partial step gets a tick: an end offset of 95 gives 10 ticks.
        m_tickTotal = (m_endOffset + kStep - 1) / kStep;
        m_tickCount = 0;
    }
    m_subscribed = true;
    restartTimer();
    Q_EMIT changed();
}

void ScrollProvider::pauseScrolling()
{
    if (!m_running)
        return;
    m_running = false;
    Q_EMIT changed();
    m_timer.stop();
}

void ScrollProvider::toggleScrolling()
{
    if (m_running)
        pauseScrolling();
    else
        startScrolling();
}

void ScrollProvider::endScrolling()
{
    m_running = false;
    // Scroll mode outlasts a pause and is left only here.
    m_scrollMode = false;
    m_timer.stop();
    m_hasStream = false;
    m_subscribed = false;
    m_tickTotal = 0;
    m_tickCount = 0;
    m_currentOffset = 0;
    Q_EMIT changed();
}

void ScrollProvider::increaseSpeed()
{
    setSpeed(speed() + 1);
}

void ScrollProvider::decreaseSpeed()
{
    setSpeed(speed() - 1);
}

void ScrollProvider::scrollToTop()
{
    Q_EMIT scrollToTopRequested();
}

int ScrollProvider::setCurrentOffset()
{
    m_currentOffset = 0;
    calculateTime();
    return m_currentOffset;
}

int ScrollProvider::fixCurrentOffset(int offset)
{
    // The offset only moves forward here; an equal or smaller value changes neither it nor the
    // time left.
    if (offset > m_currentOffset) {
        m_currentOffset = offset;
        calculateTime();
    }
    return m_currentOffset;
}

void ScrollProvider::calculateTime()
{
    // At speed 5 a tick takes 200 ms, so 1000 pixels left are 100 steps, or 20 seconds. Fractions
    // of a second are cut off.
    const double ms = tickIntervalMs(speed()) * ((m_endOffset - m_currentOffset) / static_cast<double>(kStep));
    m_timeLeft = static_cast<int>(std::trunc(std::trunc(ms) / 1000.0));
    Q_EMIT changed();
}

void ScrollProvider::tick()
{
    if (!m_hasStream)
        return;
    ++m_tickCount;
    m_currentOffset += kStep;
    if (m_endOffset < m_currentOffset) {
        // The bottom is reached: stop where the list is and start over from the top next time.
        m_currentOffset = 0;
        pauseScrolling();
    } else {
        m_lastOffset = m_currentOffset;
        Q_EMIT offsetRequested(m_lastOffset);
    }
    if (m_tickCount >= m_tickTotal) {
        // The counter has emitted all its ticks and closes.
        m_timer.stop();
    }
}

void ScrollProvider::restartTimer()
{
    m_timer.stop();
    // The timer stays stopped while paused, after ending or once all ticks are used, so a speed
    // change cannot revive it.
    if (m_subscribed && m_running && m_tickCount < m_tickTotal) {
        m_timer.setInterval(tickIntervalMs(speed()));
        m_timer.start();
    }
}
