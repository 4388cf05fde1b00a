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
    // A pattern (file or address) with its "%03d" replaced by the sura's three digits,
    // as every reciter names its files: 1 -> "001", 114 -> "114".
    [[nodiscard]] static QString forSura(const QString &pattern, int sura);

    friend bool operator==(const AudioPathInfo &, const AudioPathInfo &) = default;

    QString directory;
    QString suraFilePattern;
    QString timingDatabasePath;
};
