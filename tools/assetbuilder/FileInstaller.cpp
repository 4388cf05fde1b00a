/*
 * Reads and writes whole files in memory and reports the failures it detects as BuildError.
 * write() goes through QSaveFile, copy() is a read followed by that write, and replace() serves
 * files already built under a temporary name, such as the databases.
 */
#include "FileInstaller.h"

#include "BuildError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

void FileInstaller::write(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw BuildError(path, {}, QStringLiteral("cannot create the directory"));
    QSaveFile file(path);
    // The order matters: commit() runs only after a complete write, and a QSaveFile destroyed
    // without a commit leaves the old file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw BuildError(path, {}, QStringLiteral("cannot write: %1").arg(file.errorString()));
}

void FileInstaller::copy(const QString &sourcePath, const QString &path)
{
    write(path, read(sourcePath, sourcePath));
}

void FileInstaller::replace(const QString &tempPath, const QString &path)
{
    // QFile::rename refuses to overwrite; std::filesystem::rename replaces atomically.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(tempPath.toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), error);
    // A failed move discards the temporary file, so no leftover stays beside path.
    if (error) {
        QFile::remove(tempPath);
        throw BuildError(path, {},
                         QStringLiteral("cannot move the finished file into place: %1")
                             .arg(QString::fromStdString(error.message())));
    }
}

QByteArray FileInstaller::read(const QString &path, const QString &sourceName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw BuildError(sourceName, {}, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}
