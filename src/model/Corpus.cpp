/*
 * Moves one corpus word between a row of named columns and its fields, and gives numbered access
 * to the segment fields. fromJson and toJson loop over the segment numbers, build each column name
 * from prefix and number, and go through the accessors. The helpers keep absent values apart from
 * empty ones in both directions: null text and null variants stand for each other, and so do 0 and
 * a null variant for the position numbers.
 */
#include "model/Corpus.h"

namespace {
// A missing or null column gives a null QString; a present empty text is passed on as the variant
// holds it.
QString textOf(const QVariantMap &row, const QString &key)
{
    const QVariant value = row.value(key);
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

// Tests isNull, not isEmpty, so a segment that is present but has empty text is not written as
// absent.
QVariant textValue(const QString &text)
{
    return text.isNull() ? QVariant() : QVariant(text);
}

// Fits only numbers for which 0 means absent; a real 0 would be lost.
QVariant numberValue(int number)
{
    return number ? QVariant(number) : QVariant();
}

// segmentKey("pos", 3) gives "pos3", so the numbering starts at 1 like the columns.
QString segmentKey(const char *prefix, int segment)
{
    return QLatin1String(prefix) + QString::number(segment);
}
} // namespace

Corpus Corpus::fromJson(const QVariantMap &row)
{
    Corpus corpus;
    corpus.surah = row.value(QStringLiteral("surah")).toInt();
    corpus.ayah = row.value(QStringLiteral("ayah")).toInt();
    corpus.word = row.value(QStringLiteral("word")).toInt();
    corpus.rowid = row.value(QStringLiteral("rowid")).toInt();
    // Runs over all five segments whatever count says, so a partial row without the count column
    // still keeps the segments it has.
    for (int i = 1; i <= kMaxSegments; ++i) {
        corpus.setAr(i, textOf(row, segmentKey("ar", i)));
        corpus.setPos(i, textOf(row, segmentKey("pos", i)));
    }
    corpus.count = row.value(QStringLiteral("count")).toInt();
    corpus.rootAr = textOf(row, QStringLiteral("root_ar"));
    corpus.lemma = textOf(row, QStringLiteral("lemma"));
    corpus.verbType = textOf(row, QStringLiteral("verb_type"));
    corpus.verfForm = textOf(row, QStringLiteral("verf_form"));
    return corpus;
}

QVariantMap Corpus::toJson() const
{
    // count is written as it stands, without numberValue, so 0 stays 0. A row lacking count
    // therefore comes back with 0 and not null.
    QVariantMap row {
        {QStringLiteral("surah"), numberValue(surah)},      {QStringLiteral("ayah"), numberValue(ayah)},
        {QStringLiteral("word"), numberValue(word)},        {QStringLiteral("count"), count},
        {QStringLiteral("root_ar"), textValue(rootAr)},     {QStringLiteral("lemma"), textValue(lemma)},
        {QStringLiteral("verb_type"), textValue(verbType)}, {QStringLiteral("verf_form"), textValue(verfForm)},
        {QStringLiteral("rowid"), numberValue(rowid)},
    };
    for (int i = 1; i <= kMaxSegments; ++i) {
        row.insert(segmentKey("ar", i), textValue(ar(i)));
        row.insert(segmentKey("pos", i), textValue(pos(i)));
    }
    return row;
}

QString Corpus::ar(int segment) const
{
    switch (segment) {
    case 1:
        return ar1;
    case 2:
        return ar2;
    case 3:
        return ar3;
    case 4:
        return ar4;
    case 5:
        return ar5;
    }
    return {};
}

QString Corpus::pos(int segment) const
{
    switch (segment) {
    case 1:
        return pos1;
    case 2:
        return pos2;
    case 3:
        return pos3;
    case 4:
        return pos4;
    case 5:
        return pos5;
    }
    return {};
}

void Corpus::setAr(int segment, const QString &text)
{
    // The position in the array is the segment number less one: segment 3 writes fields[2], which
    // is ar3. The array, the switch in ar and kMaxSegments must change together, or the index
    // could run past the end.
    QString *fields[] = {&ar1, &ar2, &ar3, &ar4, &ar5};
    if (segment >= 1 && segment <= kMaxSegments)
        *fields[segment - 1] = text;
}

void Corpus::setPos(int segment, const QString &tag)
{
    QString *fields[] = {&pos1, &pos2, &pos3, &pos4, &pos5};
    // A number outside 1..5 is ignored without a signal, matching the null that pos returns for
    // it.
    if (segment >= 1 && segment <= kMaxSegments)
        *fields[segment - 1] = tag;
}
