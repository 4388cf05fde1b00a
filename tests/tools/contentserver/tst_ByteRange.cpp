#include "ByteRange.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Kind = ByteRange::Kind;

struct Case {
    const char *header;
    qint64 size;
    Kind kind;
    qint64 first; // for Partial only
    qint64 last;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << '"' << c.header << "\" of " << c.size;
}

class ByteRangeTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(ByteRangeTest, ResolvesAgainstTheSize)
{
    const Case &c = GetParam();
    const ByteRange range = ByteRange::parse(QByteArray(c.header), c.size);
    ASSERT_EQ(range.kind(), c.kind);
    if (c.kind == Kind::Partial) {
        EXPECT_EQ(range.first(), c.first);
        EXPECT_EQ(range.last(), c.last);
        EXPECT_EQ(range.length(), c.last - c.first + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ByteRangeTest,
    ::testing::Values(
        // Each form, in range.
        Case {"bytes=0-0", 100, Kind::Partial, 0, 0}, Case {"bytes=10-19", 100, Kind::Partial, 10, 19},
        Case {"bytes=90-", 100, Kind::Partial, 90, 99}, Case {"bytes=-10", 100, Kind::Partial, 90, 99},
        Case {" bytes=5-6 ", 100, Kind::Partial, 5, 6},
        // An end past the file is cut to its last byte; a suffix longer than the file is all of it.
        Case {"bytes=50-1000", 100, Kind::Partial, 50, 99}, Case {"bytes=-1000", 100, Kind::Partial, 0, 99},
        // Nothing of the file in the range.
        Case {"bytes=100-", 100, Kind::Unsatisfiable, 0, 0}, Case {"bytes=100-200", 100, Kind::Unsatisfiable, 0, 0},
        Case {"bytes=-0", 100, Kind::Unsatisfiable, 0, 0}, Case {"bytes=0-", 0, Kind::Unsatisfiable, 0, 0},
        // Malformed headers and several ranges fall back to the whole file.
        Case {"", 100, Kind::Whole, 0, 0}, Case {"bytes=", 100, Kind::Whole, 0, 0},
        Case {"bytes=-", 100, Kind::Whole, 0, 0}, Case {"bytes=5", 100, Kind::Whole, 0, 0},
        Case {"bytes=9-3", 100, Kind::Whole, 0, 0}, Case {"bytes=a-b", 100, Kind::Whole, 0, 0},
        Case {"bytes=+1-2", 100, Kind::Whole, 0, 0}, Case {"bytes=--5", 100, Kind::Whole, 0, 0},
        Case {"items=0-1", 100, Kind::Whole, 0, 0}, Case {"bytes=0-1,5-6", 100, Kind::Whole, 0, 0},
        Case {"bytes=99999999999999999999-", 100, Kind::Whole, 0, 0}));

} // namespace
