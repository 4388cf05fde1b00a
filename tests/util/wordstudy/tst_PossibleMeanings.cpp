/*
 * Checks how English word glosses are boiled down to bare meanings. The tests go from one gloss,
 * to the distinct list made from several, to the language check and the list of common words that
 * decides what is dropped.
 */
#include "util/wordstudy/PossibleMeanings.h"

#include "support/PrintQString.h"

#include <gtest/gtest.h>

TEST(PossibleMeanings, DropsBracketsPunctuationAndCommonWords)
{
    struct Case {
        const char *gloss;
        const char *meaning;
    };
    const Case cases[] = {
        {"(of) the worlds", "worlds"},
        {"\"Allah's\" [hand]", "allah's hand"},
        {"And your God, (is) God?", "god god"},
        // Only common words: an empty meaning.
        {"(is) it", ""},
        // Contracted forms with each apostrophe are common words when they stand alone.
        {"do n't 's ’s ‘ll Fear", "fear"},
        {"Most Gracious", "gracious"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PossibleMeanings::meaning(QString::fromUtf8(c.gloss)), QString::fromUtf8(c.meaning)) << c.gloss;
}

TEST(PossibleMeanings, DistinctMeaningsInFirstOrderEmptyOnesIncluded)
{
    // Five glosses give three entries: "the Lord" and "Lord" both reduce to "lord", the two
    // "worlds" glosses merge, and "(is) it" reduces to nothing but still keeps its place as an
    // empty string.
    const QStringList glosses {QStringLiteral("the Lord"), QStringLiteral("(of) the worlds"), QStringLiteral("Lord"),
                               QStringLiteral("(is) it"), QStringLiteral("(to) the worlds")};
    EXPECT_EQ(PossibleMeanings::of(glosses),
              (QStringList {QStringLiteral("lord"), QStringLiteral("worlds"), QString()}));
}

TEST(PossibleMeanings, KnowsEnglishGlossesAndTheFullWordList)
{
    EXPECT_TRUE(PossibleMeanings::isEnglish(QStringLiteral("(of) Allah's [mercy], 3")));
    EXPECT_FALSE(PossibleMeanings::isEnglish(QString::fromUtf8("اللہ کا")));
    // Latin script alone does not make a gloss English: the dotless ı is enough to reject this
    // one.
    EXPECT_FALSE(PossibleMeanings::isEnglish(QString::fromUtf8("Allah'ın")));
    EXPECT_FALSE(PossibleMeanings::isEnglish(QString()));
    EXPECT_EQ(PossibleMeanings::stopWordCount(), PossibleMeanings::kStopWordCount);
    for (const char *word : {"a", "whereupon", "yourselves", "ca", "'d", "n‘t", "n’t", "’ll"})
        EXPECT_TRUE(PossibleMeanings::isStopWord(QString::fromUtf8(word))) << word;
    // The last entry has a backtick, which does not count as an apostrophe, unlike the forms in
    // the loop above.
    for (const char *word : {"god", "lord", "worlds", "mercy", "n`t"})
        EXPECT_FALSE(PossibleMeanings::isStopWord(QString::fromUtf8(word))) << word;
    EXPECT_TRUE(PossibleMeanings::isStopWord(QStringLiteral("The")));
}
