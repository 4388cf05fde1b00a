#pragma once

#include <QString>

// Writes a zip archive holding one file, the way downloadable databases are packed.
class ZipWriter
{
public:
    // The entry gets a fixed time stamp so that the archive is the same on every build.
    static void writeSingleFile(const QString &zipPath, const QString &entryName, const QString &filePath);
};
