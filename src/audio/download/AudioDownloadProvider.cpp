/*
 * Tracks one reciter's folder and runs downloads and deletions on it. The count, space and sizes
 * are a snapshot: deletions and finished downloads lead to loadInfo, which scans on a pool thread
 * and then updates the members on this object's thread. checkIfDownloaded asks the disk directly,
 * so it can be ahead of that snapshot.
 */
#include "audio/download/AudioDownloadProvider.h"

#include "audio/download/AudioFiles.h"
#include "platform/download/DownloadManager.h"
#include "platform/download/DownloadTask.h"
#include "platform/system/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtConcurrent>

#include <cmath>

namespace {
// Result of one scan, filled on the worker thread and handed over whole, so the provider's members
// are never touched from there.
struct FolderInfo {
    QList<qint64> sizes;
    int count = 0;
    qint64 total = 0;
};

FolderInfo readFolder(const QString &folder)
{
    FolderInfo info;
    info.sizes = QList<qint64>(114, 0);
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files);
    for (const QFileInfo &entry : entries) {
        // Only finished sura files count: not partial downloads, archives or databases.
        if (!AudioFiles::isSuraFileName(entry.fileName()) || entry.size() <= 0)
            continue;
        // isSuraFileName has already ensured three digits from 001 to 114, so the index stays
        // within 0 to 113: "014.mp3" goes to index 13.
        const int sura = entry.fileName().left(3).toInt();
        info.sizes[sura - 1] = entry.size();
        ++info.count;
        info.total += entry.size();
    }
    return info;
}
} // namespace

AudioDownloadProvider::AudioDownloadProvider(QariItem qari, QString audioDirectory, QString fileHostUrl,
                                             DownloadManager *downloads, QObject *parent)
    : QObject(parent)
    , m_qari(std::move(qari))
    , m_audioDirectory(std::move(audioDirectory))
    , m_fileHostUrl(std::move(fileHostUrl))
    , m_downloads(downloads)
    , m_sizes(114, 0)
{
    // Must come before loadInfo, since folder() and the file methods dereference pathInfo without
    // checking it.
    m_qari.pathInfo = AudioPathInfo(m_audioDirectory, m_qari);
    loadInfo();
}

QString AudioDownloadProvider::folder() const
{
    return m_qari.pathInfo->directory;
}

QString AudioDownloadProvider::sizeText(qint64 bytes)
{
    if (bytes <= 0)
        return QString();
    static const char *const kUnits[] = {"KB", "MB", "GB", "TB"};
    const double kb = double(bytes) / 1024.0;
    // The power of 1024 picks the unit: 1,572,864 bytes are 1536 KB, whose logarithm is about
    // 1.06, so index 1 and "1.50 MB". For 512 bytes the floor is -1, and the clamp keeps it at KB,
    // giving "0.50 KB".
    const int i = std::clamp(int(std::floor(std::log(kb) / std::log(1024.0))), 0, 3);
    return QString::number(kb / std::pow(1024.0, i), 'f', 2) + QLatin1Char(' ') + QLatin1String(kUnits[i]);
}

QFuture<void> AudioDownloadProvider::loadInfo()
{
    const QString dir = folder();
    return QtConcurrent::run([dir] {
               QDir().mkpath(dir);
               return readFolder(dir);
           })
        .then(this, [this](const FolderInfo &info) {
            m_sizes = info.sizes;
            m_count = info.count;
            m_spaceUsed = sizeText(info.total);
            Q_EMIT changed();
        });
}

QStringList AudioDownloadProvider::suraDownloadURLAndPath(int sura) const
{
    return {m_qari.suraUrl(m_fileHostUrl, sura), m_qari.pathInfo->suraFile(sura)};
}

bool AudioDownloadProvider::checkIfDownloaded(int sura) const
{
    return AudioFiles::isDownloaded(m_qari.pathInfo->suraFile(sura));
}

void AudioDownloadProvider::deleteSura(int sura)
{
    QFile::remove(m_qari.pathInfo->suraFile(sura));
    // Sent while the count and sizes are still the old ones; loadInfo emits again once they are
    // updated.
    Q_EMIT changed();
    loadInfo();
}

void AudioDownloadProvider::downloadSura(int sura)
{
    if (!m_downloads)
        return;
    const QStringList target = suraDownloadURLAndPath(sura);
    DownloadTask *task = m_downloads->add(QUrl(target.at(0)), target.at(1));
    Q_EMIT changed();
    // The status is ignored because the rescan counts what is really on disk, whether the download
    // succeeded or not.
    task->whenFinished().then(this, [this](DownloadTask::Status) { loadInfo(); });
}

bool AudioDownloadProvider::removeAll()
{
    // Canonical paths resolve links and "..", and are empty for a missing folder. With root
    // /a/audio, the slash in the test rejects /a/audio2, and the parent test rejects /a/audio/x/y,
    // so only a direct child passes.
    const QString root = QDir(m_audioDirectory).canonicalPath();
    const QString target = QFileInfo(folder()).canonicalFilePath();
    // Strictly inside: never the audio directory itself, never anything beside it.
    const bool inside = !root.isEmpty() && !target.isEmpty() && target.startsWith(root + QLatin1Char('/'))
        && QFileInfo(target).dir().canonicalPath() == root;
    if (!inside) {
        qCWarning(lcAudio).noquote() << "Not removing" << folder() << ": not a reciter folder of" << m_audioDirectory;
        return false;
    }
    const bool removed = QDir(target).removeRecursively();
    // Runs even after a partial removal, so the numbers match what is left. It also creates the
    // folder again, empty, ready for new downloads.
    loadInfo();
    return removed;
}

void AudioDownloadProvider::downloadAll()
{
    if (!m_downloads)
        return;
    QList<QUrl> urls;
    for (int sura = 1; sura <= 114; ++sura) {
        if (checkIfDownloaded(sura))
            continue;
        const QStringList target = suraDownloadURLAndPath(sura);
        m_downloads->add(QUrl(target.at(0)), target.at(1));
        urls.append(QUrl(target.at(0)));
    }
    Q_EMIT changed();
    // Waits for the whole batch, so the folder is scanned once and not after each sura.
    m_downloads->waitForBatch(urls).then(this, [this](const QList<DownloadTask *> &) { loadInfo(); });
}
