/*
 * Supplies the theme colours that stay the same in every colour set, as fixed values that read
 * nothing from m_roles.
 */
#include "AppColors.h"

namespace {
QColor withOpacity(QRgb rgb, double opacity)
{
    QColor c = QColor::fromRgb(rgb);
    c.setAlphaF(static_cast<float>(opacity));
    return c;
}
} // namespace

QColor AppColors::textCursor()
{
    return QColor::fromRgba(0xFF4692CE);
}

// The same green as the primary of ColorsGreen, but it does not follow the active set.
QColor AppColors::textSelection()
{
    return withOpacity(0xFF529054, 0.3);
}

QColor AppColors::textButtonBackground()
{
    return QColor::fromRgba(0xFFCBE8FE);
}

QColor AppColors::textButtonPressed()
{
    return QColor::fromRgba(0xFFDAE4ED);
}

QColor AppColors::canvas()
{
    return QColor::fromRgba(0xFFECF0F3);
}

QColor AppColors::card()
{
    return QColor::fromRgba(0xFFFFFFFF);
}

QColor AppColors::highlight()
{
    return QColor::fromRgba(0xFFF5F5F5);
}

QColor AppColors::dialog()
{
    return QColor::fromRgba(0xFFFFFFFF);
}

QColor AppColors::navigationSelected()
{
    return QColor::fromRgba(0xFFFFFFFF);
}

QColor AppColors::navigationUnselected()
{
    return withOpacity(0xFFFFFFFF, 0.6);
}
