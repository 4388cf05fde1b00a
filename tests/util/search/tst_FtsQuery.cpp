/*
 * Pins the expressions that FtsQuery builds from typed text: separate quoted words, one quoted
 * phrase, or quoted words joined by OR.
 */
#include "util/search/FtsQuery.h"

#include <gtest/gtest.h>

// Whatever is typed, the expression is a list of quoted words: no operator, column
// name, bracket or stray quote reaches the full-text parser.
TEST(FtsQuery, TypedTextBecomesQuotedWords)
{
    // Punctuation splits words, so NEAR/3 becomes NEAR and 3. The star goes on the last word only,
    // inside its quotes, and a star that was typed is dropped. Input without a word gives an empty
    // string, not an empty pair of quotes.
    const struct {
        const char *typed;
        const char *allWords;
        const char *phrase;
    } cases[] = {
        {"mercy", R"("mercy*")", R"("mercy*")"},
        {"\"mercy", R"("mercy*")", R"("mercy*")"},
        {"(mercy", R"("mercy*")", R"("mercy*")"},
        {"mercy AND (", R"("mercy" "AND*")", R"("mercy AND*")"},
        {"text:12 NEAR/3 x", R"("text" "12" "NEAR" "3" "x*")", R"("text 12 NEAR 3 x*")"},
        {"don\"t -stop*", R"("don" "t" "stop*")", R"("don t stop*")"},
        {"  Lord   of the worlds ", R"("Lord" "of" "the" "worlds*")", R"("Lord of the worlds*")"},
        {"\"", "", ""},
        {"*()", "", ""},
        {"", "", ""},
        {"الحمد لله", R"("الحمد" "لله*")", R"("الحمد لله*")"},
        {"بِسۡمِ", R"("بِسۡمِ*")", R"("بِسۡمِ*")"}, // marks stay inside the word
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(FtsQuery::allWords(typed).toStdString(), std::string(c.allWords)) << c.typed;
        EXPECT_EQ(FtsQuery::phrase(typed).toStdString(), std::string(c.phrase)) << c.typed;
    }
    // With false the last word gets no star.
    EXPECT_EQ(FtsQuery::allWords(u"mercy of", false).toStdString(), R"("mercy" "of")");
    // Each term is split as well, so the quote in the second one turns it into two alternatives.
    EXPECT_EQ(FtsQuery::anyOf({QStringLiteral("المستقيم"), QStringLiteral("a\"b")}).toStdString(),
              R"("المستقيم" OR "a" OR "b")");
    EXPECT_TRUE(FtsQuery::anyOf({}).isEmpty());
}
