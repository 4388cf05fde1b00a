/*
 * Checks the mapping between the words of a verse as displayed and as the corpus splits them, read
 * in both directions by index. Each alignment is built from two word lists, then queried for
 * ordinary splits, for exact pairs and for indexes outside either list.
 */
#include "util/wordstudy/WordAlignment.h"

#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace {

QStringList words(const char *text)
{
    // Dropping empty parts keeps a doubled or trailing space from becoming a word of its own,
    // which would shift the indexes after it.
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

// The ways the verse text and the corpus split words differently, as they occur in the
// text (بعد ما / بعدما in 2:181, مالي / ما لي in 27:20, ال ياسين / الياسين in 37:130).
TEST(WordAlignment, LinesUpWordsSplitDifferently)
{
    // corpusOfText has one corpus index per displayed word, while textOfCorpus has a list per
    // corpus word. When one displayed word covers corpus words 1 and 2, the first direction
    // answers 1, and both corpus words answer {1}.
    struct Case {
        const char *name;
        const char *text;
        const char *corpus;
        QList<int> corpusOfText;
        QList<QList<int>> textOfCorpus;
    };
    const Case cases[] = {
        {"same split", "قُلۡ هُوَ ٱللَّهُ", "قُلْ هُوَ ٱللَّهُ", {0, 1, 2}, {{0}, {1}, {2}}},
        {"text splits one corpus word",
         "فَمَنۢ بَدَّلَهُۥ بَعۡدَ مَا سَمِعَهُۥ",
         "فَمَنۢ بَدَّلَهُۥ بَعْدَمَا سَمِعَهُۥ",
         {0, 1, 2, 2, 3},
         {{0}, {1}, {2, 3}, {4}}},
        {"corpus splits one text word", "فَقَالَ مَالِيَ لَآ", "فَقَالَ مَا لِىَ لَآ", {0, 1, 3}, {{0}, {1}, {1}, {2}}},
        {"split at the end", "سَلَٰمٌ عَلَىٰٓ إِلۡ يَاسِينَ", "سَلَٰمٌ عَلَىٰٓ إِلْيَاسِينَ", {0, 1, 2, 2}, {{0}, {1}, {2, 3}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const WordAlignment alignment(words(c.text), words(c.corpus));
        QList<int> corpusOfText;
        for (int i = 0; i < alignment.textCount(); ++i)
            corpusOfText.append(alignment.corpusIndexOf(i));
        EXPECT_EQ(corpusOfText, c.corpusOfText);
        QList<QList<int>> textOfCorpus;
        for (int j = 0; j < alignment.corpusCount(); ++j)
            textOfCorpus.append(alignment.textIndexesOf(j));
        EXPECT_EQ(textOfCorpus, c.textOfCorpus);
    }
}

TEST(WordAlignment, OnlyWordsThatAreExactlyOneAnotherAreOneToOne)
{
    // isOneToOne takes a corpus index: here corpus word 0 covers two displayed words and fails,
    // while corpus word 1 matches displayed word 2 alone.
    const WordAlignment merged(words("بَعۡدَ مَا سَمِعَهُۥ"), words("بَعْدَمَا سَمِعَهُۥ"));
    EXPECT_FALSE(merged.isOneToOne(0));
    EXPECT_TRUE(merged.isOneToOne(1));
    const WordAlignment split(words("مَالِيَ لَآ"), words("مَا لِىَ لَآ"));
    EXPECT_FALSE(split.isOneToOne(0));
    EXPECT_FALSE(split.isOneToOne(1));
    EXPECT_TRUE(split.isOneToOne(2));
}

// Nothing reads past either side, whatever is asked.
TEST(WordAlignment, NeverIndexesPastEitherSide)
{
    // Two displayed words against one corpus word, so 2 and 1 are the first indexes past each end.
    const WordAlignment alignment(words("بَعۡدَ مَا"), words("بَعْدَمَا"));
    EXPECT_EQ(alignment.corpusIndexOf(-1), -1);
    EXPECT_EQ(alignment.corpusIndexOf(2), -1);
    EXPECT_TRUE(alignment.textIndexesOf(1).isEmpty());
    EXPECT_TRUE(alignment.textIndexesOf(-1).isEmpty());

    const WordAlignment noCorpus(words("بَعۡدَ مَا"), {});
    EXPECT_EQ(noCorpus.corpusIndexOf(0), -1);
    const WordAlignment noText({}, words("بَعْدَمَا"));
    EXPECT_TRUE(noText.textIndexesOf(0).isEmpty());
    // Letters counted differently on the two sides still give indexes inside both.
    const WordAlignment uneven(words("أ ب ت"), words("أب تثجح خ د"));
    for (int i = 0; i < uneven.textCount(); ++i) {
        EXPECT_GE(uneven.corpusIndexOf(i), 0);
        EXPECT_LT(uneven.corpusIndexOf(i), 3);
    }
    for (int j = 0; j < uneven.corpusCount(); ++j) {
        for (int i : uneven.textIndexesOf(j)) {
            EXPECT_GE(i, 0);
            EXPECT_LT(i, 3);
        }
    }
}
