#pragma once

#include <QByteArray>
#include <QString>

// Decompresses a whole .xz stream held in memory (the corpus ships xz-compressed).
class XzDecoder
{
public:
    // Fails with a BuildError naming sourceName when the data is not a complete xz stream.
    [[nodiscard]] static QByteArray decode(const QByteArray &compressed, const QString &sourceName);
};
