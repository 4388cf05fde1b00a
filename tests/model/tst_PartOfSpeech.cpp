// The tag table: which entry a corpus tag finds, and what a tag outside it gets.
#include "model/PartOfSpeech.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
struct TagCase {
    const char *name;
    const char16_t *tag;
    int index;
    QRgb rgba;
};

void PrintTo(const TagCase &c, std::ostream *os)
{
    *os << c.name;
}

class PartOfSpeechTag : public ::testing::TestWithParam<TagCase>
{
};
} // namespace

TEST_P(PartOfSpeechTag, FindsItsEntry)
{
    const TagCase &c = GetParam();
    const PartOfSpeech part = PartOfSpeech::of(QStringView(c.tag));
    EXPECT_EQ(part.index(), c.index);
    EXPECT_EQ(part.labelKey(), QStringLiteral("parts_of_speech_%1").arg(c.index));
    EXPECT_EQ(part.rgba(), c.rgba);
    EXPECT_EQ(part.tag(), QString::fromUtf16(c.tag).trimmed());
}

// ADJ, COND and IMPN are where the old table had blanks that sent them to "Adjective";
// the ends of the table and the tags written with spaces round them complete the set.
INSTANTIATE_TEST_SUITE_P(
    Table, PartOfSpeechTag,
    ::testing::Values(TagCase {"NounWithSpaces", u" N ", 26, 0xFF9C7E25}, TagCase {"Adjective", u"ADJ", 1, 0xFFC02681},
                      TagCase {"Conditional", u"COND", 9, 0xFFB80113},
                      TagCase {"ImperativeVerbalNoun", u"IMPN", 19, 0xFF7B01A8},
                      TagCase {"First", u"ACC", 0, 0xFF902AB6}, TagCase {"Pronoun", u"PRON\t", 32, 0xFF85705C},
                      TagCase {"Preposition", u"P", 28, 0xFF2323AD}, TagCase {"Last", u"ADDR", 48, 0xFF14691D}),
    [](const ::testing::TestParamInfo<TagCase> &info) { return std::string(info.param.name); });

TEST(PartOfSpeech, TagOutsideTheTableShowsItselfInGrey)
{
    const struct {
        const char16_t *tag;
        const char16_t *shown;
    } cases[] = {{u"XYZ", u"XYZ"}, {u" n ", u"n"}, {u"PRONOUN", u"PRONOUN"}, {u"", u""}, {u"   ", u""}};
    for (const auto &c : cases) {
        const PartOfSpeech part = PartOfSpeech::of(QStringView(c.tag));
        SCOPED_TRACE(QString::fromUtf16(c.tag).toStdString());
        EXPECT_FALSE(part.isKnown());
        EXPECT_TRUE(part.labelKey().isEmpty()) << "an unknown tag must not borrow another tag's label";
        EXPECT_EQ(part.tag(), QString::fromUtf16(c.shown));
        EXPECT_EQ(part.rgba(), PartOfSpeech::kUnknownColor);
    }
}

TEST(PartOfSpeech, EveryEntryHasItsOwnTag)
{
    // A blank or repeated tag would make a later entry unreachable by lookup.
    for (int i = 0; i < PartOfSpeech::kCount; ++i) {
        const PartOfSpeech entry = PartOfSpeech::at(i);
        ASSERT_FALSE(entry.tag().isEmpty()) << "entry " << i;
        EXPECT_EQ(PartOfSpeech::of(entry.tag()).index(), i) << entry.tag().toStdString();
    }
    EXPECT_FALSE(PartOfSpeech::at(PartOfSpeech::kCount).isKnown());
}
