#pragma once

#include "model/SuraAyah.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// One mushaf page as the page lists show it: its verse range and a preview of its
// first verse.
class SuraAyahPageInfo
{
    Q_GADGET
    QML_VALUE_TYPE(suraAyahPageInfo)
    Q_PROPERTY(int page MEMBER page)
    Q_PROPERTY(int startId MEMBER startId)
    Q_PROPERTY(int endId MEMBER endId)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(SuraAyah start MEMBER start)
    Q_PROPERTY(SuraAyah end MEMBER end)

public:
    SuraAyahPageInfo() = default;
    // start and end are the addresses of the two ids.
    SuraAyahPageInfo(int page, int startId, int endId, const QString &text);

    // "sura:ayah" of the first verse, and the same mirrored for right-to-left text.
    Q_INVOKABLE QString suraAyaLTR() const;
    Q_INVOKABLE QString suraAyaRTL() const;

    friend bool operator==(const SuraAyahPageInfo &, const SuraAyahPageInfo &) = default;

    int page = 0;
    int startId = 0;
    int endId = 0;
    QString text;
    SuraAyah start;
    SuraAyah end;
};
