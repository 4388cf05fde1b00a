/*
 * Pins down the colours of a verse card and the word it lights during recitation. The background
 * and word rules are static: they compare the verse on the card with the verse recited, where
 * zeros stand for nothing playing. The highlight, border and gloss rules come from a
 * VerseCardRules object. The highlight is also laid over the card colour in five themes to measure
 * how well the text reads.
 */
#include "util/reading/VerseCardRules.h"
#include "util/theme/AppColors.h"

#include <gtest/gtest.h>

namespace {

struct BackgroundCase {
    const char *name;
    int ayah;
    int recitedSura;
    int recitedAyah;
    QRgb expected;
};

class Background : public ::testing::TestWithParam<BackgroundCase>
{
};

// Verses of sura 2 in the dark theme: ayahOdd 000000, ayahEven 1C1C1C, cellOnHighlight 464646.
TEST_P(Background, AlternatesAndFollowsTheRecitation)
{
    const AppColors colors(AppTheme::dark);
    const BackgroundCase &c = GetParam();
    // rgba() includes the alpha, so a translucent background would fail even with the right
    // colour.
    EXPECT_EQ(VerseCardRules::backgroundFor(colors, 2, c.ayah, c.recitedSura, c.recitedAyah).rgba(), c.expected);
}

// The recited verse overrides the odd and even colours: 2:4 is even but gets 464646, while 2:5
// keeps the odd 000000. In the last row 3:4 is recited, so the card of 2:4 stays even: sura and
// ayah both have to match.
INSTANTIATE_TEST_SUITE_P(Verses, Background,
                         ::testing::Values(BackgroundCase {"odd", 3, 0, 0, 0xFF000000},
                                           BackgroundCase {"even", 4, 0, 0, 0xFF1C1C1C},
                                           BackgroundCase {"recited", 4, 2, 4, 0xFF464646},
                                           BackgroundCase {"after the recited one", 5, 2, 4, 0xFF000000},
                                           BackgroundCase {"same ayah of another sura", 4, 3, 4, 0xFF1C1C1C}),
                         [](const auto &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             // Test names may hold only letters, digits and underscores.
                             return name.replace(u' ', u'_').toStdString();
                         });

struct WordCase {
    const char *name;
    int wordSura;
    int wordAyah;
    int wordNumber;
    int expected;
};

class RecitedWord : public ::testing::TestWithParam<WordCase>
{
};

TEST_P(RecitedWord, LightsOnlyAWordOfThisVerse)
{
    const WordCase &c = GetParam();
    // The card shows 2:5. A word of that verse gives its own number back, here 3, and a word of
    // another verse gives 0, which means no word is lit.
    EXPECT_EQ(VerseCardRules::recitedWordIn(2, 5, c.wordSura, c.wordAyah, c.wordNumber), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Words, RecitedWord,
                         ::testing::Values(WordCase {"this verse", 2, 5, 3, 3}, WordCase {"other ayah", 2, 6, 3, 0},
                                           WordCase {"other sura", 3, 5, 3, 0},
                                           WordCase {"nothing playing", 0, 0, 0, 0}),
                         [](const auto &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             return name.replace(u' ', u'_').toStdString();
                         });

TEST(VerseCardRulesColours, WordHighlightAndBorderAreTranslucent)
{
    AppColors colors(AppTheme::dark);
    const VerseCardRules rules;
    const QColor highlight = rules.wordHighlight(&colors);
    // rgb() leaves the alpha out, so this compares the colour alone and the next line the opacity.
    EXPECT_EQ(highlight.rgb(), colors.set2().rgb());
    // The tolerance allows for rounding: in 8 bits 0.35 becomes 89/255, about 0.349.
    EXPECT_NEAR(highlight.alphaF(), 0.35, 0.01);
    EXPECT_EQ(rules.glossBorder().rgb(), QColor(Qt::black).rgb());
    EXPECT_NEAR(rules.glossBorder().alphaF(), 0.45, 0.01);
    EXPECT_FALSE(rules.showGloss(true, false)) << "no word rows, no glosses";
    EXPECT_TRUE(rules.showGloss(true, true));
}

class RecitedWordColours : public ::testing::TestWithParam<AppTheme>
{
};

// The recited word is lit within the recited verse, whose card is cellOnHighlight; its
// text stays readable there.
TEST_P(RecitedWordColours, TextReadsOverTheLitWord)
{
    AppColors colors(GetParam());
    const VerseCardRules rules;
    // The highlight is translucent, so the text is measured against the blend that is really seen,
    // not against the highlight's own colour.
    const QColor lit = AppColors::over(rules.wordHighlight(&colors), colors.cellOnHighlight());
    EXPECT_GE(AppColors::contrastRatio(colors.generalText(), lit), 4.5) << qPrintable(lit.name());
}

INSTANTIATE_TEST_SUITE_P(Themes, RecitedWordColours,
                         ::testing::Values(AppTheme::green, AppTheme::blue, AppTheme::brown, AppTheme::dark,
                                           AppTheme::darkBlue),
                         [](const auto &info) { return appThemeName(info.param).toStdString(); });

} // namespace
