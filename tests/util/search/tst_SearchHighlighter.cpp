#include "util/search/SearchHighlighter.h"

#include <gtest/gtest.h>

namespace {

using Range = SearchHighlighter::Range;

struct MatchCase {
    const char *name;
    QString text;
    QString search;
    QList<Range> ranges;
};

class Matches : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(Matches, FollowTheSearchRules)
{
    EXPECT_EQ(SearchHighlighter::matches(GetParam().text, GetParam().search), GetParam().ranges);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Matches,
    ::testing::Values(
        MatchCase {"whole words only for latin", QStringLiteral("he said the heat"), QStringLiteral("he"), {{0, 2}}},
        MatchCase {"case ignored", QStringLiteral("The Book and the book"), QStringLiteral("BOOK"), {{4, 4}, {17, 4}}},
        MatchCase {
            "digits and underscores bound words", QStringLiteral("a1 a a_ a"), QStringLiteral("a"), {{3, 1}, {8, 1}}},
        MatchCase {"brackets ignored and the rest literal",
                   QStringLiteral("cost (a.b) a.b axb"),
                   QStringLiteral("(a.b)"),
                   {{6, 3}, {11, 3}}},
        // Arabic matches inside longer words: prefixes and suffixes are part of them.
        MatchCase {"arabic anywhere", QStringLiteral("وَٱللَّهُ ٱللَّهِ"), QStringLiteral("ٱللَّه"), {{2, 6}, {10, 6}}},
        // Without a run of three a search follows the word rule, Arabic or not.
        MatchCase {"short arabic follows the word rule", QStringLiteral("xب ب"), QStringLiteral("ب"), {{3, 1}}},
        MatchCase {"empty search", QStringLiteral("text"), QString(), {}}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.name);
        return name.replace(u' ', u'_').toStdString();
    });

TEST(SearchHighlighterHtml, EscapesTheTextAndMarksEachMatch)
{
    EXPECT_EQ(SearchHighlighter::highlightHtml(QStringLiteral("<Book>\nbook"), QStringLiteral("book"),
                                               QColor(0xBA, 0xCE, 0xBA)),
              QStringLiteral("&lt;<span style=\"background-color: #baceba; font-weight: 700\">Book</span>&gt;<br>"
                             "<span style=\"background-color: #baceba; font-weight: 700\">book</span>"));
}

// Arabic typed without marks lights up the marked word it spells, however the text
// writes its hamza, madda, alef wasla, superscript alef or ta marbuta.
TEST(SearchHighlighter, TypedArabicFindsTheMarkedWord)
{
    const struct {
        const char16_t *written;
        const char16_t *typed;
    } cases[] = {
        {u"ٱلرَّحۡمَٰنِ", u"الرحمن"},    {u"ٱلۡقُرۡءَانُ", u"القرآن"}, {u"ٱلۡقُرۡءَانُ", u"القران"},
        {u"يَسۡـَٔلُونَكَ", u"يسألونك"},  {u"ٱلصَّلَوٰةَ", u"الصلاة"},  {u"ٱلصَّلَوٰةَ", u"الصلاه"},
        {u"ٱلۡعَٰلَمِينَ", u"العالمين"}, {u"إِيَّاكَ", u"اياك"},      {u"عَلَىٰ", u"علي"},
    };
    for (const auto &c : cases) {
        const QString written = QString::fromUtf16(c.written);
        const QList<Range> ranges = SearchHighlighter::matches(written, QString::fromUtf16(c.typed));
        EXPECT_EQ(ranges, (QList<Range> {{0, written.size()}})) << QString::fromUtf16(c.typed).toStdString();
    }
    // Inside a verse only the word itself; a word typed with marks stays literal.
    const QString verse = QStringLiteral("بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ");
    const qsizetype last = verse.lastIndexOf(u' ') + 1; // the whole last word, marks and all
    EXPECT_EQ(SearchHighlighter::matches(verse, QStringLiteral("الرحيم")),
              (QList<Range> {{last, verse.size() - last}}));
    EXPECT_TRUE(SearchHighlighter::matches(verse, QStringLiteral("الرَّحِيم")).isEmpty());
}

} // namespace
