/*
 * Runs the demo generator once per process into a temporary directory and hands out paths to what
 * it wrote. The first call to instance() triggers the run; later calls reuse its output. Timing
 * databases are unpacked from their archives on request and kept beside the generated trees.
 */
#include "GeneratedSuras.h"

#include "DemoReciterGenerator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <stdexcept>

namespace {

// First used while the instance is being constructed, so this static is finished earlier and
// destroyed later than the instance.
QTemporaryDir &directory()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

GeneratedSuras::GeneratedSuras()
    : m_root(directory().path())
    , m_catalogue(QDir(m_root).filePath(QStringLiteral("dataserver/reciters.json")))
{
    DemoReciterGenerator generator(
        {QStringLiteral(DEMO_ASSETS_DIR), QDir(m_root).filePath(QStringLiteral("filehost")), m_catalogue, suras(), 2});
    generator.run();
}

const GeneratedSuras &GeneratedSuras::instance()
{
    static const GeneratedSuras generated;
    return generated;
}

DemoReciter GeneratedSuras::reciter(int id)
{
    for (const DemoReciter &reciter : DemoReciter::all()) {
        if (reciter.id == id)
            return reciter;
    }
    throw std::out_of_range("no demo reciter with that id");
}

QString GeneratedSuras::filehostPath(const QString &relative) const
{
    return QDir(m_root).filePath(QStringLiteral("filehost/") + relative);
}

// Returns an empty string when the archive cannot be opened or read, or the database cannot be
// written.
QString GeneratedSuras::timingDatabase(const DemoReciter &reciter) const
{
    const QString target = QDir(m_root).filePath(reciter.gaplessDb + QStringLiteral(".db"));
    if (QFile::exists(target))
        return target;
    zip_t *archive = zip_open(QFile::encodeName(filehostPath(DemoReciterGenerator::timingArchive(reciter))).constData(),
                              ZIP_RDONLY, nullptr);
    if (!archive)
        return {};
    QByteArray bytes;
    zip_stat_t stat;
    if (zip_stat_index(archive, 0, 0, &stat) == 0) {
        if (zip_file_t *entry = zip_fopen_index(archive, 0, 0)) {
            bytes.resize(qsizetype(stat.size));
            // A short or failed read empties the buffer, which the check before writing treats as
            // failure.
            if (zip_fread(entry, bytes.data(), stat.size) != zip_int64_t(stat.size))
                bytes.clear();
            zip_fclose(entry);
        }
    }
    zip_close(archive);
    QFile file(target);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return target;
}
