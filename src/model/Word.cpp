#include "model/Word.h"

#include "model/SuraAyah.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {
// The last verse, 114:6, holds the last three words.
constexpr int kLastVerseFirstWord = 77427;
} // namespace

Word Word::fromId(int id, const QString &tr, const std::vector<int> &wordStart)
{
    if (id < 1)
        return Word(1, 1, 1, 1);
    if (id > kWordCount)
        return Word(kWordCount, 114, 6, 3);
    if (id > kLastVerseFirstWord)
        return Word(id, 114, 6, id - kLastVerseFirstWord + 1, tr);
    if (wordStart.empty())
        return Word(id, 0, 0, 0, tr); // no table installed: the place is unknown
    const int verseId = binarySearch(id, 1, int(wordStart.size()), wordStart);
    const SuraAyah address = SuraAyah::fromId(verseId);
    return Word(id, address.sura, address.ayah, id - wordStart[size_t(verseId - 1)] + 1, tr);
}

int Word::binarySearch(int id, int low, int high, const std::vector<int> &wordStart)
{
    // Entry m is where verse id m + 1 begins, so entry m..entry m+1 is that verse's range.
    // Starting at low = 1 never looks at entry 0: ids of 1:1 run the range empty and get 1.
    const int size = int(wordStart.size());
    low = std::max(low, 0);
    high = std::min(high, size - 1);
    while (low <= high) {
        const int m = (low + high) / 2;
        const int first = wordStart[size_t(m)];
        const int end = m + 1 < size ? wordStart[size_t(m + 1)] : kWordCount + 1;
        if (first <= id && id < end)
            return m + 1;
        if (id < first)
            high = m - 1;
        else
            low = m + 1;
    }
    return 1;
}

QVariantMap Word::toMap() const
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("sura"), sura},
        {QStringLiteral("ayah"), ayah},
        {QStringLiteral("word"), word},
        {QStringLiteral("tr"), tr.isNull() ? QVariant() : QVariant(tr)},
    };
}

QByteArray Word::toJson() const
{
    return QJsonDocument(QJsonObject::fromVariantMap(toMap())).toJson(QJsonDocument::Compact);
}

QString Word::toString() const
{
    return QStringLiteral("%1 - %2 - %3 - %4").arg(sura).arg(ayah).arg(word).arg(tr);
}
