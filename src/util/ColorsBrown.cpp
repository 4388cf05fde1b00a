/*
 * Fills the roles of the brown set and moves its page background to another role, because the
 * default one is not a paper colour here.
 */
#include "ColorsBrown.h"

namespace {
// Pages sit on cream (bgDrawerList), so set3, the drawer icon tint, is the primary
// brown rather than white.
constexpr AppColors::Roles kRoles = {
    .generalText = 0xFF484848,
    .background = 0xFFFFFCF5,
    .appPrimary = 0xFF795447,
    .appPrimaryDark = 0xFF5F443A,
    .tabBarBG = 0xFF8E695B,
    .set1 = 0xFF00A49A,
    .set2 = 0xFF8A5A44,
    .set3 = 0xFF795447,
    .ayahEven = 0xFFF8F0DE,
    .ayahOdd = 0xFFFFFCF5,
    .cellOnHighlight = 0xFFEEEADC,
    .searchHighlight = 0xFFCCC1B2,
    .bgDrawerAppInfo = 0xFFF7EDD4,
    .bgDrawerList = 0xFFFFF8E7,
    .textFieldBorder = 0xFFD6D6D6,
    .folderIntroIcon = 0xFF8F8F8F,
    .danger = 0xFFC5353B,
    .bgDanger = 0xFFF3E0E2,
    .deleteColor = 0xFFB8333C,
    .warningBackground = 0xFFF9F2E5,
    .warningText = 0xFF5B191E,
    .featuredAnnouncementBG = 0xFF5F443A,
    .cancelButton = 0xFF5C5C5C,
    .disabled = 0xFF9E9E9E,
};
} // namespace

ColorsBrown::ColorsBrown(QObject *parent)
    : AppColors(kRoles, parent)
{ }

// The inherited version returns set3(), which is 0xFF795447 in this table, so pages would be drawn
// in the primary brown. This gives the cream 0xFFFFF8E7, and changing bgDrawerList changes pages
// as well.
QColor ColorsBrown::pageBackground() const
{
    return bgDrawerList();
}
