/*
 * Fills the roles of the near-black set and swaps the two derived colours: pages take the primary
 * colour and progress takes set3, the reverse of the defaults.
 */
#include "ColorsDark.h"

namespace {
// Surfaces stay within a few steps of black; accents are lightened so that they read
// on them.
constexpr AppColors::Roles kRoles = {
    .generalText = 0xFFD3D3D3,
    .background = 0xFF181818,
    .appPrimary = 0xFF0F0F0F,
    .appPrimaryDark = 0xFF3A3A3A,
    .tabBarBG = 0xFF1E1E1E,
    .set1 = 0xFF8AB4F8,
    .set2 = 0xFF5493D1,
    .set3 = 0xFFFFFFFF,
    .ayahEven = 0xFF1C1C1C,
    .ayahOdd = 0xFF000000,
    .cellOnHighlight = 0xFF545454,
    .searchHighlight = 0xFF2B4963,
    .bgDrawerAppInfo = 0xFF0A0F0A,
    .bgDrawerList = 0xFF141414,
    .textFieldBorder = 0xFF5C5C5C,
    .folderIntroIcon = 0xFFA0A0A0,
    .danger = 0xFFEF7A7F,
    .bgDanger = 0xFF4A1F22,
    .deleteColor = 0xFFE57373,
    .warningBackground = 0xFF3A3220,
    .warningText = 0xFFF2D9A0,
    .featuredAnnouncementBG = 0xFF2B4963,
    .cancelButton = 0xFFBDBDBD,
    .disabled = 0xFF757575,
};
} // namespace

ColorsDark::ColorsDark(QObject *parent)
    : AppColors(kRoles, parent)
{ }

// The default, set3(), is white in this table and would put light grey text on a white page; this
// gives 0xFF0F0F0F.
QColor ColorsDark::pageBackground() const
{
    return appPrimary();
}

// Must differ from pageBackground(), which already uses appPrimary(); white shows up against it.
QColor ColorsDark::progressColor() const
{
    return set3();
}
