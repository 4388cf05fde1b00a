/*
 * Names the blue theme and keeps the default page, progress and light-mode answers.
 */
#pragma once

#include "AppColors.h"

// Sky blue on white.
class ColorsBlue final : public AppColors
{
    Q_OBJECT

public:
    explicit ColorsBlue(QObject *parent = nullptr);

    [[nodiscard]] AppTheme theme() const override { return AppTheme::blue; }
};
