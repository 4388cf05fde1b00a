#include "ColorsGreen.h"

namespace {
// The drawer tints its icons with set3, which is white here, so its list sits on a
// mid green that carries both white icons and the dark general text.
constexpr AppColors::Roles kRoles = {
    .generalText = 0xFF1B1B1B,
    .background = 0xFFFFFFFF,
    .appPrimary = 0xFF529054,
    .appPrimaryDark = 0xFF437545,
    .tabBarBG = 0xFF529054,
    .set1 = 0xFF845F52,
    .set2 = 0xFF3E7D41,
    .set3 = 0xFFFFFFFF,
    .ayahEven = 0xFFF5F5F5,
    .ayahOdd = 0xFFFFFFFF,
    .cellOnHighlight = 0xFFC3D4C2,
    .searchHighlight = 0xFFBACEBA,
    .bgDrawerAppInfo = 0xFFE8F1E8,
    .bgDrawerList = 0xFF5E9E61,
    .textFieldBorder = 0xFFD6D6D6,
    .folderIntroIcon = 0xFF8F8F8F,
    .danger = 0xFFC5353B,
    .bgDanger = 0xFFF3E0E2,
    .deleteColor = 0xFFB8333C,
    .warningBackground = 0xFFF9F2E5,
    .warningText = 0xFF5B191E,
    .featuredAnnouncementBG = 0xFF437545,
    .cancelButton = 0xFF5C5C5C,
    .disabled = 0xFF9E9E9E,
};
} // namespace

ColorsGreen::ColorsGreen(QObject *parent)
    : AppColors(kRoles, parent)
{ }
