/*
 * Parses the digits by hand, in either case, and gives up at the first character that is not one.
 */
#include "util/theme/HexToColor.h"

QColor hexToColor(QStringView text)
{
    if (text.size() != 7 || text.front() != QLatin1Char('#'))
        return {};
    QRgb rgb = 0;
    for (const QChar c : text.mid(1)) {
        const int digit = c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0'
            : c >= QLatin1Char('a') && c <= QLatin1Char('f')             ? c.unicode() - 'a' + 10
            : c >= QLatin1Char('A') && c <= QLatin1Char('F')             ? c.unicode() - 'A' + 10
                                                                         : -1;
        if (digit < 0)
            return {};
        // Earlier digits move up four bits each time, so "#FF8000" ends as 0xFF8000 before alpha
        // is added.
        rgb = (rgb << 4) | static_cast<QRgb>(digit);
    }
    return QColor::fromRgba(0xFF000000u + rgb);
}
