#include "util/arabic/TajweedPalette.h"

#include "util/arabic/ArabicUtils.h"

#include <array>

namespace {

// Columns: ghunnah, idghamWithGhunnah, idghamWithoutGhunnah, ikhfa, iqlab, qalqala.
using Colours = std::array<QRgb, 6>;

// The standard hues, lighter: every colour reads at least 5.2:1 on the pages, verse cards
// and sheets of dark and darkBlue (the night blue of darkBlue's pages is the weakest) and
// 3.1:1 on the grey of the verse being recited. The grey goes a little darker instead,
// since the text itself is a light grey there; ikhfa's red leans to rose and ghunnah's
// orange to amber, so the two stay apart once lightened.
constexpr Colours kStandardDark = {0xFFE68A2E, 0xFFD070E0, 0xFF999999, 0xFFFF5C5C, 0xFF5E93F5, 0xFF44AA22};

// Okabe-Ito's orange, reddish purple, vermillion, blue and bluish green, with a neutral
// grey for the merged letter as in the standard palette, darkened until each reads at
// least 4.6:1 on the palest page or card (brown's even verses) and 3.3:1 on the verse
// being recited. Protanopia and deuteranopia see these hues along one yellow-blue line,
// so they differ in lightness as well: vermillion is the darkest, the grey and the green
// the lightest.
constexpr Colours kHighContrastLight = {0xFF8F5000, 0xFF833577, 0xFF6C6C6C, 0xFF753020, 0xFF0055EE, 0xFF40784A};

// The same hues as light tints for the dark pages (the set's sky blue for iqlab), each at
// least 5.3:1 on the pages, cards and sheets and 3.1:1 on the grey of the verse being
// recited.
constexpr Colours kHighContrastDark = {0xFFF8B00F, 0xFFD865F5, 0xFF989898, 0xFFD2825F, 0xFFB0CFFC, 0xFFA4FCB4};

QList<TajweedRule> withColours(const Colours &colours)
{
    QList<TajweedRule> rules = ArabicUtils::tajweedRules();
    Q_ASSERT(rules.size() == qsizetype(colours.size()));
    for (qsizetype i = 0; i < rules.size(); ++i)
        rules[i].colour = QColor::fromRgba(colours[std::size_t(i)]);
    return rules;
}

} // namespace

int TajweedPalette::normalized(int palette)
{
    return palette == kHighContrast ? kHighContrast : kStandard;
}

const QList<TajweedRule> &TajweedPalette::rules(int palette, bool dark)
{
    // Indexed by palette * 2 + dark.
    static const std::array<QList<TajweedRule>, 4> variants = {
        ArabicUtils::tajweedRules(),
        withColours(kStandardDark),
        withColours(kHighContrastLight),
        withColours(kHighContrastDark),
    };
    return variants[std::size_t(normalized(palette) * 2 + (dark ? 1 : 0))];
}

QColor TajweedPalette::colour(int palette, bool dark, qsizetype index)
{
    const QList<TajweedRule> &list = rules(palette, dark);
    return index >= 0 && index < list.size() ? list.at(index).colour : QColor();
}
