#include "util/theme/AppColors.h"

#include <algorithm>
#include <cmath>

// Columns: green, blue, brown, dark, darkBlue.
//
// The drawer tints its icons with set3: white on the light themes, whose drawer lists
// therefore sit on a mid tone of the primary colour, and the primary brown on brown,
// whose pages sit on cream (bgDrawerList). The dark themes keep their surfaces within a
// few steps of black or night blue and lighten their accents so they read on them.
//
// Every text the views draw over a coloured surface reaches a contrast of 4.5:1 (the
// test of AppColors lists every pair): white on appPrimary, tabBarBG and set2 (app bars,
// the bottom bar, selected rows and filled buttons), accentText and secondaryText on the
// surfaces and on cellOnHighlight. So the green and blue primaries are a shade darker
// than their brand tones, and the dark themes fill with a deeper set2 than the
// accentText they write with.
const AppColors::Palette AppColors::kPalette = {
    .generalText = {0xFF1B1B1B, 0xFF484848, 0xFF484848, 0xFFD3D3D3, 0xFFF9F9F9},
    .background = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFCF5, 0xFF181818, 0xFF13202C},
    .appPrimary = {0xFF4A824C, 0xFF297CB1, 0xFF795447, 0xFF0F0F0F, 0xFF162330},
    .appPrimaryDark = {0xFF3B673D, 0xFF315D81, 0xFF5F443A, 0xFF3A3A3A, 0xFF757575},
    .tabBarBG = {0xFF4A824C, 0xFF297CB1, 0xFF8E695B, 0xFF1E1E1E, 0xFF0F1A24},
    .set1 = {0xFF845F52, 0xFFA35640, 0xFF007F78, 0xFF8AB4F8, 0xFF0092D2},
    .set2 = {0xFF3E7D41, 0xFF2F74A8, 0xFF8A5A44, 0xFF3379BD, 0xFF3278C0},
    .set3 = {0xFFFFFFFF, 0xFFFFFFFF, 0xFF795447, 0xFFFFFFFF, 0xFFFFFFFF},
    .accentText = {0xFF316334, 0xFF2D70A2, 0xFF8A5A44, 0xFF8FB9E1, 0xFF5392D2},
    .secondaryText = {0xFF585858, 0xFF6B6B6B, 0xFF696969, 0xFFB4B4B4, 0xFF8E8E8E},
    .ayahEven = {0xFFF5F5F5, 0xFFF8FAFC, 0xFFF8F0DE, 0xFF1C1C1C, 0xFF0A2231},
    .ayahOdd = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFCF5, 0xFF000000, 0xFF121F29},
    .cellOnHighlight = {0xFFC3D4C2, 0xFFEEEEEE, 0xFFEEEADC, 0xFF464646, 0xFF152939},
    .searchHighlight = {0xFFBACEBA, 0xFFCFE8F9, 0xFFCCC1B2, 0xFF2B4963, 0xFF234460},
    .bgDrawerAppInfo = {0xFFE8F1E8, 0xFFF4F4F4, 0xFFF7EDD4, 0xFF0A0F0A, 0xFF353C45},
    .bgDrawerList = {0xFF5E9E61, 0xFF4F9BCF, 0xFFFFF8E7, 0xFF141414, 0xFF1B2733},
    .textFieldBorder = {0xFFD6D6D6, 0xFFD6D6D6, 0xFFD6D6D6, 0xFF5C5C5C, 0xFFC1C1C1},
    .folderIntroIcon = {0xFF8F8F8F, 0xFF8F8F8F, 0xFF8F8F8F, 0xFFA0A0A0, 0xFF8F8F8F},
    .danger = {0xFFC5353B, 0xFFC5353B, 0xFFC5353B, 0xFFEF7A7F, 0xFFC5353B},
    .bgDanger = {0xFFF3E0E2, 0xFFF3E0E2, 0xFFF3E0E2, 0xFF4A1F22, 0xFFF3E0E2},
    .deleteColor = {0xFFB8333C, 0xFFB8333C, 0xFFB8333C, 0xFFE57373, 0xFFB8333C},
    .warningBackground = {0xFFF9F2E5, 0xFFF9F2E5, 0xFFF9F2E5, 0xFF3A3220, 0xFFF9F2E5},
    .warningText = {0xFF5B191E, 0xFF5B191E, 0xFF5B191E, 0xFFF2D9A0, 0xFF5B191E},
    .featuredAnnouncementBG = {0xFF437545, 0xFF3164C5, 0xFF5F443A, 0xFF2B4963, 0xFF3164C5},
    .cancelButton = {0xFF5C5C5C, 0xFF5C5C5C, 0xFF5C5C5C, 0xFFBDBDBD, 0xFF878787},
    .disabled = {0xFF9E9E9E, 0xFF9E9E9E, 0xFF9E9E9E, 0xFF757575, 0xFF7F7F7F},
    .pageBackground = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFF8E7, 0xFF0F0F0F, 0xFF162330},
    .progressColor = {0xFF4A824C, 0xFF297CB1, 0xFF795447, 0xFFFFFFFF, 0xFFFFFFFF},
};

AppColors::AppColors(AppTheme theme, QObject *parent)
    : QObject(parent)
    , m_theme(theme)
{ }

namespace {
QColor withOpacity(QRgb rgb, double opacity)
{
    QColor c = QColor::fromRgb(rgb);
    c.setAlphaF(static_cast<float>(opacity));
    return c;
}

// One sRGB channel, 0..1, made linear (WCAG 2).
double linearChannel(double value)
{
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}
} // namespace

QColor AppColors::textCursor()
{
    return QColor::fromRgba(0xFF4692CE);
}

QColor AppColors::textSelection()
{
    return withOpacity(0xFF529054, 0.3);
}

QColor AppColors::textButtonBackground()
{
    return QColor::fromRgba(0xFFCBE8FE);
}

QColor AppColors::textButtonPressed()
{
    return QColor::fromRgba(0xFFDAE4ED);
}

QColor AppColors::canvas()
{
    return QColor::fromRgba(0xFFECF0F3);
}

QColor AppColors::card()
{
    return QColor::fromRgba(0xFFFFFFFF);
}

QColor AppColors::highlight()
{
    return QColor::fromRgba(0xFFF5F5F5);
}

QColor AppColors::dialog()
{
    return QColor::fromRgba(0xFFFFFFFF);
}

QColor AppColors::navigationSelected()
{
    return QColor::fromRgba(0xFFFFFFFF);
}

QColor AppColors::navigationUnselected()
{
    return withOpacity(0xFFFFFFFF, 0.6);
}

QColor AppColors::scrim()
{
    return QColor::fromRgba(0x99000000);
}

QColor AppColors::hoverTint() const
{
    return withOpacity(kPalette.cellOnHighlight[static_cast<size_t>(m_theme)], kHoverTintOpacity);
}

QColor AppColors::headerBand() const
{
    return withOpacity(kPalette.cellOnHighlight[static_cast<size_t>(m_theme)], kHeaderBandOpacity);
}

double AppColors::relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF())
        + 0.0722 * linearChannel(rgb.blueF());
}

QColor AppColors::over(const QColor &top, const QColor &bottom)
{
    const QColor a = top.toRgb();
    const QColor b = bottom.toRgb();
    const double alpha = a.alphaF();
    const auto mix = [alpha](double upper, double lower) { return upper * alpha + lower * (1 - alpha); };
    return QColor::fromRgbF(static_cast<float>(mix(a.redF(), b.redF())),
                            static_cast<float>(mix(a.greenF(), b.greenF())),
                            static_cast<float>(mix(a.blueF(), b.blueF())));
}

double AppColors::contrastRatio(const QColor &foreground, const QColor &background)
{
    const double fore = relativeLuminance(over(foreground, background));
    const double back = relativeLuminance(background);
    return (std::max(fore, back) + 0.05) / (std::min(fore, back) + 0.05);
}
