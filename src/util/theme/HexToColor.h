#pragma once

#include <QColor>
#include <QStringView>

// A fixed opaque colour from "#" and six hexadecimal digits, for the few colours that
// do not follow the theme. Any other text gives an invalid colour rather than a guess.
[[nodiscard]] QColor hexToColor(QStringView text);
