/*
 * Feeds ArabicUtils small tables of input and expected output and compares the results. The
 * fixArabic tables pass text, font and script through the replacements, so their rows also pin the
 * order in which those run. Later tables check the Arabic detection and the tajweed expressions,
 * each row giving the text of the first match or no match. The two closing tests cover the search
 * expression and the rule list, which must carry the same patterns as the single getters. Strings
 * are written as UTF-16 escapes, because the marks at issue combine with their neighbours and are
 * hard to tell apart on screen.
 */
#include "util/arabic/ArabicUtils.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// No length is passed, so the conversion stops at the first null unit. Table strings therefore
// cannot contain U+0000 themselves.
QString text(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}

// --- fixArabic ---

struct FixCase {
    const char *name;
    QuranScript script;
    ArabicFont font;
    const char16_t *input;
    // Non-empty results end in exactly one space: a missing one is added, one already there is not
    // doubled, and an empty input gets none. A new row with text needs that space here, or it
    // fails however well the replacements work.
    const char16_t *expected;
};

// googletest finds this overload through the namespace of FixCase and uses it in failure reports,
// which then show the case name in place of a dump of pointers and enum values.
void PrintTo(const FixCase &c, std::ostream *out)
{
    *out << c.name;
}

// Holds no state; it ties the parameter type to the suite so that the table below can be
// instantiated for it.
class FixArabic : public ::testing::TestWithParam<FixCase>
{
};

TEST_P(FixArabic, AdaptsTextToScriptAndFont)
{
    const FixCase &c = GetParam();
    // The call takes the font before the script, while the rows list the script before the font.
    EXPECT_EQ(ArabicUtils::fixArabic(text(c.input), c.font, c.script), text(c.expected));
}

constexpr QuranScript U = QuranScript::uthmani;
constexpr QuranScript I = QuranScript::indopak;

// Each row is one test, named by the lambda at the end from the row's name. googletest needs these
// names to be unique within the table and made of letters, digits or underscores. In the lam rows,
// hamza, fatha and alef (U+0621 U+064E U+0627) collapse into U+0623 U+0653, while the mark on the
// lam decides which rule applies.
INSTANTIATE_TEST_SUITE_P(
    Table, FixArabic,
    ::testing::Values(
        // IndoPak: a thin space between kasra and small low seen; tatweel-hamza-fathatan seated.
        FixCase {"IndoPakKasraSeen", I, ArabicFont::noorehira, u"\u0628\u0650\u06E3\u0645",
                 u"\u0628\u0650\u2009\u06E3\u0645 "},
        FixCase {"IndoPakTatweelHamzaFathatan", I, ArabicFont::noorehuda, u"\u0634\u0640\u0654\u064B",
                 u"\u0634\u0626\u064B "},
        // The script decides, not the font: no Uthmani replacement reaches IndoPak text.
        FixCase {"IndoPakIgnoresFont", I, ArabicFont::hafs, u"\u0644\u0652\u06DF\u0640\u0654",
                 u"\u0644\u0652\u06DF\u0640\u0654 "},
        FixCase {"UthmaniNeverGetsThinSpace", U, ArabicFont::meQuran, u"\u0628\u0650\u06E3", u"\u0628\u0650\u06E3 "},
        // Every Uthmani font seats a hamza on a tatweel; meQuran gets nothing else.
        FixCase {"MeQuranOnlyTatweelHamza", U, ArabicFont::meQuran, u"\u0640\u0654\u0652\u06DF\u06E3\u06ED",
                 u"\u0626\u0652\u06DF\u06E3\u06ED "},
        FixCase {"AmiriSukunOnly", U, ArabicFont::amiri, u"\u0640\u0654\u0645\u0652\u06DF\u06E3\u06EA",
                 u"\u0626\u0645\u06E1\u06DF\u06E3\u06EA "},
        // hafs: the sukun and the rounded zero trade places instead of both ending as U+06E1.
        FixCase {"HafsSukunAndRoundedZero", U, ArabicFont::hafs, u"\u0645\u0652\u0627\u06DF",
                 u"\u0645\u06E1\u0627\u0652 "},
        FixCase {"HafsSmallYehBeforeNoonAndMeem", U, ArabicFont::hafs, u"\u06E6\u0646\u06E6\u0645\u06E6\u0628",
                 u"\u0640\u06E7\u0646\u0640\u06E7\u0645\u06E6\u0628 "},
        FixCase {"HafsDropsEmptyCentreStops", U, ArabicFont::hafs, u"\u0628\u06EA\u0650\u06EB", u"\u0628\u0650 "},
        FixCase {"HafsSmallSeenAndMeemGoHigh", U, ArabicFont::hafs, u"\u0635\u06E3\u0646\u06ED",
                 u"\u0635\u06DC\u0646\u06E2 "},
        // A typed sukun has become U+06E1 before the lam rules run, so it meets the second rule.
        FixCase {"HafsLamSukunHamzaAlef", U, ArabicFont::hafs, u"\u0644\u0652\u0621\u064E\u0627",
                 u"\u0644\u06E1\u0623\u0653 "},
        // Only a sukun made from a rounded zero meets the first.
        FixCase {"HafsLamRoundedZeroHamzaAlef", U, ArabicFont::hafs, u"\u0644\u06DF\u0621\u064E\u0627",
                 u"\u0644\u0652\u0623\u0653 "},
        FixCase {"HafsLamFathaHamzaAlef", U, ArabicFont::hafs, u"\u0644\u064E\u0621\u064E\u0627",
                 u"\u0644\u064E\u0623\u0653 "},
        FixCase {"HafsLamKasraHamzaAlef", U, ArabicFont::hafs, u"\u0644\u0650\u0621\u064E\u0627",
                 u"\u0644\u0650\u0623\u0653 "},
        FixCase {"KitabOnlyTatweelHamza", U, ArabicFont::kitab, u"\u0640\u0654\u0652", u"\u0626\u0652 "},
        FixCase {"TrailingSpaceKept", U, ArabicFont::hafs, u"\u0628 ", u"\u0628 "},
        FixCase {"EmptyStaysEmpty", I, ArabicFont::noorehira, u"", u""}),
    [](const ::testing::TestParamInfo<FixCase> &info) { return std::string(info.param.name); });

TEST(FixArabicUthmani, IsTheUthmaniBranchWithoutTrailingSpace)
{
    // Both marks change in one call: U+0652 becomes U+06E1 and U+06DF becomes U+0652. The result
    // keeps the three units of the input, since the closing space is added by fixArabic and not
    // here.
    EXPECT_EQ(ArabicUtils::fixArabicUthmani(text(u"\u0645\u0652\u06DF"), ArabicFont::hafs),
              text(u"\u0645\u06E1\u0652"));
}

// --- containArabic ---

struct ContainCase {
    const char *name;
    const char16_t *input;
    bool arabic;
};

void PrintTo(const ContainCase &c, std::ostream *out)
{
    *out << c.name;
}

class ContainArabic : public ::testing::TestWithParam<ContainCase>
{
};

TEST_P(ContainArabic, JudgesByFirstCharacterAfterSpacesAndAsterisks)
{
    // The whole string goes in untrimmed, so skipping the leading spaces, tabs and asterisks is
    // part of what is tested.
    EXPECT_EQ(ArabicUtils::containArabic(text(GetParam().input)), GetParam().arabic);
}

// The rows sit on both sides of the range edges: U+0621 is refused and U+0622 accepted, U+064A
// accepted and U+064B refused, U+FEFC accepted and U+FEFD refused. Two of the refused inputs go on
// with a beh, which shows that a later Arabic letter does not rescue the string.
INSTANTIATE_TEST_SUITE_P(
    Table, ContainArabic,
    ::testing::Values(
        ContainCase {"AfterSpacesAndAsterisks", u"  ** * \u0628\u0633\u0645", true},
        ContainCase {"LatinFirst", u"Note: \u0628\u0633\u0645", false}, ContainCase {"DigitFirst", u"1 \u0628", false},
        ContainCase {"Empty", u"", false}, ContainCase {"AsterisksOnly", u" *** ", false},
        ContainCase {"HamzaAlone", u"\u0621", false}, ContainCase {"AlefMaddaStartsRange", u"\u0622", true},
        ContainCase {"YehEndsRange", u"\u064A", true}, ContainCase {"MarkOutsideRange", u"\u064B\u0628", false},
        ContainCase {"PresentationForm", u"\uFE8F", true}, ContainCase {"LamAlefLigatureEndsRange", u"\uFEFC", true},
        ContainCase {"PastPresentationForms", u"\uFEFD\u0628", false},
        ContainCase {"TabsTrimmed", u"\t\n\u0628", true}),
    [](const ::testing::TestParamInfo<ContainCase> &info) { return std::string(info.param.name); });

// --- the expressions ---

using Getter = const QRegularExpression &(*)();

struct MatchCase {
    const char *name;
    // A function pointer rather than the expression itself, so building the table does not call
    // the getter; that happens when the test body runs.
    Getter expression;
    const char16_t *input;
    const char16_t *match; // nullptr: no match
};

void PrintTo(const MatchCase &c, std::ostream *out)
{
    *out << c.name;
}

class Expressions : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(Expressions, FindTheirFirstMatch)
{
    const MatchCase &c = GetParam();
    // The search is unanchored and yields the leftmost match. Only its text is compared, not its
    // position: in IkhfaInsideWord the match is U+0646 U+0641 although two units come before it.
    const QRegularExpressionMatch match = c.expression().match(text(c.input));
    if (c.match) {
        // Ends the test here when nothing matched, as there would be no captured text worth
        // comparing.
        ASSERT_TRUE(match.hasMatch());
        EXPECT_EQ(match.captured(), text(c.match));
    } else {
        // A failure prints the text that matched against expectation, which shows what part of the
        // expression was too wide.
        EXPECT_FALSE(match.hasMatch()) << match.captured().toStdString();
    }
}

// The qalqala rows fix how far from the end a letter may stand: U+0642 followed by three units to
// the end matches as a whole, and a fourth unit makes it fail. An alef as the last unit also
// prevents the match, though only two units follow the dal.
INSTANTIATE_TEST_SUITE_P(
    Table, Expressions,
    ::testing::Values(
        MatchCase {"GhunnahNoon", &ArabicUtils::gunnahmatcher, u"\u0625\u0650\u0646\u0651\u064E", u"\u0646\u0651"},
        MatchCase {"GhunnahBarInClass", &ArabicUtils::gunnahmatcher, u"|\u0651", u"|\u0651"},
        MatchCase {"GhunnahNotBeh", &ArabicUtils::gunnahmatcher, u"\u0628\u0651", nullptr},
        MatchCase {"IdghamTanweenSpaceYeh", &ArabicUtils::idhghammatcher, u"\u0628\u064C \u064A\u064E",
                   u"\u064C \u064A"},
        MatchCase {"IdghamNoonAlefPauseWaw", &ArabicUtils::idhghammatcher, u"\u0646\u0627\u06D6 \u0648",
                   u"\u0646\u0627\u06D6 \u0648"},
        MatchCase {"IdghamMeemSukunMeem", &ArabicUtils::idhghammatcher, u"\u0643\u0645\u0652 \u0645",
                   u"\u0645\u0652 \u0645"},
        MatchCase {"IdghamNeedsSpace", &ArabicUtils::idhghammatcher, u"\u0646\u0645", nullptr},
        MatchCase {"IdghamWithoutGhunnahLam", &ArabicUtils::idhghammatcherwihtoutgunnah, u"\u064B \u0644",
                   u"\u064B \u0644"},
        MatchCase {"IdghamWithoutGhunnahNotMeem", &ArabicUtils::idhghammatcherwihtoutgunnah, u"\u064B \u0645", nullptr},
        MatchCase {"IkhfaInsideWord", &ArabicUtils::ikhfamatcher, u"\u0623\u064E\u0646\u0641\u064F\u0633",
                   u"\u0646\u0641"},
        MatchCase {"IkhfaMeemBeh", &ArabicUtils::ikhfamatcher, u"\u0645\u0652 \u0628", u"\u0645\u0652 \u0628"},
        MatchCase {"IkhfaNotBeforeMeem", &ArabicUtils::ikhfamatcher, u"\u0646\u0652\u0645", nullptr},
        MatchCase {"IqlabSmallHighMeem", &ArabicUtils::iqlabmmatcher, u"\u0646\u06E2\u0628", u"\u06E2\u0628"},
        MatchCase {"IqlabSmallLowMeemSpace", &ArabicUtils::iqlabmmatcher, u"\u064D\u06ED \u0628", u"\u06ED \u0628"},
        MatchCase {"QalqalaSukun", &ArabicUtils::qalqalamatcher, u"\u064A\u064E\u0642\u0652\u0637", u"\u0642\u0652"},
        MatchCase {"QalqalaUthmaniSukun", &ArabicUtils::qalqalamatcher, u"\u0642\u06E1\u0637", u"\u0642\u06E1"},
        MatchCase {"QalqalaAtEnd", &ArabicUtils::qalqalamatcher, u"\u0648\u064E\u0639\u0650\u064A\u062F\u064F",
                   u"\u062F\u064F"},
        MatchCase {"QalqalaTwoMarksToEnd", &ArabicUtils::qalqalamatcher, u"\u062D\u064E\u0642\u0651\u064B",
                   u"\u0642\u0651\u064B"},
        MatchCase {"QalqalaThreeToEnd", &ArabicUtils::qalqalamatcher, u"\u0642\u064E\u0631\u064F",
                   u"\u0642\u064E\u0631\u064F"},
        MatchCase {"QalqalaNotFourToEnd", &ArabicUtils::qalqalamatcher, u"\u0642\u064E\u0631\u064F\u0645", nullptr},
        MatchCase {"QalqalaNotBeforeAlefAtEnd", &ArabicUtils::qalqalamatcher, u"\u0633\u064E\u062F\u064E\u0627",
                   nullptr},
        MatchCase {"QalqalaNotMidWord", &ArabicUtils::qalqalamatcher, u"\u062F\u064E\u0631\u064E\u0633\u064E",
                   nullptr}),
    [](const ::testing::TestParamInfo<MatchCase> &info) { return std::string(info.param.name); });

TEST(ArabicRegex, MarksTheLettersSearchTreatsAsVariants)
{
    QString query = text(u"\u0627\u0644\u0631\u062D\u0645\u0629 \u0623\u0648\u0649 \u0621\u062A\u0647");
    // Replaces every match in place. Each matched letter gives one underscore, so the length stays
    // the same and the expected string can be read against the query position by position.
    query.replace(ArabicUtils::arabicRegex(), QStringLiteral("_"));
    // Eight letters are marked: the first alef, the teh marbuta, and all of the two short groups.
    // Lam, reh, hah, meem and the spaces stay.
    EXPECT_EQ(query, text(u"_\u0644\u0631\u062D\u0645_ ___ ___"));
}

TEST(TajweedRules, AreTheSixRulesInOrderWithTheirColours)
{
    const QList<TajweedRule> &rules = ArabicUtils::tajweedRules();
    const QList<QRgb> colours = {0xFFD16A00, 0xFFB955C8, 0xFFAAAAAA, 0xFFB60000, 0xFF3164C5, 0xFF2F9900};
    // Listed in the order of the rules, since one index below reads the rule, its colour and its
    // getter together. Taking addresses works because the getters return references.
    const QList<const QRegularExpression *> members = {
        &ArabicUtils::gunnahmatcher(), &ArabicUtils::idhghammatcher(), &ArabicUtils::idhghammatcherwihtoutgunnah(),
        &ArabicUtils::ikhfamatcher(),  &ArabicUtils::iqlabmmatcher(),  &ArabicUtils::qalqalamatcher(),
    };
    // Must stop the test on a mismatch: the loop runs over the rules and would index past the end
    // of the two six-entry lists if a rule were added.
    ASSERT_EQ(rules.size(), colours.size());
    for (qsizetype i = 0; i < rules.size(); ++i) {
        EXPECT_EQ(rules[i].colour.rgba(), colours[i]) << i;
        EXPECT_EQ(rules[i].pattern, members[i]->pattern()) << i;
        // QRegularExpression does not throw on a bad pattern, it just never matches. Without this
        // check a broken rule would show up only as missing colour.
        EXPECT_TRUE(rules[i].matcher.isValid()) << i;
        EXPECT_TRUE(rules[i].pieceMatcher.isValid()) << i;
        // Equal pattern text does not mean equal behaviour, as options such as case folding are
        // kept apart from the pattern. They are checked to be unset.
        EXPECT_EQ(members[i]->patternOptions(), QRegularExpression::NoPatternOption) << i;
    }
}

} // namespace
