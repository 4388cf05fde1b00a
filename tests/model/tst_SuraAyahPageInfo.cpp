/*
 * Checks that a record built from verse ids 6222 and 6236 holds them as addresses, and writes its
 * start in either reading direction.
 */
#include "model/SuraAyahPageInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(SuraAyahPageInfoTest, AddressesComeFromTheIds)
{
    const SuraAyahPageInfo info(604, 6222, 6236, QStringLiteral("preview"));
    EXPECT_EQ(info.start, SuraAyah(112, 1));
    EXPECT_EQ(info.end, SuraAyah(114, 6));
    EXPECT_EQ(info.suraAyaLTR(), QStringLiteral("112:1"));
    EXPECT_EQ(info.suraAyaRTL(), QStringLiteral("1:112"));
    EXPECT_EQ(info.text, QStringLiteral("preview"));
}

} // namespace
