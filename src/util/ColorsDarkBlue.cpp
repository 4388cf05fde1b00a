/*
 * Fills the roles of the night blue set and, like ColorsDark, draws pages in the primary colour
 * and progress in set3.
 */
#include "ColorsDarkBlue.h"

namespace {
// The danger, delete, warning and cancel values equal those of the light sets, unlike ColorsDark,
// which has its own for a dark ground.
constexpr AppColors::Roles kRoles = {
    .generalText = 0xFFF9F9F9,
    .background = 0xFF13202C,
    .appPrimary = 0xFF162330,
    .appPrimaryDark = 0xFF757575,
    .tabBarBG = 0xFF0F1A24,
    .set1 = 0xFF0090CF,
    .set2 = 0xFF5392D2,
    .set3 = 0xFFFFFFFF,
    .ayahEven = 0xFF0A2231,
    .ayahOdd = 0xFF121F29,
    .cellOnHighlight = 0xFF152939,
    .searchHighlight = 0xFF234460,
    .bgDrawerAppInfo = 0xFF353C45,
    .bgDrawerList = 0xFF1B2733,
    .textFieldBorder = 0xFFC1C1C1,
    .folderIntroIcon = 0xFF8F8F8F,
    .danger = 0xFFC5353B,
    .bgDanger = 0xFFF3E0E2,
    .deleteColor = 0xFFB8333C,
    .warningBackground = 0xFFF9F2E5,
    .warningText = 0xFF5B191E,
    .featuredAnnouncementBG = 0xFF3164C5,
    .cancelButton = 0xFF5C5C5C,
    .disabled = 0xFF7F7F7F,
};
} // namespace

ColorsDarkBlue::ColorsDarkBlue(QObject *parent)
    : AppColors(kRoles, parent)
{ }

// Gives 0xFF162330; the inherited set3() is white here, nearly the same as the 0xFFF9F9F9 text.
QColor ColorsDarkBlue::pageBackground() const
{
    return appPrimary();
}

QColor ColorsDarkBlue::progressColor() const
{
    return set3();
}
