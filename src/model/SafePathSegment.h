#pragma once

#include <QString>

// Names that catalogues from the network (or a file a reader hands in) put into file
// paths must be one plain segment: never ".", "..", a separator or a drive, never a
// control character, and nothing that Windows would read as another name.
namespace SafePathSegment {

[[nodiscard]] inline bool isSafe(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.size() > 128)
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c.category() == QChar::Other_Control)
            return false;
    }
    // Windows ignores trailing dots and blanks, so "x." would name another file there.
    return !name.endsWith(QLatin1Char('.')) && !name.endsWith(QLatin1Char(' '));
}

} // namespace SafePathSegment
