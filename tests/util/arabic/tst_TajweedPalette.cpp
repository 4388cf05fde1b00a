#include "util/arabic/ArabicUtils.h"
#include "util/arabic/TajweedPalette.h"
#include "util/theme/AppColors.h"

#include <QColor>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>

namespace {

const AppTheme kThemes[] = {AppTheme::green, AppTheme::blue, AppTheme::brown, AppTheme::dark, AppTheme::darkBlue};

struct Variant {
    const char *name;
    int palette;
    bool dark;
};

void PrintTo(const Variant &v, std::ostream *out)
{
    *out << v.name;
}

// The standard colours on light pages are the ones the rules always had, kept although
// ghunnah (3.6:1 on white), idgham with ghunnah (4.0:1), idgham without ghunnah (2.3:1)
// and qalqala (3.7:1) read below 4.5:1; every other variant is held to it.
const Variant kHeldVariants[] = {{"standard_dark", TajweedPalette::kStandard, true},
                                 {"high_contrast_light", TajweedPalette::kHighContrast, false},
                                 {"high_contrast_dark", TajweedPalette::kHighContrast, true}};
const Variant kHighContrast[] = {{"high_contrast_light", TajweedPalette::kHighContrast, false},
                                 {"high_contrast_dark", TajweedPalette::kHighContrast, true}};

// --- colour vision ---

struct Lab {
    double l;
    double a;
    double b;
};

double linear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1: the full dichromacies, applied to
// linear RGB.
constexpr Matrix kNormal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kProtanopia
    = {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia
    = {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

// CIE L*a*b* (D65) of the colour as seen with the vision given.
Lab seen(const QColor &colour, const Matrix &vision)
{
    const std::array<double, 3> rgb = {linear(colour.redF()), linear(colour.greenF()), linear(colour.blueF())};
    std::array<double, 3> v {};
    for (std::size_t i = 0; i < 3; ++i)
        v[i] = std::clamp(vision[i][0] * rgb[0] + vision[i][1] * rgb[1] + vision[i][2] * rgb[2], 0.0, 1.0);
    const double x = (0.4124564 * v[0] + 0.3575761 * v[1] + 0.1804375 * v[2]) / 0.95047;
    const double y = 0.2126729 * v[0] + 0.7151522 * v[1] + 0.0721750 * v[2];
    const double z = (0.0193339 * v[0] + 0.1191920 * v[1] + 0.9503041 * v[2]) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double hueOf(double b, double a)
{
    if (a == 0 && b == 0)
        return 0;
    const double h = std::atan2(b, a) * 180 / std::numbers::pi;
    return h < 0 ? h + 360 : h;
}

// CIEDE2000 colour difference (Sharma, Wu and Dalal 2005).
double deltaE2000(const Lab &p, const Lab &q)
{
    const double c7 = std::pow((std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a;
    const double a2 = (1 + g) * q.a;
    const double c1 = std::hypot(a1, p.b);
    const double c2 = std::hypot(a2, q.b);
    const double h1 = hueOf(p.b, a1);
    const double h2 = hueOf(q.b, a2);
    double dh = 0;
    double meanH = h1 + h2;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
        if (std::abs(h1 - h2) <= 180)
            meanH = (h1 + h2) / 2;
        else
            meanH = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double dL = q.l - p.l;
    const double dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));
    const double meanL = (p.l + q.l) / 2;
    const double meanC = (c1 + c2) / 2;
    const double t = 1 - 0.17 * std::cos(radians(meanH - 30)) + 0.24 * std::cos(radians(2 * meanH))
        + 0.32 * std::cos(radians(3 * meanH + 6)) - 0.20 * std::cos(radians(4 * meanH - 63));
    const double sl = 1 + 0.015 * (meanL - 50) * (meanL - 50) / std::sqrt(20 + (meanL - 50) * (meanL - 50));
    const double sc = 1 + 0.045 * meanC;
    const double sh = 1 + 0.015 * meanC * t;
    const double meanC7 = std::pow(meanC, 7);
    const double rt = -2 * std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7)))
        * std::sin(radians(60 * std::exp(-std::pow((meanH - 275) / 25, 2))));
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

} // namespace

TEST(TajweedPalette, EveryVariantIsTheSixRulesWithOnlyTheirColoursChanged)
{
    const QList<TajweedRule> &original = ArabicUtils::tajweedRules();
    for (const int palette : {TajweedPalette::kStandard, TajweedPalette::kHighContrast}) {
        for (const bool dark : {false, true}) {
            const QList<TajweedRule> &rules = TajweedPalette::rules(palette, dark);
            EXPECT_EQ(&TajweedPalette::rules(palette, dark), &rules) << "built once";
            ASSERT_EQ(rules.size(), original.size());
            for (qsizetype i = 0; i < rules.size(); ++i) {
                EXPECT_EQ(rules[i].name, original[i].name);
                EXPECT_EQ(rules[i].pattern, original[i].pattern);
                EXPECT_EQ(rules[i].pieceMatcher.pattern(), original[i].pieceMatcher.pattern());
                EXPECT_EQ(TajweedPalette::colour(palette, dark, i), rules[i].colour);
                if (palette == TajweedPalette::kStandard && !dark) {
                    EXPECT_EQ(rules[i].colour, original[i].colour) << "the standard colours stay on light pages";
                }
            }
        }
    }
    EXPECT_FALSE(TajweedPalette::colour(TajweedPalette::kStandard, false, 6).isValid());
    EXPECT_EQ(&TajweedPalette::rules(7, true), &TajweedPalette::rules(TajweedPalette::kStandard, true))
        << "a number that names no palette draws as the standard one";
}

class TajweedContrast : public testing::TestWithParam<Variant>
{
};

// Every colour reads 4.5:1 (WCAG's minimum for text) on whatever the words are drawn on
// in each theme of its darkness: the page, the two verse cards and the sheets; and at
// least 3:1 on the verse being recited, whose background is lighter in the dark themes.
TEST_P(TajweedContrast, ReadsOnEveryPageOfItsThemes)
{
    const Variant &v = GetParam();
    for (const AppTheme theme : kThemes) {
        const AppColors colours(theme);
        if (colours.isDark() != v.dark)
            continue;
        const std::pair<QColor, double> surfaces[] = {{colours.pageBackground(), 4.5},
                                                      {colours.ayahEven(), 4.5},
                                                      {colours.ayahOdd(), 4.5},
                                                      {colours.background(), 4.5},
                                                      {colours.cellOnHighlight(), 3.0}};
        for (const auto &[surface, minimum] : surfaces) {
            for (qsizetype i = 0; i < 6; ++i) {
                const QColor colour = TajweedPalette::colour(v.palette, v.dark, i);
                EXPECT_GE(AppColors::contrastRatio(colour, surface), minimum)
                    << qPrintable(ArabicUtils::tajweedRules()[i].name) << " " << qPrintable(colour.name()) << " on "
                    << qPrintable(colours.name()) << " " << qPrintable(surface.name());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, TajweedContrast, testing::ValuesIn(kHeldVariants),
                         [](const auto &info) { return std::string(info.param.name); });

// The difference measure itself, on reference pairs of its authors' test data.
TEST(TajweedPalette, ColourDifferenceFollowsTheReferenceData)
{
    struct Pair {
        Lab p;
        Lab q;
        double delta;
    };
    const Pair pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const Pair &pair : pairs) {
        EXPECT_NEAR(deltaE2000(pair.p, pair.q), pair.delta, 1e-4);
        EXPECT_NEAR(deltaE2000(pair.q, pair.p), pair.delta, 1e-4);
    }
}

class TajweedColourVision : public testing::TestWithParam<Variant>
{
};

// The high-contrast colours stay apart from each other and from the plain text of each
// theme of their darkness for normal vision and as protanopia and deuteranopia see them.
// A CIEDE2000 difference of about 1 is just noticeable between two large patches side by
// side; these colours are told apart on strokes of a few pixels and in words apart,
// where the difference needed grows several times over (Stone, Szafir and Setlur 2014),
// so each pair is held to 10. The palettes reach 12.2 (light) and 15.1 (dark).
TEST_P(TajweedColourVision, KeepsEveryColourApartForProtanopiaAndDeuteranopia)
{
    const Variant &v = GetParam();
    QList<std::pair<QString, QColor>> colours;
    for (qsizetype i = 0; i < 6; ++i)
        colours.append({ArabicUtils::tajweedRules()[i].name, TajweedPalette::colour(v.palette, v.dark, i)});
    QList<std::pair<QString, QColor>> texts;
    for (const AppTheme theme : kThemes) {
        const AppColors set(theme);
        if (set.isDark() == v.dark)
            texts.append({set.name() + QStringLiteral(" text"), set.generalText()});
    }
    const std::pair<const char *, Matrix> visions[]
        = {{"normal vision", kNormal}, {"protanopia", kProtanopia}, {"deuteranopia", kDeuteranopia}};
    for (const auto &[vision, matrix] : visions) {
        for (qsizetype i = 0; i < colours.size(); ++i) {
            QList<std::pair<QString, QColor>> others = colours.mid(i + 1);
            others.append(texts);
            for (const auto &[name, other] : std::as_const(others)) {
                EXPECT_GE(deltaE2000(seen(colours[i].second, matrix), seen(other, matrix)), 10.0)
                    << vision << ": " << qPrintable(colours[i].first) << " " << qPrintable(colours[i].second.name())
                    << " and " << qPrintable(name) << " " << qPrintable(other.name());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, TajweedColourVision, testing::ValuesIn(kHighContrast),
                         [](const auto &info) { return std::string(info.param.name); });
