#include "util/theme/AppColors.h"
#include "util/theme/HexToColor.h"

#include <QColor>
#include <QVariant>

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <memory>

namespace {
const char *const kRoles[] = {
    "generalText",
    "background",
    "appPrimary",
    "appPrimaryDark",
    "tabBarBG",
    "set1",
    "set2",
    "set3",
    "ayahEven",
    "ayahOdd",
    "cellOnHighlight",
    "searchHighlight",
    "bgDrawerAppInfo",
    "bgDrawerList",
    "textFieldBorder",
    "folderIntroIcon",
    "danger",
    "bgDanger",
    "deleteColor",
    "warningBackground",
    "warningText",
    "featuredAnnouncementBG",
    "cancelButton",
    "disabled",
};

// WCAG 2 relative luminance and contrast ratio.
double channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct SetCase {
    const char *label;
    AppTheme theme;
    QRgb pageBackground;
    QRgb progress;
};

void PrintTo(const SetCase &c, std::ostream *os)
{
    *os << c.label;
}

class ColourSet : public testing::TestWithParam<SetCase>
{
};

} // namespace

TEST_P(ColourSet, AnswersEveryRoleWithAnOpaqueColour)
{
    const auto set = std::make_unique<AppColors>(GetParam().theme);
    for (const char *role : kRoles) {
        const QVariant value = set->property(role);
        ASSERT_TRUE(value.isValid()) << role;
        const QColor colour = value.value<QColor>();
        EXPECT_TRUE(colour.isValid()) << role;
        EXPECT_EQ(colour.alpha(), 255) << role;
    }
}

TEST_P(ColourSet, GeneralTextIsReadableOnEveryTextBackground)
{
    const auto set = std::make_unique<AppColors>(GetParam().theme);
    for (const QColor &surface : {set->background(), set->ayahEven(), set->ayahOdd(), set->pageBackground()}) {
        EXPECT_GE(contrast(set->generalText(), surface), 4.5)
            << qPrintable(set->generalText().name()) << " on " << qPrintable(surface.name());
    }
}

TEST_P(ColourSet, PageBackgroundAndProgressFollowTheSet)
{
    const SetCase &c = GetParam();
    const auto set = std::make_unique<AppColors>(c.theme);
    EXPECT_EQ(set->pageBackground().rgba(), c.pageBackground);
    EXPECT_EQ(set->progressColor().rgba(), c.progress);
    EXPECT_EQ(set->property("pageBackground").value<QColor>().rgba(), c.pageBackground);
}

INSTANTIATE_TEST_SUITE_P(Sets, ColourSet,
                         testing::Values(SetCase {"green", AppTheme::green, 0xFFFFFFFF, 0xFF529054},
                                         SetCase {"blue", AppTheme::blue, 0xFFFFFFFF, 0xFF50A2D6},
                                         SetCase {"brown", AppTheme::brown, 0xFFFFF8E7, 0xFF795447},
                                         SetCase {"dark", AppTheme::dark, 0xFF0F0F0F, 0xFFFFFFFF},
                                         SetCase {"darkBlue", AppTheme::darkBlue, 0xFF162330, 0xFFFFFFFF}));

TEST(AppColors, SharedThemeValuesAreTheSameForEverySet)
{
    EXPECT_EQ(AppColors::textCursor().rgba(), 0xFF4692CEu);
    EXPECT_EQ(AppColors::textSelection().rgb(), 0xFF529054u);
    EXPECT_NEAR(AppColors::textSelection().alphaF(), 0.3, 0.01);
    const AppColors dark(AppTheme::dark);
    EXPECT_EQ(dark.property("textButtonBackground").value<QColor>().rgba(), 0xFFCBE8FEu);
    EXPECT_EQ(dark.property("canvas").value<QColor>().rgba(), 0xFFECF0F3u);
    EXPECT_TRUE(dark.isDark());
    EXPECT_FALSE(AppColors(AppTheme::brown).isDark());
}

struct HexCase {
    const char *text;
    bool valid;
    QRgb rgba;
};

void PrintTo(const HexCase &c, std::ostream *os)
{
    *os << "\"" << c.text << "\"";
}

class HexToColorCase : public testing::TestWithParam<HexCase>
{
};

TEST_P(HexToColorCase, ReadsHashAndSixHexDigitsAsAnOpaqueColour)
{
    const HexCase &c = GetParam();
    const QColor colour = hexToColor(QString::fromLatin1(c.text));
    EXPECT_EQ(colour.isValid(), c.valid);
    if (c.valid) {
        EXPECT_EQ(colour.rgba(), c.rgba);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, HexToColorCase,
                         testing::Values(HexCase {"#D6D6D6", true, 0xFFD6D6D6}, HexCase {"#757575", true, 0xFF757575},
                                         HexCase {"#00a49a", true, 0xFF00A49A}, HexCase {"D6D6D6", false, 0},
                                         HexCase {"#D6D6D", false, 0}, HexCase {"#D6D6D6FF", false, 0},
                                         HexCase {"#+6D6D6", false, 0}, HexCase {"#GGGGGG", false, 0}));
