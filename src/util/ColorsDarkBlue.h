/*
 * The second set that answers true to isDark(); it overrides the same methods as ColorsDark but
 * brings its own table.
 */
#pragma once

#include "AppColors.h"

// Night blue with white text.
class ColorsDarkBlue final : public AppColors
{
    Q_OBJECT

public:
    explicit ColorsDarkBlue(QObject *parent = nullptr);

    [[nodiscard]] AppTheme theme() const override { return AppTheme::darkBlue; }
    [[nodiscard]] bool isDark() const override { return true; }
    [[nodiscard]] QColor pageBackground() const override;
    [[nodiscard]] QColor progressColor() const override;
};
