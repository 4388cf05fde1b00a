/*
 * Derives a reciter's folder, sura file pattern and timing database path from the audio directory,
 * and fills in the pattern for a given sura.
 */
#include "model/AudioPathInfo.h"

#include "model/QariItem.h"

#include <QDir>

// The two file paths are built from directory, so the class must declare it before them: members
// are initialised in declaration order.
AudioPathInfo::AudioPathInfo(const QString &audioDirectory, const QariItem &qari)
    : directory(QDir(audioDirectory).filePath(qari.path))
    , suraFilePattern(QDir(directory).filePath(QStringLiteral("%03d.mp3")))
    , timingDatabasePath(QDir(directory).filePath(qari.gaplessDB + QStringLiteral(".db")))
{ }

QString AudioPathInfo::suraFile(int sura) const
{
    return forSura(suraFilePattern, sura);
}

QString AudioPathInfo::forSura(const QString &pattern, int sura)
{
    // Pads with zeros to three digits: sura 2 gives 002.mp3 and 114 gives 114.mp3. A pattern
    // without %03d comes back unchanged.
    return QString(pattern).replace(QLatin1String("%03d"), QStringLiteral("%1").arg(sura, 3, 10, QLatin1Char('0')));
}
