#include "model/QuranIndex.h"

#include <QStringView>

namespace {
QString textOf(const QVariantMap &row, const QString &key)
{
    const QVariant value = row.value(key);
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

QVariant textValue(const QString &text)
{
    return text.isNull() ? QVariant() : QVariant(text);
}

// A verse or sura number as written in the index: ASCII digits only, so signs, spaces
// inside an address and other scripts' digits do not pass for numbers. Too many digits
// fail the conversion and the address is dropped.
bool readNumber(QStringView text, int &number)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    bool ok = false;
    number = text.toInt(&ok);
    return ok;
}
} // namespace

QuranIndex QuranIndex::fromJson(const QVariantMap &row)
{
    QuranIndex index;
    index.rowid = row.value(QStringLiteral("rowid")).toInt();
    index.en = textOf(row, QStringLiteral("en"));
    index.Verses = textOf(row, QStringLiteral("Verses"));
    index.tags = textOf(row, QStringLiteral("tags"));
    return index;
}

QVariantMap QuranIndex::toJson() const
{
    return {
        {QStringLiteral("rowid"), rowid ? QVariant(rowid) : QVariant()},
        {QStringLiteral("en"), textValue(en)},
        {QStringLiteral("Verses"), textValue(Verses)},
        {QStringLiteral("tags"), textValue(tags)},
    };
}

QList<SuraAyah> QuranIndex::getSuraAyahs() const
{
    QList<SuraAyah> verses;
    for (QStringView piece : QStringView(Verses).split(u',')) {
        const QList<QStringView> parts = piece.trimmed().split(u':');
        SuraAyah verse;
        if (parts.size() == 2 && readNumber(parts[0], verse.sura) && readNumber(parts[1], verse.ayah)
            && verse.isValidSuraAyah())
            verses.append(verse);
    }
    return verses;
}
