#include "util/arabic/ArabicNormalizer.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Case {
    const char *name;
    const char16_t *uthmani;
    const char16_t *typed;
};

// Names the row in test listings instead of dumping its pointers.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class ArabicNormalizerTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(ArabicNormalizerTest, GivesTheSpellingAReaderTypes)
{
    const QString uthmani = QString::fromUtf16(GetParam().uthmani);
    EXPECT_EQ(ArabicNormalizer::normalize(uthmani).toStdU16String(), std::u16string(GetParam().typed));
}

INSTANTIATE_TEST_SUITE_P(
    Words, ArabicNormalizerTest,
    ::testing::Values(
        // marks, alef wasla and the small high letters go
        Case {"Marks", u"بِسۡمِ ٱللَّهِ", u"بسم الله"}, Case {"SmallLetters", u"لَهُۥ مَا فِي ٱلسَّمَٰوَٰتِ", u"له ما في السماوات"},
        // superscript alef: an alef, except where modern spelling omits it
        Case {"AlefInWords", u"ٱلرَّحۡمَٰنِ ٱلۡعَٰلَمِينَ", u"الرحمن العالمين"},
        Case {"SilentAlef", u"هَٰذَا ذَٰلِكَ كَذَٰلِكَ أُوْلَٰٓئِكَ إِلَٰهَ", u"هذا ذلك كذلك أولئك إله"},
        Case {"AlefOnMaksuraAndWaw", u"عَلَىٰ ءَاتَىٰهُمُ ٱلصَّلَوٰةَ ٱلرِّبَوٰاْ", u"على آتاهم الصلاة الربا"},
        // hamza followed by its alef is madda; other hamza forms stay
        Case {"HamzaAndMadda", u"ءَامَنُواْ ٱلۡقُرۡءَانُ إِيَّاكَ أَنۡعَمۡتَ", u"آمنوا القرآن إياك أنعمت"},
        // hamza on a kashida takes its modern seat
        Case {"HamzaOnKashida", u"يَـُٔودُهُۥ مُتَّكِـِٔينَ يَسۡـَٔلُونَكَ بِـَٔايَٰتِنَا بَـِٔيسِۭ", u"يؤوده متكئين يسألونك بآياتنا بئيس"},
        Case {"YehOnKashida", u"ٱلنَّبِيِّـۧنَ", u"النبيين"},
        // the vocative is its own word; lone marks and extra spaces vanish
        Case {"Vocative", u"يَٰٓأَيُّهَا", u"يا أيها"}, Case {"LoneMarksAndSpaces", u" ۞ وَٱعۡلَمُوٓاْ  أَنَّ ", u"واعلموا أن"},
        // text already typed plainly is left as it is, so queries can go through too
        Case {"PlainText", u"الرحمن الرحيم", u"الرحمن الرحيم"}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// However a reader spells a word, the stored verse and the query fold to the same text.
TEST(ArabicFold, TypedSpellingsMeetTheStoredText)
{
    const struct {
        const char16_t *stored;
        const char16_t *typed;
    } cases[] = {
        {u"إِيَّاكَ نَعۡبُدُ", u"اياك نعبد"}, // hamza seats typed as bare alef
        {u"ٱلۡقُرۡءَانُ", u"القران"}, // madda typed as alef
        {u"يَـُٔودُهُۥ", u"يووده"}, // hamza on waw
        {u"مُتَّكِـِٔينَ", u"متكيين"}, // hamza on yeh
        {u"عَلَىٰ", u"علي"}, // alef maksura typed as yeh
        {u"ٱلصَّلَوٰةَ", u"الصلاه"}, // ta marbuta typed as heh
        {u"ٱلرَّحۡمَٰنِ", u"الرحـــمن"}, // tatweel in the query
        {u"ٱلۡكِتَٰبُ", u"الکتاب"}, // a Persian keyboard's keheh
        {u"هُدٗى لِّلۡمُتَّقِينَ", u"ھدی للمتقین"}, // Persian yeh, Urdu heh
    };
    for (const auto &c : cases) {
        const QString stored = QString::fromUtf16(c.stored);
        const QString typed = QString::fromUtf16(c.typed);
        EXPECT_EQ(ArabicNormalizer::fold(stored), ArabicNormalizer::fold(typed)) << typed.toStdString();
    }
    EXPECT_EQ(ArabicNormalizer::fold(u"Mercy 12"), QStringLiteral("Mercy 12"));
}

} // namespace
