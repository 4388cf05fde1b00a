/*
 * Checks how TajweedColorizer cuts a word into pieces and colours them. Real words run through the
 * built-in rules first, with empty pieces ignored. Invented Latin rules then show how overlapping
 * matches, equal starts and several fitting rules are settled, and there the empty pieces count.
 * The last test covers the conversion to layout formats, which must leave out the uncoloured
 * pieces. Expected pieces carry a start, a text and a colour, so a wrong cut and a wrong colour
 * both fail.
 */
#include "util/arabic/TajweedColorizer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Prints a piece as its start, its text in quotes and its colour. Units from 0x80 up appear as hex
// codes, so noon with shadda at 2 reads: 2 "U+646U+651" #d16a00.
void PrintTo(const TajweedColorizer::Piece &piece, std::ostream *out)
{
    *out << piece.start << " \"";
    for (const QChar c : piece.text)
        *out << (c.unicode() < 0x80 ? std::string(1, char(c.unicode()))
                                    : "U+" + QString::number(c.unicode(), 16).toStdString());
    *out << "\" " << (piece.colour.isValid() ? piece.colour.name().toStdString() : "base");
}

namespace {

using Piece = TajweedColorizer::Piece;

// A default QColor is invalid, and that is how a piece without a rule is marked: the text keeps
// whatever colour it is drawn in.
const QColor kBase;
const QColor kGhunnah = QColor::fromRgba(0xFFD16A00);
const QColor kIkhfa = QColor::fromRgba(0xFFB60000);
const QColor kQalqala = QColor::fromRgba(0xFF2F9900);

QString text(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}

// --- the six rules on real words ---

struct Expected {
    const char16_t *text;
    QColor colour;
};

struct WordCase {
    const char *name;
    const char16_t *word;
    // The texts must join up to the whole word without gaps, because the start of each piece is
    // worked out from the lengths before it.
    QList<Expected> pieces; // the non-empty pieces, in logical order
};

void PrintTo(const WordCase &c, std::ostream *out)
{
    *out << c.name;
}

class RealWords : public ::testing::TestWithParam<WordCase>
{
};

TEST_P(RealWords, AreCutAndColouredByTheRules)
{
    const WordCase &c = GetParam();
    QList<Piece> expected;
    qsizetype start = 0;
    for (const Expected &e : c.pieces) {
        expected.append({start, text(e.text), e.colour});
        // For GhunnahBeforeLastMark, pieces of 2, 2 and 1 units get the starts 0, 2 and 4.
        start += expected.last().text.size();
    }
    QList<Piece> pieces = TajweedColorizer::colorize(text(c.word));
    // A match at the very start or end of a word leaves an empty piece beside it. Dropping these
    // keeps the tables to what is visible; NoonShaddaIsAllGhunnah would otherwise need more than
    // its one entry.
    pieces.removeIf([](const Piece &p) { return p.text.isEmpty(); });
    EXPECT_EQ(pieces, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RealWords,
    ::testing::Values(
        WordCase {"NoonShaddaIsAllGhunnah", u"\u0646\u0651", {{u"\u0646\u0651", kGhunnah}}},
        WordCase {"DalDammaAtEnd",
                  u"\u0671\u0644\u06E1\u062D\u064E\u0645\u0650\u064A\u062F\u064F",
                  {{u"\u0671\u0644\u06E1\u062D\u064E\u0645\u0650\u064A", kBase}, {u"\u062F\u064F", kQalqala}}},
        WordCase {
            "DalAlefAtEndIsPlain", u"\u0633\u064E\u062F\u064E\u0627", {{u"\u0633\u064E\u062F\u064E\u0627", kBase}}},
        // The fatha after the shadda is a piece of its own in the base colour.
        WordCase {"GhunnahBeforeLastMark",
                  u"\u0625\u0650\u0646\u0651\u064E",
                  {{u"\u0625\u0650", kBase}, {u"\u0646\u0651", kGhunnah}, {u"\u064E", kBase}}},
        WordCase {"IkhfaInsideWord",
                  u"\u0623\u064E\u0646\u0641\u064F\u0633\u064E\u0647\u064F\u0645\u06E1",
                  {{u"\u0623\u064E", kBase},
                   {u"\u0646\u0641", kIkhfa},
                   {u"\u064F\u0633\u064E\u0647\u064F\u0645\u06E1", kBase}}},
        WordCase {"QalqalaWithUthmaniSukun",
                  u"\u064A\u064E\u0642\u06E1\u0637\u064E\u0639\u064F\u0648\u0646\u064E",
                  {{u"\u064A\u064E", kBase},
                   {u"\u0642\u06E1", kQalqala},
                   {u"\u0637\u064E\u0639\u064F\u0648\u0646\u064E", kBase}}},
        // Ikhfa on noon-dal starts first; the qalqala on dal-fatha overlaps it and goes.
        WordCase {"OverlappingQalqalaDropped",
                  u"\u0639\u0650\u0646\u062F\u064E",
                  {{u"\u0639\u0650", kBase}, {u"\u0646\u062F", kIkhfa}, {u"\u064E", kBase}}}),
    [](const ::testing::TestParamInfo<WordCase> &info) { return std::string(info.param.name); });

// --- how matches combine, with made-up rules so every case can be built ---

const QColor kRed(Qt::red);
const QColor kBlue(Qt::blue);
const QColor kGreen(Qt::green);
const QColor kGrey(Qt::gray);

// The pattern text fills the first two fields of the rule, so a made-up rule needs no name of its
// own.
TajweedRule rule(const char *pattern, QColor colour)
{
    return {QString::fromLatin1(pattern), QString::fromLatin1(pattern), colour};
}

struct CombineCase {
    const char *name;
    QList<TajweedRule> rules;
    const char *word;
    // Unlike the real-word table this lists every piece, empty ones included, with its start
    // written out.
    QList<Piece> pieces;
};

void PrintTo(const CombineCase &c, std::ostream *out)
{
    *out << c.name;
}

class Combining : public ::testing::TestWithParam<CombineCase>
{
};

TEST_P(Combining, DecidesPiecesAndColours)
{
    const CombineCase &c = GetParam();
    // The rules are passed in, so these cases do not depend on the built-in list or its colours.
    EXPECT_EQ(TajweedColorizer::colorize(QString::fromLatin1(c.word), c.rules), c.pieces);
}

QString s(const char *latin)
{
    return QString::fromLatin1(latin);
}

// In OverlapDropped "ab" covers 0 to 2 and "bc" starts at 1, inside it, so it goes. The cuts at 0
// and 2 leave an empty piece, "ab" and "c". With equal starts the rule listed first wins: "ab"
// first cuts "abcd" at 2, "abc" first cuts it at 3. In JudgedAgainstDroppedNeighbour the surviving
// spans 0 to 5 and 3 to 4 give the cuts 0, 3, 4 and 5. Colour is settled separately, by testing
// the rules on each finished piece.
INSTANTIATE_TEST_SUITE_P(
    Table, Combining,
    ::testing::Values(
        // Equal cut points leave empty pieces.
        CombineCase {"OverlapDropped",
                     {rule("ab", kRed), rule("bc", kBlue)},
                     "abc",
                     {{0, s(""), kBase}, {0, s("ab"), kRed}, {2, s("c"), kBase}}},
        CombineCase {"EqualStartsKeepRuleOrder",
                     {rule("ab", kRed), rule("abc", kBlue)},
                     "abcd",
                     {{0, s(""), kBase}, {0, s("ab"), kRed}, {2, s("cd"), kBase}}},
        CombineCase {"EqualStartsOtherRuleOrder",
                     {rule("abc", kBlue), rule("ab", kRed)},
                     "abcd",
                     {{0, s(""), kBase}, {0, s("abc"), kBlue}, {3, s("d"), kBase}}},
        CombineCase {"LastMatchingRuleColoursPiece",
                     {rule("a.", kRed), rule(".b", kBlue)},
                     "ab",
                     {{0, s(""), kBase}, {0, s("ab"), kBlue}, {2, s(""), kBase}}},
        // "b" is dropped inside "abcde"; "d" is judged against "b" (dropped) and stays, so
        // it cuts the surviving span. The piece "abc" takes the colour of "ab|zz": the
        // anchors bind to the first and the last alternative only.
        CombineCase {
            "JudgedAgainstDroppedNeighbour",
            {rule("abcde", kRed), rule("b", kBlue), rule("d", kGreen), rule("ab|zz", kGrey)},
            "abcde",
            {{0, s(""), kBase}, {0, s("abc"), kGrey}, {3, s("d"), kGreen}, {4, s("e"), kBase}, {5, s(""), kBase}}},
        CombineCase {"NoMatchIsOneBasePiece", {rule("x", kRed)}, "abc", {{0, s("abc"), kBase}}},
        CombineCase {"EmptyWord", {rule("x", kRed)}, "", {{0, s(""), kBase}}}),
    [](const ::testing::TestParamInfo<CombineCase> &info) { return std::string(info.param.name); });

TEST(LayoutFormats, CoverOnlyTheColouredPieces)
{
    const QString word = text(u"\u0625\u0650\u0646\u0651\u064E");
    const QList<QTextLayout::FormatRange> formats = TajweedColorizer::layoutFormats(word);
    // Stops before the element is read, as indexing an empty list is not allowed.
    ASSERT_EQ(formats.size(), 1);
    // Alef and kasra take positions 0 and 1, the ghunnah 2 and 3. The closing fatha at 4 is in the
    // base colour and so gets no range.
    EXPECT_EQ(formats[0].start, 2);
    EXPECT_EQ(formats[0].length, 2);
    EXPECT_EQ(formats[0].format.foreground().color(), kGhunnah);
    // Colour only: a font property would change the shaping it is laid over.
    EXPECT_EQ(formats[0].format.properties().size(), 1);
}

} // namespace
