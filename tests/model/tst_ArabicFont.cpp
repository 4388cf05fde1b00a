/*
 * Checks how fonts are turned into saved names and back, how they are shown to the user, and which
 * script offers which font. One table drives the round trip for known names, a second lists names
 * that must fall back to a default, and a plain test compares the choices for each script.
 */
#include "model/ArabicFont.h"

#include <gtest/gtest.h>

#include <ostream>

// The stored and shown names are separate columns because they can differ: MeQuran is saved but
// Me-Quran is shown. Changing a stored name would make settings saved under the old one fall back
// to Hafs.
struct StoredNameCase {
    ArabicFont font;
    const char *stored;
    const char *shown;
};

void PrintTo(const StoredNameCase &c, std::ostream *os)
{
    *os << c.stored;
}

class ArabicFontName : public testing::TestWithParam<StoredNameCase>
{
};

TEST_P(ArabicFontName, StoredNameLeadsBackToTheFont)
{
    const StoredNameCase &c = GetParam();
    EXPECT_EQ(arabicFontStoredName(c.font), QLatin1String(c.stored));
    EXPECT_EQ(getArabicFont(QLatin1String(c.stored)), c.font);
    EXPECT_EQ(arabicFontDisplayName(c.font), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Fonts, ArabicFontName,
                         testing::Values(StoredNameCase {ArabicFont::meQuran, "MeQuran", "Me-Quran"},
                                         StoredNameCase {ArabicFont::amiri, "Amiri", "Amiri"},
                                         StoredNameCase {ArabicFont::hafs, "HAFS", "KFGQPC Hafs"},
                                         StoredNameCase {ArabicFont::noorehira, "Noorehira", "Noorehira"},
                                         StoredNameCase {ArabicFont::noorehuda, "Noorehuda", "Noorehuda"},
                                         StoredNameCase {ArabicFont::noorehidayat, "NooreHidayat", "NooreHidayat"},
                                         StoredNameCase {ArabicFont::kitab, "Kitab", "Kitab"}));

class ArabicFontUnknownName : public testing::TestWithParam<const char *>
{
};

TEST_P(ArabicFontUnknownName, GivesHafs)
{
    EXPECT_EQ(getArabicFont(QString::fromUtf8(GetParam())), ArabicFont::hafs);
}

// Matching is exact: a different case, a leading space or a display name in place of the stored
// one all lead to the default.
INSTANTIATE_TEST_SUITE_P(Names, ArabicFontUnknownName,
                         testing::Values("", "amiri", "MEQURAN", "noorehira", " Kitab", "Me-Quran", "KFGQPC Hafs"));

TEST(ArabicFont, EachScriptOffersItsOwnThreeFonts)
{
    // List equality includes the order, so rearranging the fonts fails here too.
    EXPECT_EQ(arabicFontsForScript(QuranScript::uthmani),
              (QList<ArabicFont> {ArabicFont::meQuran, ArabicFont::amiri, ArabicFont::hafs}));
    EXPECT_EQ(arabicFontsForScript(QuranScript::indopak),
              (QList<ArabicFont> {ArabicFont::noorehira, ArabicFont::noorehuda, ArabicFont::noorehidayat}));
    // Kitab is only for Arabic inside translations.
    EXPECT_FALSE(arabicFontBelongsToScript(ArabicFont::kitab, QuranScript::uthmani));
    EXPECT_FALSE(arabicFontBelongsToScript(ArabicFont::kitab, QuranScript::indopak));
    EXPECT_FALSE(arabicFontBelongsToScript(ArabicFont::hafs, QuranScript::indopak));
}
