/*
 * Turns a row map into a Verse and back, keeping absent values apart from empty ones.
 */
#include "model/Verse.h"

Verse Verse::fromMap(const QVariantMap &map)
{
    Verse verse;
    verse.sura = map.value(QStringLiteral("sura")).toInt();
    verse.ayah = map.value(QStringLiteral("ayah")).toInt();
    const QVariant text = map.value(QStringLiteral("text"));
    if (text.isValid() && !text.isNull())
        verse.text = text.toString();
    return verse;
}

QVariantMap Verse::toMap() const
{
    // The text is tested with isNull rather than isEmpty, so an empty text is written as such and
    // not as a null value.
    return {
        {QStringLiteral("sura"), sura ? QVariant(sura) : QVariant()},
        {QStringLiteral("ayah"), ayah ? QVariant(ayah) : QVariant()},
        {QStringLiteral("text"), text.isNull() ? QVariant() : QVariant(text)},
    };
}
