#pragma once

#include "model/AudioRequest.h"
#include "model/SuraAyah.h"

#include <QList>
#include <QString>

#include <stdexcept>

// Which files a recitation needs and which of them are missing on disk. Pure decisions on
// names and file sizes; the engine hands the missing ones to the download manager.
class AudioFiles
{
public:
    struct Download {
        QString url;
        QString target;
        friend bool operator==(const Download &, const Download &) = default;
    };

    class RangeError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // 7 → "007", 10 → "010", 114 → "114".
    [[nodiscard]] static QString padPageNumber(int n);
    // Whether a name in a reciter folder is a sura file: "001.mp3" … "114.mp3".
    [[nodiscard]] static bool isSuraFileName(const QString &fileName);
    // A file counts as downloaded when it is there and not empty.
    [[nodiscard]] static bool isDownloaded(const QString &path);

    // The suras from start's to end's whose files (pattern with "%03d") are missing.
    // Throws RangeError when end lies before start.
    [[nodiscard]] static QList<int> getNonDownloadedSuras(const QString &suraFilePattern, const SuraAyah &start,
                                                          const SuraAyah &end);
    // What the request needs that is not on disk: each reciter's timing archive (when its
    // database is missing) and, unless databasesOnly, the missing sura files of the range.
    // The reciters must have their paths. Throws RangeError as above.
    [[nodiscard]] static QList<Download> requiredDownloads(const AudioRequest &request, const QString &fileHostBase,
                                                           bool databasesOnly);
    // The archive path of a timing database: ".db" → ".zip".
    [[nodiscard]] static QString archivePath(const QString &databasePath);
};
