#pragma once

#include <QString>

#include <optional>

// The colour themes; the numbers are what the preference "theme" keeps and what the
// settings drop-down passes.
enum class AppTheme { green = 0, blue = 1, brown = 2, dark = 3, darkBlue = 4 };

inline constexpr int kAppThemeCount = 5;

// Nothing for a number that names no theme, so callers decide the fallback.
[[nodiscard]] constexpr std::optional<AppTheme> appThemeFromIndex(qint64 index)
{
    if (index < 0 || index >= kAppThemeCount)
        return std::nullopt;
    return static_cast<AppTheme>(index);
}

[[nodiscard]] inline QString appThemeName(AppTheme theme)
{
    switch (theme) {
    case AppTheme::green:
        return QStringLiteral("green");
    case AppTheme::blue:
        return QStringLiteral("blue");
    case AppTheme::brown:
        return QStringLiteral("brown");
    case AppTheme::dark:
        return QStringLiteral("dark");
    case AppTheme::darkBlue:
        return QStringLiteral("darkBlue");
    }
    return QStringLiteral("green");
}
