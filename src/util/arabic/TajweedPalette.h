#pragma once

#include "util/arabic/TajweedRule.h"

#include <QColor>
#include <QList>

// The colours the six tajweed rules are drawn in. Two palettes, each with a variant for
// the pages of the light themes and one for those of the dark themes (AppColors::isDark):
//
// - Standard: on light pages the colours the rules always had (ArabicUtils::tajweedRules(),
//   kept as they are although four of them read below 4.5:1 on white); on dark pages the
//   same hues made lighter until each reads at least 4.5:1.
// - High contrast: hues of the Okabe-Ito set, placed so that every pair, and each against
//   the plain text, stays apart under protanopia and deuteranopia too; 4.5:1 on every page.
//
// The numbers are those the preference keeps (UserDataProvider::kPaletteStandard, ...).
class TajweedPalette
{
public:
    TajweedPalette() = delete;

    static constexpr int kStandard = 0;
    static constexpr int kHighContrast = 1;

    // A number that names no palette draws as the standard one.
    [[nodiscard]] static int normalized(int palette);
    // The rules of ArabicUtils::tajweedRules(), in its order, with the colours of this
    // variant. Each variant is built once and lives for the process, so a caller may
    // keep the reference; the copies share the compiled expressions.
    [[nodiscard]] static const QList<TajweedRule> &rules(int palette, bool dark);
    // The colour of the rule at index (in the order of the rules); invalid outside it.
    [[nodiscard]] static QColor colour(int palette, bool dark, qsizetype index);
};
