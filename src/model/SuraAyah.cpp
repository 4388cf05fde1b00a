/*
 * Converts between verse addresses (sura:ayah) and running verse ids, and steps from verse to
 * verse. Both conversions rest on the cumulative table SuraList::versesBefore: toId adds the ayah
 * to the verses of the earlier suras, while fromId finds the sura by binary search and subtracts
 * them again. Stepping and validation use the ayah counts of SuraList instead.
 */
#include "model/SuraAyah.h"

#include "model/SuraList.h"

#include <algorithm>

namespace {

constexpr int kLastSura = SuraList::kSuraCount;

// versesBefore extended to the whole index range: nothing before sura 1, all verses
// after the last, so a search over any range stays inside the table.
int versesBefore(int index)
{
    if (index <= 0)
        return 0;
    if (index >= kLastSura)
        return SuraList::kVerseCount;
    return SuraList::versesBefore[index];
}

} // namespace

bool SuraAyah::isValidId(qint64 id)
{
    return id >= 1 && id <= SuraList::kVerseCount;
}

SuraAyah SuraAyah::fromId(int id)
{
    if (!isValidId(id))
        return {1, 1};
    const int lastSuraStart = versesBefore(kLastSura - 1);
    if (id > lastSuraStart)
        return {kLastSura, id - lastSuraStart};
    const int sura = binarySearch(id, 1, kLastSura);
    return {sura, id - versesBefore(sura - 1)};
}

// Entry m counts the verses through sura m, so an id equal to it is that sura's last verse, and an
// id between entries m and m + 1 lies in sura m + 1. With 7 and 293 as entries 1 and 2, id 7 gives
// sura 1 and id 8 gives sura 2.
int SuraAyah::binarySearch(int id, int low, int high)
{
    while (low <= high) {
        const int m = (low + high) / 2;
        const int first = versesBefore(m);
        const int end = versesBefore(m + 1);
        if (id == first)
            return m;
        if (first < id && id < end)
            return m + 1;
        if (first < id)
            low = m + 1;
        else
            high = m - 1;
    }
    // Ids 1 to 6 end here when low is 1, since they lie below entry 1.
    return 1;
}

namespace {
// The ayah count of a sura (the same in every script), 0 outside 1..114.
int ayahCount(int sura)
{
    const Sura *entry = SuraList::bySura(sura);
    return entry ? entry->ayahCount : 0;
}
} // namespace

// An ayah past the sura's end is not cut: 1:8 gives 8, the id of 2:1.
int SuraAyah::toId() const
{
    return versesBefore(std::min(std::max(sura, 1), kLastSura) - 1) + std::max(ayah, 1);
}

QString SuraAyah::toString() const
{
    return QString::number(sura) + QLatin1Char(':') + QString::number(ayah);
}

SuraAyah SuraAyah::nextAyah() const
{
    // A sura outside the text counts 0 ayahs, so 0:0 steps on to 1:1.
    if (ayah < ayahCount(sura))
        return {sura, ayah + 1};
    if (sura >= 1 && sura < kLastSura)
        return {sura + 1, 1};
    return {1, 1};
}

SuraAyah SuraAyah::previousAyah() const
{
    if (ayah >= 2)
        return {sura, ayah - 1};
    if (sura >= 2) {
        // The cap makes 200:1 step back to 114:6.
        const int previous = std::min(sura - 1, kLastSura);
        return {previous, ayahCount(previous)};
    }
    return {kLastSura, ayahCount(kLastSura)};
}

bool SuraAyah::isValidSuraAyah() const
{
    return sura >= 1 && sura <= kLastSura && ayah >= 1 && ayah <= ayahCount(sura);
}

QDebug operator<<(QDebug debug, const SuraAyah &suraAyah)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "SuraAyah(" << suraAyah.sura << ':' << suraAyah.ayah << ')';
    return debug;
}
