#include "RootPath.h"

#include <QDir>
#include <QFileInfo>

RootPath::RootPath(const QString &root)
    : m_canonicalRoot(QFileInfo(root).isDir() ? QFileInfo(root).canonicalFilePath() : QString())
{ }

std::optional<QString> RootPath::resolve(const QByteArray &encodedPath) const
{
    if (!isValid())
        return std::nullopt;
    // Decoded first, so that an encoded dot, slash or NUL meets the same checks as a plain one.
    const QByteArray decoded = QByteArray::fromPercentEncoding(encodedPath);
    if (!decoded.startsWith('/') || decoded.contains('\0') || decoded.contains('\\'))
        return std::nullopt;
    const QString relative = QString::fromUtf8(decoded.mid(1));
    if (relative.isEmpty())
        return std::nullopt;
    const QStringList segments = relative.split(QLatin1Char('/'));
    for (const QString &segment : segments) {
        // An empty segment would make "//etc" absolute; a drive letter would on Windows.
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String("..")
            || segment.contains(QLatin1Char(':')))
            return std::nullopt;
    }
    // The canonical path follows symlinks, so a link that leads out of the root is caught here.
    const QFileInfo info(m_canonicalRoot + QLatin1Char('/') + relative);
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !canonical.startsWith(m_canonicalRoot + QLatin1Char('/')))
        return std::nullopt;
    if (!QFileInfo(canonical).isFile())
        return std::nullopt;
    return canonical;
}
