#pragma once

#include <QByteArray>
#include <QString>

// Puts output files in place so that a reader never sees a partial file: each is
// written beside its final name and renamed over it.
class FileInstaller
{
public:
    static void write(const QString &path, const QByteArray &bytes);
    static void copy(const QString &sourcePath, const QString &path);
    // Renames a finished temporary file over path (replacing an older file).
    static void replace(const QString &tempPath, const QString &path);
    [[nodiscard]] static QByteArray read(const QString &path, const QString &sourceName);
};
