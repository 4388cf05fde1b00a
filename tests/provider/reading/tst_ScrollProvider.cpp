/*
 * Checks automatic scrolling: the speed and its tick interval, the estimate of time left, and a
 * run from start through pause to end. A tick moves the target ten pixels, so the end offset
 * divided by ten and rounded up is the tick count, and that times the interval gives the time.
 * Only the last test runs an event loop; the others call tick by hand where they need one. The end
 * offset is set before a start, because starting sizes the counter from it.
 */
#include "provider/reading/ScrollProvider.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
class ScrollProviderTest : public ::testing::Test
{
protected:
    ScrollProvider scroll {nullptr};
};
} // namespace

TEST(ScrollSpeed, IntervalFollowsTheStepAndStaysWithinBounds)
{
    EXPECT_EQ(ScrollProvider::tickIntervalMs(1), 1000);
    // 1000 ms / 3 is 333.3, rounded up.
    EXPECT_EQ(ScrollProvider::tickIntervalMs(3), 334);
    EXPECT_EQ(ScrollProvider::tickIntervalMs(20), 50);

    ScrollProvider scroll(nullptr);
    EXPECT_EQ(scroll.speed(), ScrollProvider::kDefaultSpeed);
    scroll.setSpeed(20);
    scroll.increaseSpeed();
    // 20 is the upper bound and 1 the lower, so the -3 below becomes 1.
    EXPECT_EQ(scroll.speed(), 20);
    scroll.setSpeed(-3);
    EXPECT_EQ(scroll.speed(), 1);
    scroll.decreaseSpeed();
    EXPECT_EQ(scroll.speed(), 1);
    ScrollProvider other(nullptr);
    other.increaseSpeed();
    EXPECT_EQ(scroll.speed(), 1) << "each root's scroll keeps its own speed";
    EXPECT_EQ(other.speed(), ScrollProvider::kDefaultSpeed + 1);
}

TEST_F(ScrollProviderTest, TimeLeftAndItsText)
{
    scroll.setSpeed(4);
    scroll.setEndOffset(6000);
    scroll.calculateTime();
    // 6000 / 10 = 600 ticks of 250 ms make 150 s, or 2.5 minutes, shown as 3. The figure after the
    // bar is the speed.
    EXPECT_EQ(scroll.timeLeft(), 150);
    EXPECT_EQ(scroll.timeLeftText(), QStringLiteral("3 minutes | 4"));

    scroll.setEndOffset(800); // 80 ticks of 250 ms
    scroll.calculateTime();
    EXPECT_EQ(scroll.timeLeft(), 20);
    EXPECT_EQ(scroll.timeLeftText(), QStringLiteral("Less than a minute | 4"));
}

TEST_F(ScrollProviderTest, TicksMoveTenPixelsAndPauseAtTheBottom)
{
    scroll.setEndOffset(25);
    QList<double> offsets;
    QObject::connect(&scroll, &ScrollProvider::offsetRequested, [&](double o) { offsets.append(o); });
    scroll.startScrolling();
    EXPECT_TRUE(scroll.running());
    EXPECT_EQ(scroll.ticksLeft(), 3);
    scroll.tick();
    scroll.tick();
    EXPECT_EQ(offsets, (QList<double> {10, 20}));
    scroll.tick(); // 30 passes the end of 25
    EXPECT_EQ(offsets.size(), 2) << "the list itself is not moved";
    EXPECT_FALSE(scroll.running());
    // Reaching the end only pauses: the scroll mode stays on while the offset goes back to 0.
    EXPECT_TRUE(scroll.scrollMode());
    EXPECT_EQ(scroll.currentOffset(), 0);
}

TEST_F(ScrollProviderTest, HandScrollingMovesTheTargetForwardOnly)
{
    scroll.setEndOffset(1000);
    scroll.startScrolling();
    scroll.tick();
    EXPECT_EQ(scroll.fixCurrentOffset(300), 300);
    // 120 is behind the target of 300, so it is ignored and the next tick goes on from 300.
    EXPECT_EQ(scroll.fixCurrentOffset(120), 300);
    scroll.tick();
    EXPECT_EQ(scroll.lastOffset(), 310);
}

TEST_F(ScrollProviderTest, EndingResetsAndANewRunStartsFresh)
{
    scroll.setEndOffset(100);
    scroll.startScrolling();
    scroll.tick();
    scroll.pauseScrolling();
    EXPECT_TRUE(scroll.scrollMode());
    scroll.toggleScrolling();
    EXPECT_TRUE(scroll.running());
    scroll.endScrolling();
    EXPECT_FALSE(scroll.scrollMode());
    EXPECT_FALSE(scroll.running());
    EXPECT_FALSE(scroll.hasTickStream());
    EXPECT_EQ(scroll.currentOffset(), 0);

    scroll.setEndOffset(200);
    scroll.startScrolling();
    EXPECT_EQ(scroll.ticksLeft(), 20) << "a new run sizes its counter from the current end";
}

TEST_F(ScrollProviderTest, TimerDrivesTicksAtTheSpeedInterval)
{
    scroll.setSpeed(20); // 50 ms
    scroll.setEndOffset(25);
    int ticks = 0;
    QObject::connect(&scroll, &ScrollProvider::offsetRequested, [&](double) { ++ticks; });
    scroll.startScrolling();
    QEventLoop loop;
    QObject::connect(&scroll, &ScrollProvider::changed, &loop, [&] {
        if (!scroll.running())
            loop.quit();
    });
    // Keeps a run that does not pause from blocking the test; three ticks of 50 ms need about 150
    // ms.
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(scroll.running()) << "passing the end pauses";
}
