#include "util/theme/AppColors.h"
#include "util/theme/HexToColor.h"

#include <QColor>
#include <QVariant>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>
#include <tuple>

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
    "accentText",
    "secondaryText",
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

double contrast(const QColor &a, const QColor &b)
{
    return AppColors::contrastRatio(a, b);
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
                         testing::Values(SetCase {"green", AppTheme::green, 0xFFFFFFFF, 0xFF4A824C},
                                         SetCase {"blue", AppTheme::blue, 0xFFFFFFFF, 0xFF297CB1},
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
    // The dim behind modals darkens in every theme, the dark ones included.
    EXPECT_EQ(dark.property("scrim").value<QColor>().rgb(), QColor(Qt::black).rgb());
    EXPECT_NEAR(AppColors::scrim().alphaF(), 0.6, 0.01);
}

namespace {

struct RatioCase {
    const char *name;
    QRgb foreground;
    QRgb background;
    double ratio;
};

void PrintTo(const RatioCase &c, std::ostream *os)
{
    *os << c.name;
}

class ContrastRatio : public testing::TestWithParam<RatioCase>
{
};

// Reference values of WCAG 2; a translucent foreground counts as what it shows over the
// background.
TEST_P(ContrastRatio, FollowsWcag)
{
    const RatioCase &c = GetParam();
    const QColor foreground = QColor::fromRgba(c.foreground);
    const QColor background = QColor::fromRgba(c.background);
    EXPECT_NEAR(AppColors::contrastRatio(foreground, background), c.ratio, 0.01);
    if (foreground.alpha() == 255) {
        EXPECT_NEAR(AppColors::contrastRatio(background, foreground), c.ratio, 0.01) << "either way round";
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, ContrastRatio,
                         testing::Values(RatioCase {"black_on_white", 0xFF000000, 0xFFFFFFFF, 21.0},
                                         RatioCase {"same_colour", 0xFF529054, 0xFF529054, 1.0},
                                         RatioCase {"grey_767676_on_white", 0xFF767676, 0xFFFFFFFF, 4.54},
                                         RatioCase {"pure_green_on_black", 0xFF00FF00, 0xFF000000, 15.3},
                                         RatioCase {"half_black_on_white", 0x80000000, 0xFFFFFFFF, 4.0},
                                         RatioCase {"transparent_on_white", 0x00000000, 0xFFFFFFFF, 1.0}),
                         [](const auto &info) { return std::string(info.param.name); });

// Every pair of text (or icon) and surface the views draw, as the views draw it: a role,
// white, or a translucent tint laid over a role.
using Paint = QColor (*)(const AppColors &);

QColor white(const AppColors &)
{
    return Qt::white;
}

template<QColor (AppColors::*Role)() const> QColor role(const AppColors &colours)
{
    return (colours.*Role)();
}

template<QColor (AppColors::*Tint)() const, QColor (AppColors::*Surface)() const>
QColor tinted(const AppColors &colours)
{
    return AppColors::over((colours.*Tint)(), (colours.*Surface)());
}

// WCAG's minimum for text, and for icons and other graphics that carry meaning.
constexpr double kText = 4.5;
constexpr double kGraphic = 3.0;

struct Pair {
    const char *name;
    Paint foreground;
    Paint surface;
    double minimum;
};

// General text on the plain surfaces is GeneralTextIsReadableOnEveryTextBackground above.
// Disabled text is left out, as WCAG leaves it out.
const Pair kPairs[] = {
    // The app bar of narrow windows, the auto-scroll bar, a sheet's action button.
    {"white_on_primary", white, role<&AppColors::appPrimary>, kText},
    // The app bar of wide windows: a band over the page.
    {"header_text_on_band", role<&AppColors::generalText>, tinted<&AppColors::headerBand, &AppColors::pageBackground>,
     kText},
    {"bottom_bar_label", white, role<&AppColors::tabBarBG>, kText},
    // Selected rows of the side list, the chosen script, filled buttons (retry, go),
    // the auto-scroll button.
    {"white_on_selection", white, role<&AppColors::set2>, kText},
    {"current_rail_icon", white, role<&AppColors::appPrimaryDark>, kGraphic},
    // The verse list's scrollbar thumb over the cards, the error icon on the page.
    {"thumb_on_even_verse", role<&AppColors::set2>, role<&AppColors::ayahEven>, kGraphic},
    {"thumb_on_odd_verse", role<&AppColors::set2>, role<&AppColors::ayahOdd>, kGraphic},
    {"error_icon", role<&AppColors::set2>, role<&AppColors::pageBackground>, kGraphic},
    // Spinners and progress bars.
    {"progress", role<&AppColors::progressColor>, role<&AppColors::pageBackground>, kGraphic},
    // Sura names of the home grid, at rest, pressed and hovered.
    {"sura_name", role<&AppColors::accentText>, role<&AppColors::background>, kText},
    {"sura_name_pressed", role<&AppColors::accentText>, role<&AppColors::cellOnHighlight>, kText},
    {"sura_name_hovered", role<&AppColors::accentText>, tinted<&AppColors::hoverTint, &AppColors::background>, kText},
    // A tile's meaning line and the translation titles of the verse cards (the recited
    // verse is drawn on cellOnHighlight).
    {"secondary_on_tile", role<&AppColors::secondaryText>, role<&AppColors::background>, kText},
    {"secondary_pressed_or_recited", role<&AppColors::secondaryText>, role<&AppColors::cellOnHighlight>, kText},
    {"secondary_hovered", role<&AppColors::secondaryText>, tinted<&AppColors::hoverTint, &AppColors::background>,
     kText},
    {"secondary_on_even_verse", role<&AppColors::secondaryText>, role<&AppColors::ayahEven>, kText},
    {"secondary_on_odd_verse", role<&AppColors::secondaryText>, role<&AppColors::ayahOdd>, kText},
    // Pressed tiles and chips, the segment switch's track, the recited verse.
    {"text_on_highlight", role<&AppColors::generalText>, role<&AppColors::cellOnHighlight>, kText},
    {"text_hovered", role<&AppColors::generalText>, tinted<&AppColors::hoverTint, &AppColors::background>, kText},
    {"search_match", role<&AppColors::generalText>, role<&AppColors::searchHighlight>, kText},
    // The content banner and the reading problems bar, with their buttons.
    {"warning", role<&AppColors::warningText>, role<&AppColors::warningBackground>, kText},
    {"section_title_on_page", role<&AppColors::set1>, role<&AppColors::pageBackground>, kText},
    {"section_title_on_sheet", role<&AppColors::set1>, role<&AppColors::background>, kText},
    {"sheet_cancel", role<&AppColors::cancelButton>, role<&AppColors::background>, kText},
};

void PrintTo(const Pair &pair, std::ostream *os)
{
    *os << pair.name;
}

const AppTheme kThemes[] = {AppTheme::green, AppTheme::blue, AppTheme::brown, AppTheme::dark, AppTheme::darkBlue};

class Readable : public testing::TestWithParam<std::tuple<AppTheme, Pair>>
{
};

} // namespace

TEST_P(Readable, ReachesTheMinimumContrast)
{
    const auto &[theme, pair] = GetParam();
    const AppColors colours(theme);
    const QColor foreground = pair.foreground(colours);
    const QColor surface = pair.surface(colours);
    EXPECT_GE(AppColors::contrastRatio(foreground, surface), pair.minimum)
        << qPrintable(foreground.name(QColor::HexArgb)) << " on " << qPrintable(surface.name());
}

INSTANTIATE_TEST_SUITE_P(Themes, Readable, testing::Combine(testing::ValuesIn(kThemes), testing::ValuesIn(kPairs)),
                         [](const auto &info) {
                             return appThemeName(std::get<0>(info.param)).toStdString() + "_"
                                 + std::get<1>(info.param).name;
                         });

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
