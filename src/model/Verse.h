#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

// One row of a "verses" table: the Arabic text or one translation's text of a verse.
// A row without a value gives 0 for sura or ayah (no verse has that number) and a null
// text, so "absent" survives a round trip through toMap()/fromMap().
class Verse
{
    Q_GADGET
    QML_VALUE_TYPE(verse)
    Q_PROPERTY(int sura MEMBER sura)
    Q_PROPERTY(int ayah MEMBER ayah)
    Q_PROPERTY(QString text MEMBER text)

public:
    Verse() = default;
    Verse(int sura, int ayah, const QString &text)
        : sura(sura)
        , ayah(ayah)
        , text(text)
    { }

    // Reads the keys "sura", "ayah" and "text"; other keys are ignored.
    [[nodiscard]] static Verse fromMap(const QVariantMap &map);
    [[nodiscard]] QVariantMap toMap() const;

    friend bool operator==(const Verse &, const Verse &) = default;

    int sura = 0;
    int ayah = 0;
    QString text;
};
