#pragma once

#include <QString>

// Writes a zip archive holding one file, the way the app downloads timing databases. The
// entry has a fixed time so the archive is byte-for-byte the same on every build.
class SingleEntryZip
{
public:
    static void write(const QString &zipPath, const QString &entryName, const QString &filePath);
};
