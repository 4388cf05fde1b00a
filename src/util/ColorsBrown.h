/*
 * A light set that overrides only the page background; progress stays in the primary brown.
 */
#pragma once

#include "AppColors.h"

// Brown on cream paper.
class ColorsBrown final : public AppColors
{
    Q_OBJECT

public:
    explicit ColorsBrown(QObject *parent = nullptr);

    [[nodiscard]] AppTheme theme() const override { return AppTheme::brown; }
    [[nodiscard]] QColor pageBackground() const override;
};
