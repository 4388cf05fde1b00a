#pragma once

#include <QString>

#include <optional>

// Unpacks a downloaded archive that holds one file (a timing database, a translation).
class ZipExtractor
{
public:
    // Writes the archive's single expected entry (expectedName, or the only regular file that
    // is not under "__MACOSX/" when empty) to outPath through a temporary name renamed into
    // place; refuses entries whose name is not one plain path segment, archives with several
    // candidate files, and content past maxBytes uncompressed (counted while writing, not
    // trusted from the header). Returns the error, or nullopt.
    static std::optional<QString> extractSingleEntry(const QString &zipPath, const QString &outPath, qint64 maxBytes,
                                                     const QString &expectedName = {});
};
