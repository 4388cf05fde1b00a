/*
 * Drives a scrollbar thumb's state through list scrolling, dragging, hovering and idle time.
 * Scroll calls turn a list position into a thumb offset, and dragging turns the offset back into
 * an item index. The fixture sets bar height and item count first, because the expected offsets
 * and indexes are worked out from them. Hiding depends on time, so those tests spin an event loop
 * until a condition holds or a deadline passes.
 */
#include "provider/reading/DraggableScrollbarState.h"

#include <QEventLoop>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {
// A 448-high bar leaves a 400-pixel track for the 48-high thumb; the list scrolls 0 … 8000.
constexpr double kBarHeight = 448;
// With the 400-pixel track, 20 list pixels move the thumb by 1.
constexpr double kMaxExtent = 8000;

class DraggableScrollbarStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bar.setBarHeight(kBarHeight);
        bar.setItemCount(300);
    }
    DraggableScrollbarState bar;
};

// Runs an event loop, which lets timers fire meanwhile, and tests the condition every 5 ms. The
// final call to done() decides the result, so a condition met right at the deadline still counts.
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QEventLoop loop;
    QTimer poll;
    QTimer deadline;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(5);
    deadline.start(timeoutMs);
    loop.exec();
    return done();
}
} // namespace

TEST_F(DraggableScrollbarStateTest, ScrollDeltasMoveTheThumbProportionallyAndClamp)
{
    struct Case {
        double delta;
        double barOffset;
        double viewOffset;
    };
    // Each step continues from the one before.
    const Case steps[] = {
        {2000, 100, 2000}, {-1000, 50, 1000}, {-5000, 0, 0}, {20000, 400, 8000}, {-400, 380, 7600},
    };
    double pixels = 0;
    for (const auto &step : steps) {
        // pixels is a plain running sum and leaves the range: -4000 after the third step, 16000
        // after the fourth. The fifth step expects 400 - 400 / 20 = 380, so the move counts from
        // the clamped thumb offset.
        pixels += step.delta;
        bar.onScroll(step.delta, pixels, 0, kMaxExtent);
        EXPECT_DOUBLE_EQ(bar.barOffset(), step.barOffset) << "after delta " << step.delta;
        EXPECT_DOUBLE_EQ(bar.viewOffset(), step.viewOffset) << "after delta " << step.delta;
        EXPECT_TRUE(bar.thumbShown());
    }
}

TEST_F(DraggableScrollbarStateTest, ThumbAtTheTopStartsBelowANegativeMinimumExtent)
{
    // The range spans -2000 to 6000, 8000 in all, so the expected offset is 2000 / 8000 * 400 =
    // 100.
    bar.onScroll(0, -2000, -2000, 6000);
    EXPECT_DOUBLE_EQ(bar.barOffset(), 100);
}

TEST_F(DraggableScrollbarStateTest, DragPicksTheItemUnderTheThumbAndTheBottomIsTheLastItem)
{
    bar.onScroll(0, 0, 0, kMaxExtent);
    bar.dragStart();
    EXPECT_TRUE(bar.dragging());
    EXPECT_TRUE(bar.labelShown());

    struct Case {
        double dy;
        int index;
    };
    // The index is offset / 400 * 300, rounded down and held to 0..299: offset 100.5 gives 75.375
    // and so 75, while the full 400 gives 300, which becomes 299.
    const Case steps[] = {{100, 75}, {0.5, 75}, {-1000, 0}, {399, 299}, {1, 299}, {5000, 299}};
    for (const auto &step : steps)
        EXPECT_EQ(bar.dragUpdate(step.dy, 0), step.index) << "after dy " << step.dy;
    EXPECT_DOUBLE_EQ(bar.barOffset(), 400);
}

TEST_F(DraggableScrollbarStateTest, ScrollingWhileDraggingLeavesTheThumbWhereTheReaderHoldsIt)
{
    bar.onScroll(800, 800, 0, kMaxExtent);
    bar.dragStart();
    bar.dragUpdate(60, 800);
    const double held = bar.barOffset();
    bar.onScroll(3000, 3800, 0, kMaxExtent);
    // Neither call moves the held thumb, yet the position 100 is remembered: after the release,
    // going to 500 is a delta of 400, or 20 on the track.
    bar.scrolledTo(100, 0, kMaxExtent);
    EXPECT_DOUBLE_EQ(bar.barOffset(), held);

    bar.dragEnd();
    EXPECT_FALSE(bar.dragging());
    bar.scrolledTo(500, 0, kMaxExtent);
    EXPECT_DOUBLE_EQ(bar.barOffset(), held + 20) << "the delta counts from the last position seen";
}

TEST_F(DraggableScrollbarStateTest, ThumbAndLabelHideAfterTheDelayWithoutActivity)
{
    bar.setHideDelayMs(40);
    bar.dragStart();
    bar.dragUpdate(10, 0);
    EXPECT_FALSE(waitFor([&] { return !bar.thumbShown(); }, 120)) << "no hiding while the thumb is held";
    bar.dragEnd();
    EXPECT_TRUE(waitFor([&] { return !bar.thumbShown() && !bar.labelShown(); }, 2000));

    bar.onOverscroll();
    EXPECT_TRUE(bar.thumbShown());
    EXPECT_TRUE(waitFor([&] { return !bar.thumbShown(); }, 2000));
}

TEST_F(DraggableScrollbarStateTest, APointerOnTheTrackHoldsTheThumbInViewUntilItLeaves)
{
    bar.setHideDelayMs(40);
    bar.setTrackHovered(true);
    EXPECT_TRUE(bar.thumbShown()) << "pointing at the track of a hidden thumb shows it";
    bar.scrolledTo(400, 0, kMaxExtent);
    bar.dragStart();
    bar.dragEnd();
    EXPECT_FALSE(waitFor([&] { return !bar.thumbShown(); }, 120)) << "no hiding under the pointer";
    bar.setTrackHovered(false);
    EXPECT_TRUE(waitFor([&] { return !bar.thumbShown(); }, 2000));
}

// Scrolled half way, the 48-high thumb sits at 200 of its 400-pixel range, shown or not.
TEST_F(DraggableScrollbarStateTest, TheThumbKeepsItsPlaceWhileHidden)
{
    bar.setHideDelayMs(1);
    bar.scrolledTo(kMaxExtent / 2, 0, kMaxExtent);
    ASSERT_TRUE(waitFor([&] { return !bar.thumbShown(); }, 2000));
    struct Case {
        double y;
        bool onThumb;
    };
    for (const Case &c : {Case {199, false}, Case {200, true}, Case {224, true}, Case {248, true}, Case {249, false}}) {
        EXPECT_EQ(bar.isOnThumb(c.y), c.onThumb) << "y " << c.y;
    }
    bar.dragStart();
    EXPECT_TRUE(bar.thumbShown()) << "grabbed at its place, it shows at once";
    bar.dragEnd();

    DraggableScrollbarState tooShort;
    tooShort.setBarHeight(40);
    EXPECT_FALSE(tooShort.isOnThumb(20)) << "a bar shorter than the thumb has no thumb to grab";
}
