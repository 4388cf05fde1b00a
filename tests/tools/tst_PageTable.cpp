/*
 * Feeds lists of page-opening verses to buildPageTable under one small rule set and checks both
 * outcomes. A rejected list throws a BuildError whose source and location are compared; an
 * accepted one gives a table whose sura lookup is read back. Both tests depend on kRules, so
 * changing its fixed rows or sura starts means working through the expected places and pages
 * again.
 */
#include "BuildError.h"
#include "PageTable.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>

namespace {

// A four-page mushaf whose cover page repeats the first verse, like the Naskh one.
constexpr PageTableRules::Row kRows[] = {{1, {1, 1}}, {2, {1, 1}}};
// Sura 114 has to start on page 4. The LastSuraElsewhere row opens page 4 with 114:2, which leaves
// 114:1 on page 3, and the table is refused.
constexpr PageTableRules::SuraStart kSuraStarts[] = {{1, 2}, {114, 4}};
const PageTableRules kRules {QStringLiteral("fixture"), 4, 4, 2, kRows, kSuraStarts};

struct Case {
    const char *name;
    std::vector<VerseRef> pageStart;
    // The test looks at the pointer, so even an empty string demands an error; only nullptr means
    // success.
    const char *failingPlace; // nullptr: the table is accepted
};

// Names the row in test listings instead of dumping its pointers.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class PageTableTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(PageTableTest, AcceptsOnlyAConsistentTable)
{
    const Case &c = GetParam();
    // The failingPlace strings repeat this wording, so the two must change together.
    auto where = [](int page) { return QStringLiteral("page %1").arg(page); };
    std::optional<BuildError> error;
    try {
        (void)buildPageTable(c.pageStart, kRules, QStringLiteral("fixture.tsv"), where);
    } catch (const BuildError &e) {
        error = e;
    }
    if (!c.failingPlace) {
        // The streamed message is evaluated only when the expectation fails, which is when error
        // holds a value to dereference.
        EXPECT_FALSE(error) << error->what();
        return;
    }
    // ASSERT leaves the test here, so the lines below never dereference an empty optional.
    ASSERT_TRUE(error) << "accepted a broken table";
    EXPECT_EQ(error->source(), QStringLiteral("fixture.tsv"));
    EXPECT_EQ(error->location(), QString::fromUtf8(c.failingPlace)) << error->what();
}

INSTANTIATE_TEST_SUITE_P(Tables, PageTableTest,
                         ::testing::Values(Case {"Valid", {{1, 1}, {1, 1}, {2, 1}, {50, 1}}, nullptr},
                                           Case {"GoesBackwards", {{1, 1}, {1, 1}, {2, 10}, {2, 9}}, "page 4"},
                                           Case {"NotAVerse", {{1, 1}, {1, 1}, {2, 287}, {50, 1}}, "page 3"},
                                           Case {"WrongFixedRow", {{1, 1}, {1, 2}, {2, 1}, {50, 1}}, "page 2"},
                                           Case {"LastSuraElsewhere", {{1, 1}, {1, 1}, {2, 1}, {114, 2}}, ""},
                                           Case {"TooFewEntries", {{1, 1}, {1, 1}, {2, 1}}, ""}),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(PageTable, SuraStartsOnTheContentPageHoldingItsFirstVerse)
{
    const PageTable table = buildPageTable({{1, 1}, {1, 1}, {2, 1}, {50, 1}}, kRules, QStringLiteral("fixture.tsv"),
                                           [](int) { return QString(); });
    // The cover page is skipped; suras 3..49 begin inside page 3, sura 50 on page 4.
    EXPECT_EQ(table.suraPageStart[0], 2);
    // The index is the sura number minus one: [48] is sura 49, still inside page 3, and [49] is
    // sura 50, which opens page 4.
    EXPECT_EQ(table.suraPageStart[1], 3);
    EXPECT_EQ(table.suraPageStart[48], 3);
    EXPECT_EQ(table.suraPageStart[49], 4);
    EXPECT_EQ(table.suraPageStart[113], 4);
}

} // namespace
