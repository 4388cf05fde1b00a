/*
 * Checks that word ids run without a gap from 1 to 77429 in verse order, and that a position
 * computed from an id agrees with the one stored in the database. One fixture reads words through
 * a shared store, the other needs just the table of word starts. Both skip their tests when that
 * table is empty, because positions cannot be computed without it.
 */
#include "repository/content/WordRepository.h"
#include "repository/db/DatabaseError.h"
#include "support/BuiltTables.h"
#include "support/StoreTestSupport.h"
#include "support/TempProfile.h"

#include <memory>

namespace {
QList<int> ids(const QList<Word> &words)
{
    QList<int> out;
    for (const Word &w : words)
        out.append(w.id);
    return out;
}

// Both ends are included, so range(1, 8) holds eight ids. A first id above the last gives an empty
// list.
QList<int> range(int first, int last)
{
    QList<int> out;
    for (int id = first; id <= last; ++id)
        out.append(id);
    return out;
}

class WordStore : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        profile = std::make_unique<TempProfile>();
        tables = builtTables();
        // The store and the tests use the same table object, so the positions they compare rest on
        // the same word starts.
        store = std::make_unique<WordRepository>(profile->stores(), tables);
    }
    static void TearDownTestSuite()
    {
        store.reset();
        profile.reset();
    }
    // A skip raised here keeps the test body from running, so the bodies can use the word starts
    // without checking them.
    void SetUp() override
    {
        REQUIRE_ASSET("words_en.db");
        if (tables->wordStart().empty())
            GTEST_SKIP() << "word start table is not built";
    }

    static inline std::unique_ptr<TempProfile> profile;
    static inline std::shared_ptr<const QuranTables> tables;
    static inline std::unique_ptr<WordRepository> store;
};
} // namespace

TEST_F(WordStore, SuraIsOneContiguousRunOfWords)
{
    const QList<Word> first = store->getWordsBySura(1);
    EXPECT_EQ(ids(first), range(1, 29));
    // Index 4 is id 5, the first word of 1:2, because 1:1 has four words. The expected word is
    // built with 0 in place of the id, so equality must go by position and not by id.
    EXPECT_EQ(first.at(4), Word(0, 1, 2, 1));
    EXPECT_FALSE(first.first().tr.isEmpty());

    const QList<Word> last = store->getWordsBySura(114);
    ASSERT_FALSE(last.isEmpty());
    EXPECT_EQ(last.last().id, 77429);
    EXPECT_EQ(last.last(), Word(0, 114, 6, 3));
    EXPECT_EQ(last.first(), Word(0, 114, 1, 1));

    // Every word of sura 2 sits in sura 2, numbered from 1 in each verse.
    const QList<Word> cow = store->getWordsBySura(2);
    ASSERT_FALSE(cow.isEmpty());
    EXPECT_EQ(cow.first().id, 30);
    EXPECT_EQ(cow.last().ayah, 286);
    EXPECT_TRUE(std::all_of(cow.begin(), cow.end(), [](const Word &w) { return w.sura == 2 && w.word >= 1; }));
}

TEST_F(WordStore, VersesGiveAllTheirWords)
{
    EXPECT_EQ(ids(store->getWordsBySuraAyahIds({6236})), (QList<int> {77427, 77428, 77429}));
    // Verses 1 and 2 have four words each, which gives ids 1 to 8. They are asked for in reverse,
    // yet the words come back ascending.
    EXPECT_EQ(ids(store->getWordsBySuraAyahIds({2, 1})), range(1, 8));
    EXPECT_TRUE(store->getWordsBySuraAyahIds({}).isEmpty());
}

TEST_F(WordStore, EverySuraPlacesItsWordsAsTheNumberingDoes)
{
    // The counter is not reset between suras, so a gap, an overlap or a repeated word at a
    // boundary fails at the first wrong id. After the last word it stands one past the word count.
    int expectedId = 1;
    for (int sura = 1; sura <= 114; ++sura) {
        const QList<Word> words = store->getWordsBySura(sura);
        ASSERT_FALSE(words.isEmpty()) << sura;
        for (const Word &w : words) {
            ASSERT_EQ(w.id, expectedId++);
            // The gloss is left empty here, while stored words can carry one, so the comparison
            // below also depends on equality ignoring the gloss.
            const Word placed = Word::fromId(w.id, {}, tables->wordStart());
            ASSERT_EQ(w, placed) << "id " << w.id;
            ASSERT_EQ(w.sura, sura) << "id " << w.id;
        }
    }
    EXPECT_EQ(expectedId, Word::kWordCount + 1);
}

TEST_F(WordStore, IdsThatExistComeBackAscending)
{
    // The second 5 is dropped, and 0 and 80000 have no row, which leaves two ids in ascending
    // order.
    EXPECT_EQ(ids(store->getWordsByIds({77429, 5, 5, 0, 80000})), (QList<int> {5, 77429}));
}

struct FromIdCase {
    int id;
    int sura;
    int ayah;
    int word;
    // Differs from the input id when that is out of range: 0 and -7 become 1, and 80000 becomes
    // 77429.
    int resultId;
};

void PrintTo(const FromIdCase &c, std::ostream *os)
{
    *os << "id " << c.id;
}

class WordFromId : public ::testing::TestWithParam<FromIdCase>
{
protected:
    void SetUp() override
    {
        tables = builtTables();
        if (tables->wordStart().empty())
            GTEST_SKIP() << "word start table is not built";
    }

    std::shared_ptr<const QuranTables> tables;
};

TEST_P(WordFromId, PlacesTheWord)
{
    const FromIdCase &c = GetParam();
    // The cases sit on boundaries. Id 29 is word 9 of 1:7, the end of sura 1, and id 30 is word 1
    // of 2:1.
    const Word w = Word::fromId(c.id, QStringLiteral("gloss"), tables->wordStart());
    EXPECT_EQ(w.id, c.resultId);
    EXPECT_EQ(w.sura, c.sura);
    EXPECT_EQ(w.ayah, c.ayah);
    EXPECT_EQ(w.word, c.word);
}

INSTANTIATE_TEST_SUITE_P(Numbering, WordFromId,
                         ::testing::Values(FromIdCase {5, 1, 2, 1, 5}, FromIdCase {4, 1, 1, 4, 4},
                                           FromIdCase {1, 1, 1, 1, 1}, FromIdCase {0, 1, 1, 1, 1},
                                           FromIdCase {-7, 1, 1, 1, 1}, FromIdCase {29, 1, 7, 9, 29},
                                           FromIdCase {30, 2, 1, 1, 30}, FromIdCase {77426, 114, 5, 5, 77426},
                                           FromIdCase {77427, 114, 6, 1, 77427}, FromIdCase {77429, 114, 6, 3, 77429},
                                           FromIdCase {80000, 114, 6, 3, 77429}));

TEST(Word, OutOfRangeIdsCarryNoGloss)
{
    // The gloss passed in belongs to an id that does not exist, so it must not be attached to the
    // word the id is clamped to. The start table is empty here, so these ids must be handled
    // without it.
    EXPECT_TRUE(Word::fromId(0, QStringLiteral("g"), {}).tr.isNull());
    EXPECT_TRUE(Word::fromId(80000, QStringLiteral("g"), {}).tr.isNull());
}
