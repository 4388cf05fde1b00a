#pragma once

#include <QString>

// The system clipboard, text only.
class Clipboard
{
public:
    // False when there is no clipboard to reach (no GUI application).
    static bool setText(const QString &text);
    [[nodiscard]] static QString text();
};
