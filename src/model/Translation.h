#pragma once

#include "model/Verse.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// One verse of one translation or tafsir as the reading views receive it: the row with
// the catalogue entry's display name, and whether its text is HTML (a tafsir).
class Translation
{
    Q_GADGET
    QML_VALUE_TYPE(translation)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(Verse verse MEMBER verse)
    Q_PROPERTY(bool isTafsir MEMBER isTafsir)

public:
    Translation() = default;
    Translation(const QString &title, const Verse &verse, bool isTafsir)
        : title(title)
        , verse(verse)
        , isTafsir(isTafsir)
    { }

    friend bool operator==(const Translation &, const Translation &) = default;

    QString title;
    Verse verse;
    bool isTafsir = false;
};
