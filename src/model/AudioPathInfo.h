#pragma once

#include <QString>

class QariItem;

// Where one reciter's files lie under an audio directory: its folder, its sura files
// (with "%03d" for the three-digit sura number) and its timing database.
class AudioPathInfo
{
public:
    AudioPathInfo() = default;
    AudioPathInfo(const QString &audioDirectory, const QariItem &qari);

    // The sura file of one sura.
    [[nodiscard]] QString suraFile(int sura) const;

    friend bool operator==(const AudioPathInfo &, const AudioPathInfo &) = default;

    QString directory;
    QString suraFilePattern;
    QString timingDatabasePath;
};
