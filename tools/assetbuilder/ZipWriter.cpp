/*
 * Packs one file into a deflated archive under a temporary name and hands it to FileInstaller once
 * it is complete. Failures between opening and closing the archive go through one lambda that
 * discards it, removes the temporary file and throws.
 */
#include "ZipWriter.h"

#include "BuildError.h"
#include "FileInstaller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace {
constexpr time_t kEntryTime = 1767225600; // 2026-01-01T00:00:00Z
// libzip's default is the slowest level; 6 costs a quarter of the time for 5 % more bytes.
constexpr zip_uint32_t kDeflateLevel = 6;
} // namespace

void ZipWriter::writeSingleFile(const QString &zipPath, const QString &entryName, const QString &filePath)
{
    const QString tempPath = zipPath + QStringLiteral(".part");
    QDir().mkpath(QFileInfo(zipPath).absolutePath());
    QFile::remove(tempPath);

    int error = 0;
    zip_t *archive = zip_open(tempPath.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw BuildError(zipPath, {}, QStringLiteral("cannot create the archive (libzip error %1)").arg(error));
    auto fail = [&](const QString &what) {
        // Read first, because zip_discard() frees the archive that owns the message.
        const QString detail = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        QFile::remove(tempPath);
        throw BuildError(zipPath, {}, QStringLiteral("%1: %2").arg(what, detail));
    };
    zip_source_t *source = zip_source_file(archive, filePath.toUtf8().constData(), 0, -1);
    if (!source)
        fail(QStringLiteral("cannot read %1").arg(filePath));
    const zip_int64_t index = zip_file_add(archive, entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    // libzip takes over the source only when the add succeeds, so on failure it is freed here.
    if (index < 0) {
        zip_source_free(source);
        fail(QStringLiteral("cannot add %1").arg(entryName));
    }
    if (zip_file_set_mtime(archive, zip_uint64_t(index), kEntryTime, 0) < 0
        || zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, kDeflateLevel) < 0) {
        fail(QStringLiteral("cannot set the entry's attributes"));
    }
    // The input file is read and compressed here, not when it was added. A failed close leaves the
    // archive open, so fail() can still discard it.
    if (zip_close(archive) < 0)
        fail(QStringLiteral("cannot write the archive"));
    FileInstaller::replace(tempPath, zipPath);
}
