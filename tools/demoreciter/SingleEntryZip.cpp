/*
 * Builds the archive under a temporary name beside the target and renames it once libzip has
 * written it. An earlier archive therefore stays in place when building the new one fails.
 */
#include "SingleEntryZip.h"

#include "GenerationError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace {
constexpr time_t kEntryTime = 1767225600; // 2026-01-01T00:00:00Z
} // namespace

void SingleEntryZip::write(const QString &zipPath, const QString &entryName, const QString &filePath)
{
    const QString tempPath = zipPath + QStringLiteral(".part");
    QDir().mkpath(QFileInfo(zipPath).absolutePath());
    QFile::remove(tempPath);

    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(tempPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw GenerationError(
            QStringLiteral("%1: cannot create the archive (libzip error %2)").arg(zipPath).arg(error));
    // The message is read before zip_discard() because discarding frees the archive that holds it.
    // The lambda always throws, so code after a call to it runs only on success.
    const auto fail = [&](const QString &what) {
        const QString detail = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        QFile::remove(tempPath);
        throw GenerationError(QStringLiteral("%1: %2: %3").arg(zipPath, what, detail));
    };
    // libzip reads the file when the archive is closed, so it must stay in place until then. The
    // -1 means up to its end.
    zip_source_t *source = zip_source_file(archive, QFile::encodeName(filePath).constData(), 0, -1);
    if (!source)
        fail(QStringLiteral("cannot read %1").arg(filePath));
    const zip_int64_t index = zip_file_add(archive, entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once the add succeeds; on failure it must still be freed
    // here.
    if (index < 0) {
        zip_source_free(source);
        fail(QStringLiteral("cannot add %1").arg(entryName));
    }
    if (zip_file_set_mtime(archive, zip_uint64_t(index), kEntryTime, 0) < 0
        || zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 9) < 0)
        fail(QStringLiteral("cannot set the entry's attributes"));
    if (zip_close(archive) < 0)
        fail(QStringLiteral("cannot write the archive"));
    // QFile::rename() does not overwrite, so the old archive has to go first.
    QFile::remove(zipPath);
    if (!QFile::rename(tempPath, zipPath))
        throw GenerationError(QStringLiteral("%1: cannot move the archive into place").arg(zipPath));
}
