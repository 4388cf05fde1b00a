/*
 * Checks that the repository answers page counts and sura start pages from whichever page source
 * it wraps, once for each script. A case builds a source over the built tables, wraps it in a
 * repository and compares all 114 suras with the list for that script. It then installs the same
 * script through QuranData's shared tables and compares the arrays of both sides. The last test
 * works on small tables without an IndoPak section, so it needs no built assets.
 */
#include "QuranDataSourceMadani.h"
#include "QuranDataSourceNaksh.h"
#include "QuranInfoRepository.h"
#include "ReferenceTables.h"

#include <gtest/gtest.h>

namespace {

// The sura start pages of the two printed mushafs.
const std::vector<int> kMadaniSuraStarts = {
    1,   2,   50,  77,  106, 128, 151, 177, 187, 208, 221, 235, 249, 255, 262, 267, 282, 293, 305, 312, 322, 332, 342,
    350, 359, 367, 377, 385, 396, 404, 411, 415, 418, 428, 434, 440, 446, 453, 458, 467, 477, 483, 489, 496, 499, 502,
    507, 511, 515, 518, 520, 523, 526, 528, 531, 534, 537, 542, 545, 549, 551, 553, 554, 556, 558, 560, 562, 564, 566,
    568, 570, 572, 574, 575, 577, 578, 580, 582, 583, 585, 586, 587, 587, 589, 590, 591, 591, 592, 593, 594, 595, 595,
    596, 596, 597, 597, 598, 598, 599, 599, 600, 600, 601, 601, 601, 602, 602, 602, 603, 603, 603, 604, 604, 604};
// Sura 1 starts on page 2 here, not on page 1. Short suras share pages, so the list repeats but
// never goes down: suras 106 to 109 all start on 609.
const std::vector<int> kNaskhSuraStarts = {
    2,   3,   51,  78,  107, 129, 152, 178, 188, 209, 222, 236, 250, 256, 262, 268, 283, 294, 306, 313, 323, 332, 343,
    351, 360, 367, 377, 386, 397, 405, 412, 416, 419, 429, 435, 441, 446, 453, 459, 468, 478, 484, 490, 496, 499, 503,
    507, 512, 516, 519, 521, 524, 527, 529, 532, 535, 538, 543, 546, 550, 552, 554, 555, 557, 559, 561, 563, 565, 568,
    570, 572, 574, 577, 579, 581, 583, 585, 587, 588, 590, 591, 592, 593, 595, 596, 597, 598, 598, 599, 601, 601, 602,
    603, 603, 604, 604, 605, 605, 606, 606, 607, 607, 608, 608, 608, 609, 609, 609, 609, 610, 610, 610, 611, 611};

struct RepositoryCase {
    QuranScript script;
    int pageCount;
    const std::vector<int> *suraStarts;
};

class Repository : public ::testing::TestWithParam<RepositoryCase>
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so missing assets show up as
        // this one message.
        ASSERT_TRUE(builtTables()->isInstalled()) << "build the assets target first";
        // The IndoPak section is optional, so its absence skips that case and leaves the Uthmani
        // one running.
        if (GetParam().script == QuranScript::indopak && !builtTables()->hasNaskh())
            GTEST_SKIP() << "IndoPak page tables were not built (no content pack)";
    }
};

TEST_P(Repository, GivesEachSurasStartPage)
{
    const RepositoryCase &c = GetParam();
    std::shared_ptr<const QuranDataSource> source;
    if (c.script == QuranScript::indopak)
        source = std::make_shared<QuranDataSourceNaksh>(builtTables());
    else
        source = std::make_shared<QuranDataSourceMadani>(builtTables());
    const QuranInfoRepository repository(source);

    EXPECT_EQ(repository.dataSource().kind(), c.script);
    EXPECT_EQ(repository.pageCount(), c.pageCount);
    // 0 and 115 are the nearest numbers outside the 114 suras.
    EXPECT_EQ(repository.getPageNumberForSura(0), -1);
    EXPECT_EQ(repository.getPageNumberForSura(115), -1);
    // Suras count from 1 and the list from 0: sura 2 is held against entry 1, page 50 for Uthmani
    // and 3 for IndoPak.
    for (int sura = 1; sura <= SuraList::kSuraCount; ++sura)
        EXPECT_EQ(repository.getPageNumberForSura(sura), (*c.suraStarts)[sura - 1]) << "sura " << sura;

    // The page tables of the source are the ones QuranData installs for the script.
    QuranTables::setShared(builtTables());
    QuranData::installScript(c.script);
    // Equal pointers show that both sides read one array, not two equal copies. That needs
    // builtTables() to hand out the same tables on each call.
    EXPECT_EQ(source->getSuraForPageArray().data(), QuranData::pageSuraStart().data());
    EXPECT_EQ(source->getAyahForPageArray().size(), QuranData::pageAyahStart().size());
    // Takes the shared tables away again for the tests that follow. The checks above are not
    // fatal, so a failed one still gets here.
    QuranTables::setShared(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scripts, Repository,
                         ::testing::Values(RepositoryCase {QuranScript::uthmani, 604, &kMadaniSuraStarts},
                                           RepositoryCase {QuranScript::indopak, 611, &kNaskhSuraStarts}),
                         [](const auto &info) { return std::string(scriptName(info.param.script)); });

// Without the optional IndoPak tables the repository still answers, with no pages.
TEST(RepositoryTest, AbsentTablesGiveNoPages)
{
    const auto madaniOnly
        = std::make_shared<const QuranTables>(QuranTables::fromJson(tablesJson(toJson(threePageSet()))));
    const QuranDataSourceNaksh naskh(madaniOnly);
    EXPECT_FALSE(naskh.isAvailable());
    EXPECT_TRUE(naskh.getSuraForPageArray().empty());

    const QuranInfoRepository repository(std::make_shared<QuranDataSourceNaksh>(madaniOnly));
    // The page count stays 611 though no page is loaded, so a positive count does not mean that
    // lookups will find anything.
    EXPECT_EQ(repository.pageCount(), 611);
    EXPECT_EQ(repository.getPageNumberForSura(1), -1);
}

} // namespace
