#pragma once

#include <QByteArray>
#include <QStringList>

// A digest of the files a run depends on. The build runs the generator again whenever
// the asset builder has rewritten the word data, which it does on any change of its own;
// when the bytes are the same as last time the half minute of encoding is skipped.
class InputFingerprint
{
public:
    // Hex SHA-256 over each file's name and bytes; empty if one cannot be read.
    [[nodiscard]] static QByteArray of(const QStringList &files);
};
