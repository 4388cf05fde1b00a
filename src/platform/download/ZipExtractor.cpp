/*
 * Takes one file out of a zip archive and puts it at a given path, or returns a text saying why it
 * could not. It works in three stages: open the archive and check its consistency, walk the entry
 * names until exactly one candidate is settled, then copy that entry's bytes to a temporary file
 * that replaces the target at the very end. A failure before that last step leaves an existing
 * target untouched.
 */
#include "platform/download/ZipExtractor.h"

#include "platform/system/FileUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <memory>

namespace {

// The deleters release the libzip handles on every return path. The archive is discarded rather
// than closed with zip_close, as it is only read and has no changes to write back.
struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t *entry) const { zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

// The name is written as a file beside the others, so it may not climb out of the folder
// or into one.
bool isPlainSegment(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':'))
        && !name.contains(QChar(0));
}

// Resource forks and other metadata that macOS's archiver adds beside the real file.
bool isMacMetadata(const QString &name)
{
    return name.startsWith(QLatin1String("__MACOSX/"));
}

} // namespace

std::optional<QString> ZipExtractor::extractSingleEntry(const QString &zipPath, const QString &outPath, qint64 maxBytes,
                                                        const QString &expectedName)
{
    int openError = 0;
    Archive archive(zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive) {
        // A failed open leaves no archive to ask, so the message is built from the error code
        // alone. It is copied into a QString before zip_error_fini frees the text it came from.
        zip_error_t error;
        zip_error_init_with_code(&error, openError);
        const QString why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return QStringLiteral("cannot open the archive %1: %2").arg(QFileInfo(zipPath).fileName(), why);
    }
    if (!expectedName.isEmpty() && !isPlainSegment(expectedName))
        return QStringLiteral("the expected name %1 is not a plain file name").arg(expectedName);

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::optional<zip_uint64_t> chosen;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char *raw = zip_get_name(archive.get(), zip_uint64_t(index), ZIP_FL_ENC_GUESS);
        if (!raw)
            return QStringLiteral("cannot read the archive's names: %1")
                .arg(QString::fromUtf8(zip_strerror(archive.get())));
        const QString name = QString::fromUtf8(raw);
        // Folders have names ending in a slash. They are skipped before the plain-name check
        // below, which would otherwise refuse a whole archive for holding "data/".
        if (isMacMetadata(name) || name.endsWith(QLatin1Char('/')))
            continue;
        // With an expected name, other entries are passed over whatever their names. Without one,
        // each remaining entry must pass the checks below, so "a.db" beside "b.db" is an error
        // unless one of them was asked for.
        if (!expectedName.isEmpty() && name != expectedName)
            continue;
        if (!isPlainSegment(name))
            return QStringLiteral("the archive holds %1, which is not a plain file name").arg(name);
        if (chosen)
            return QStringLiteral("the archive holds more than one file");
        chosen = zip_uint64_t(index);
    }
    if (!chosen) {
        return expectedName.isEmpty() ? QStringLiteral("the archive holds no file")
                                      : QStringLiteral("the archive does not hold %1").arg(expectedName);
    }

    // Declared after the archive and so destroyed before it: an entry has to be closed while its
    // archive is still open.
    Entry entry(zip_fopen_index(archive.get(), *chosen, 0));
    if (!entry)
        return QStringLiteral("cannot read the archive: %1").arg(QString::fromUtf8(zip_strerror(archive.get())));

    // The temporary file lies in the target's own folder, and Truncate drops what an interrupted
    // run may have left under that name.
    const QString temporary = outPath + QStringLiteral(".extracting");
    QFile out(temporary);
    if (!QDir().mkpath(QFileInfo(outPath).absolutePath()) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(temporary), out.errorString());

    const auto fail = [&out](const QString &why) {
        out.close();
        out.remove();
        return std::optional<QString>(why);
    };
    // The sizes in the headers are the archive's word only; the bytes are counted as they
    // come, so a small archive that inflates without end stops at the bound.
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    qint64 written = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0)
            return fail(
                QStringLiteral("the archive is damaged: %1").arg(QString::fromUtf8(zip_file_strerror(entry.get()))));
        if (n == 0)
            break;
        // Counted before the write, so the file on disk never passes the bound. With maxBytes at
        // 100000 and reads that fill the buffer, the first 65536 bytes are written and the second
        // read brings the count to 131072 and fails. Exactly maxBytes is accepted.
        written += n;
        if (written > maxBytes)
            return fail(QStringLiteral("the archived file is larger than %1 bytes").arg(maxBytes));
        if (out.write(buffer.constData(), n) != n)
            return fail(
                QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(temporary), out.errorString()));
    }
    // QFile buffers its writes, so a full disk may show only here, after each write() has reported
    // success.
    if (!out.flush())
        return fail(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(temporary), out.errorString()));
    // Closed before the replacement, because Windows may refuse to rename a file that is still
    // open.
    out.close();
    if (const auto failed = FileUtil::replaceFile(temporary, outPath)) {
        QFile::remove(temporary);
        return QStringLiteral("cannot move the file to %1: %2").arg(QDir::toNativeSeparators(outPath), *failed);
    }
    return std::nullopt;
}
