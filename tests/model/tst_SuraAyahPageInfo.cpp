#include "QuranInfo.h"
#include "SuraAyahPageInfo.h"
#include "TranslationUtils.h"

#include <gtest/gtest.h>

namespace {

class PageInfoLabel : public ::testing::TestWithParam<std::pair<const char *, const char *>>
{
protected:
    void TearDown() override { TranslationUtils::updateLanguage(QStringLiteral("en")); }
};

// Without a localisation the sura name is its key, which keeps the expectation exact.
TEST_P(PageInfoLabel, OrdersTheAddressForTheInterfaceDirection)
{
    TranslationUtils::updateLanguage(QString::fromLatin1(GetParam().first));
    const SuraAyahPageInfo info(3, 13, 23, QStringLiteral("preview"));
    EXPECT_EQ(info.getLabel(), QString::fromUtf8(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Languages, PageInfoLabel,
                         ::testing::Values(std::pair {"en", "ar_sura_1 2:6"}, std::pair {"de", "ar_sura_1 2:6"},
                                           std::pair {"ar", "ar_sura_1 6:2"}, std::pair {"ur", "ar_sura_1 6:2"},
                                           std::pair {"fa", "ar_sura_1 6:2"}),
                         [](const auto &info) { return std::string(info.param.first); });

TEST(SuraAyahPageInfoTest, AddressesComeFromTheIds)
{
    const SuraAyahPageInfo info(604, 6222, 6236, QStringLiteral("preview"));
    EXPECT_EQ(info.start, SuraAyah(112, 1));
    EXPECT_EQ(info.end, SuraAyah(114, 6));
    EXPECT_EQ(info.suraAyaLTR(), QStringLiteral("112:1"));
    EXPECT_EQ(info.suraAyaRTL(), QStringLiteral("1:112"));
    EXPECT_EQ(info.text, QStringLiteral("preview"));
}

} // namespace
