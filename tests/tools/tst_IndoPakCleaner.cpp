#include "IndoPakCleaner.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Case {
    const char *name;
    const char16_t *published;
    const char16_t *shipped;
    bool lostLetters;
};

// Names the row in test listings instead of dumping its pointers.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class IndoPakCleanerTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(IndoPakCleanerTest, KeepsOnlyWhatAShippableFontDraws)
{
    const IndoPakCleaner::Result result = IndoPakCleaner::clean(QString::fromUtf16(GetParam().published));
    EXPECT_EQ(result.text.toStdU16String(), std::u16string(GetParam().shipped));
    EXPECT_EQ(result.lostLetters, GetParam().lostLetters);
}

INSTANTIATE_TEST_SUITE_P(Verses, IndoPakCleanerTest,
                         ::testing::Values(
                             // verse-end ornament: U+06DF carrier plus the private ayah number
                             Case {"VerseEnd", u"بِسْمِ اللّٰهِ الرَّحْمٰنِ الرَّحِیْمِ \u06DF\uF500", u"بِسْمِ اللّٰهِ الرَّحْمٰنِ الرَّحِیْمِ",
                                   false},
                             // a pause mark inside the end group stays with the last word
                             Case {"PauseAtEnd", u"رَبِّ الْعٰلَمِیْنَ \u06DF\u06D9\uF501", u"رَبِّ الْعٰلَمِیْنَ\u06D9", false},
                             // a pause mark standing on an em dash joins the word before it
                             Case {"PauseMidVerse", u"هُوَ \u06DA\u2014 اَلْحَیُّ", u"هُوَ\u06DA اَلْحَیُّ", false},
                             // the private alef pair becomes ا, private marks vanish
                             Case {"PrivateAlef", u"\u0661\uF61Fلْوَصِیَّةُ مُحِیْطٌ\uF65D", u"الْوَصِیَّةُ مُحِیْطٌ", false},
                             // a private ligature that holds letters is reported
                             Case {"LetterLigature", u"وَالْاُ\uF664 بِالْاُ\uF664", u"وَالْاُ بِالْاُ", true},
                             // presentation forms become letters; a lone private mark leaves no double space
                             Case {"PresentationForms", u"وَّرِ\uFE8Bْ \uF658 ا", u"وَّرِئْ ا", false}),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
