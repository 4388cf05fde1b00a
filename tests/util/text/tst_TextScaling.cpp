/*
 * Checks that only widths above 600 scale text by 1.5, on top of a given factor.
 */
#include "util/text/TextScaling.h"

#include <gtest/gtest.h>

TEST(TextScaling, WideWindowsScaleByHalfAgain)
{
    EXPECT_DOUBLE_EQ(TextScaling::factorFor(601), 1.5);
    EXPECT_DOUBLE_EQ(TextScaling::factorFor(600), 1.0);
    EXPECT_DOUBLE_EQ(TextScaling::factorFor(360), 1.0);
    EXPECT_DOUBLE_EQ(TextScaling::factorFor(1300, 1.2), 1.2 * 1.5);
}
