/*
 * Reports itself as dark and overrides both derived colours, since the defaults assume a white
 * set3 behind a coloured primary.
 */
#pragma once

#include "AppColors.h"

// Near-black with light grey text.
class ColorsDark final : public AppColors
{
    Q_OBJECT

public:
    explicit ColorsDark(QObject *parent = nullptr);

    [[nodiscard]] AppTheme theme() const override { return AppTheme::dark; }
    [[nodiscard]] bool isDark() const override { return true; }
    [[nodiscard]] QColor pageBackground() const override;
    [[nodiscard]] QColor progressColor() const override;
};
