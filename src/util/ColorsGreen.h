#pragma once

#include "AppColors.h"

// The default theme: green on white.
class ColorsGreen final : public AppColors
{
    Q_OBJECT

public:
    explicit ColorsGreen(QObject *parent = nullptr);

    [[nodiscard]] AppTheme theme() const override { return AppTheme::green; }
};
