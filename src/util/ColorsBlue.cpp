#include "ColorsBlue.h"

namespace {
// The drawer tints its icons with set3, which is white here, so its list sits on a
// mid blue close to the primary colour rather than on white.
constexpr AppColors::Roles kRoles = {
    .generalText = 0xFF484848,
    .background = 0xFFFFFFFF,
    .appPrimary = 0xFF50A2D6,
    .appPrimaryDark = 0xFF4685B8,
    .tabBarBG = 0xFF50A2D6,
    .set1 = 0xFFA35640,
    .set2 = 0xFF2F74A8,
    .set3 = 0xFFFFFFFF,
    .ayahEven = 0xFFF8FAFC,
    .ayahOdd = 0xFFFFFFFF,
    .cellOnHighlight = 0xFFEEEEEE,
    .searchHighlight = 0xFFCFE8F9,
    .bgDrawerAppInfo = 0xFFF4F4F4,
    .bgDrawerList = 0xFF4F9BCF,
    .textFieldBorder = 0xFFD6D6D6,
    .folderIntroIcon = 0xFF8F8F8F,
    .danger = 0xFFC5353B,
    .bgDanger = 0xFFF3E0E2,
    .deleteColor = 0xFFB8333C,
    .warningBackground = 0xFFF9F2E5,
    .warningText = 0xFF5B191E,
    .featuredAnnouncementBG = 0xFF3164C5,
    .cancelButton = 0xFF5C5C5C,
    .disabled = 0xFF9E9E9E,
};
} // namespace

ColorsBlue::ColorsBlue(QObject *parent)
    : AppColors(kRoles, parent)
{ }
