/*
 * Builds a page's first and last address from their verse ids and writes the first one in both
 * directions; startId 8 gives "2:1" and "1:2".
 */
#include "model/SuraAyahPageInfo.h"

SuraAyahPageInfo::SuraAyahPageInfo(int page, int startId, int endId, const QString &text)
    : page(page)
    , startId(startId)
    , endId(endId)
    , text(text)
    , start(SuraAyah::fromId(startId))
    , end(SuraAyah::fromId(endId))
{ }

QString SuraAyahPageInfo::suraAyaLTR() const
{
    return QString::number(start.sura) + QLatin1Char(':') + QString::number(start.ayah);
}

QString SuraAyahPageInfo::suraAyaRTL() const
{
    return QString::number(start.ayah) + QLatin1Char(':') + QString::number(start.sura);
}
