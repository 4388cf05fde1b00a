/*
 * Decides from file names and sizes what a recitation still lacks. requiredDownloads ties the
 * helpers together: for each reciter it creates the folder, then lists the timing archive and the
 * sura files that isDownloaded does not find. Nothing is fetched here.
 */
#include "audio/download/AudioFiles.h"

#include "platform/system/LogCategories.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString AudioFiles::padPageNumber(int n)
{
    return AudioPathInfo::forSura(QStringLiteral("%03d"), n);
}

bool AudioFiles::isSuraFileName(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{3})\\.mp3$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return false;
    // The pattern alone would also accept "000.mp3" and "115.mp3", so the number is checked as
    // well.
    const int sura = match.captured(1).toInt();
    return sura >= 1 && sura <= 114;
}

bool AudioFiles::isDownloaded(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

QList<int> AudioFiles::getNonDownloadedSuras(const QString &suraFilePattern, const SuraAyah &start, const SuraAyah &end)
{
    if (end.isBefore(start))
        throw RangeError(QStringLiteral("End isn't larger than the start: %1 to %2")
                             .arg(start.toString(), end.toString())
                             .toStdString());
    QList<int> missing;
    // Whole suras are checked; the ayahs matter only for the order test above. A range from 2:5 to
    // 4:1 looks at the files of 2, 3 and 4.
    for (int sura = start.sura; sura <= end.sura; ++sura) {
        const QString path = AudioPathInfo::forSura(suraFilePattern, sura);
        if (isDownloaded(path))
            qCDebug(lcAudio).noquote() << path << "exists";
        else
            missing.append(sura);
    }
    return missing;
}

QString AudioFiles::archivePath(const QString &databasePath)
{
    // A path without ".db" keeps its full name and just gains ".zip".
    QString out = databasePath;
    if (out.endsWith(QLatin1String(".db")))
        out.chop(3);
    return out + QStringLiteral(".zip");
}

QList<AudioFiles::Download> AudioFiles::requiredDownloads(const AudioRequest &request, const QString &fileHostBase,
                                                          bool databasesOnly)
{
    QList<Download> out;
    for (const QariItem &q : request.qariItems) {
        if (!q.pathInfo)
            continue;
        // The downloads are written into the reciter's folder.
        if (!QDir().mkpath(q.pathInfo->directory))
            qCWarning(lcAudio).noquote() << "Cannot create" << q.pathInfo->directory;
        // The database is what is looked for, but its archive is what gets listed; an archive
        // already on disk does not count.
        if (!isDownloaded(q.pathInfo->timingDatabasePath))
            out.append({q.dbUrl(fileHostBase), archivePath(q.pathInfo->timingDatabasePath)});
        if (databasesOnly)
            continue;
        // The range is read only here, so a reversed one throws no RangeError when databasesOnly
        // is set.
        for (int sura : getNonDownloadedSuras(q.pathInfo->suraFilePattern, request.start, request.end))
            out.append({q.suraUrl(fileHostBase, sura), q.pathInfo->suraFile(sura)});
    }
    return out;
}
