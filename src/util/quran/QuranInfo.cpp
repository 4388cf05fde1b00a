/*
 * Turns sura and verse numbers into names, pages and verse ids. The page functions take one
 * installed() snapshot per table lookup, so a script switch on another thread cannot mix two
 * layouts within it. Page bounds come from where a page and its successor start, and the id
 * functions build on those bounds. With no tables installed, a verse has no page and a page spans
 * the whole text.
 */
#include "util/quran/QuranInfo.h"

#include "model/SuraList.h"
#include "platform/l10n/Localization.h"
#include "util/quran/QuranData.h"

#include <algorithm>

namespace {

QString localised(const Localization *l10n, const QString &key)
{
    return l10n ? l10n->tr(key) : key;
}

constexpr PageBounds kWholeText {1, 1, SuraList::kSuraCount, 6};

} // namespace

int QuranInfo::getAyahCount(int sura)
{
    const Sura *s = SuraList::bySura(sura);
    return s ? s->ayahCount : 0;
}

QString QuranInfo::getSurahName(const Localization *l10n, int sura)
{
    // The keys count suras from zero: sura 2 is looked up as "ar_sura_1".
    return localised(l10n, QLatin1String("ar_sura_") + QString::number(sura - 1));
}

QString QuranInfo::getSurahTransliteration(const Localization *l10n, int sura)
{
    return localised(l10n, QLatin1String("sura_") + QString::number(sura - 1));
}

QString QuranInfo::getLocalisedString(const Localization *l10n, qint64 n)
{
    return l10n ? l10n->formatNumber(n) : QString::number(n);
}

QString QuranInfo::getSurahNameWithNumber(const Localization *l10n, int sura)
{
    return getLocalisedString(l10n, sura) + QLatin1String(". ") + getSurahName(l10n, sura);
}

QString QuranInfo::getSuraPageTitle(const Localization *l10n, int sura, int page)
{
    return Localization::fill(
        localised(l10n, QStringLiteral("sura_page_title")),
        {{QLatin1String("sura"), getSurahName(l10n, sura)}, {QLatin1String("page"), getLocalisedString(l10n, page)}});
}

QString QuranInfo::getSuraAyahTitle(const Localization *l10n, int sura, int ayah)
{
    return getSurahName(l10n, sura) + QLatin1String(" : ") + getLocalisedString(l10n, ayah);
}

int QuranInfo::getPageFromSuraAndAyah(const QuranData &quranData, int sura, int ayah)
{
    if (ayah == 0)
        ayah = 1;
    if (sura < 1 || sura > SuraList::kSuraCount || ayah < 1 || ayah > SuraList::kLongestSura)
        return -1;
    const QuranData::Installed &data = quranData.installed();
    if (data.pageCount == 0)
        return -1;
    // Walk from the sura's first page to the first page that starts after the verse:
    // its 0-based index is the 1-based number of the page holding the verse.
    int i = data.suraPageStart[sura - 1] - 1;
    // Say a sura begins on page 50 and pages 51 and 52 start at its verses 10 and 16. For verse
    // 12, i goes from 49 past page 51's entry to 51, where 12 < 16 stops it: page 51. If no later
    // page starts after the verse, i ends at pageCount, the last page.
    while (i < data.pageCount) {
        const int pageSura = data.pageSuraStart[i];
        if (sura < pageSura || (sura == pageSura && ayah < data.pageAyahStart[i]))
            break;
        ++i;
    }
    return i;
}

int QuranInfo::getPage(const QuranData &quranData, const SuraAyah &address)
{
    // A failed lookup stores -1, which is still below 1, so such an address is looked up again on
    // the next call.
    if (address.page < 1)
        address.page = getPageFromSuraAndAyah(quranData, address.sura, address.ayah);
    return address.page;
}

SuraAyah QuranInfo::getSuraAyahStartOfPage(const QuranData &quranData, int page)
{
    const QuranData::Installed &data = quranData.installed();
    if (data.pageCount == 0)
        return {1, 1};
    const int index = std::clamp(page, 1, data.pageCount) - 1;
    return {data.pageSuraStart[index], data.pageAyahStart[index]};
}

PageBounds QuranInfo::getPageBounds(const QuranData &quranData, int page)
{
    const QuranData::Installed &data = quranData.installed();
    if (data.pageCount == 0)
        return kWholeText;
    page = std::clamp(page, 1, data.pageCount);
    PageBounds bounds {data.pageSuraStart[page - 1], data.pageAyahStart[page - 1], 0, 0};
    // Must come before the reads below: they take the next page's entry at index page, and the
    // last page has no next page to end it.
    if (page == data.pageCount) {
        bounds.endSura = kWholeText.endSura;
        bounds.endAyah = kWholeText.endAyah;
        return bounds;
    }
    const int nextSura = data.pageSuraStart[page];
    const int nextAyah = data.pageAyahStart[page];
    // A page from 2:6 followed by one from 2:17 ends at 2:16. Where both start at 1:1, the end is
    // 1:0, a page without a verse of its own.
    if (nextSura == bounds.startSura) {
        bounds.endSura = bounds.startSura;
        bounds.endAyah = nextAyah - 1;
    } else if (nextAyah < 2) {
        // The next page opens a sura, so this one ends with the whole previous sura.
        bounds.endSura = nextSura - 1;
        bounds.endAyah = getAyahCount(nextSura - 1);
    } else {
        // The next page starts inside a later sura, so that sura's opening verses are on this
        // page: before a page from 3:5, this one ends at 3:4.
        bounds.endSura = nextSura;
        bounds.endAyah = nextAyah - 1;
    }
    return bounds;
}

PageIdRange QuranInfo::getStartAndEndSuraAyahIdsPageBounds(const QuranData &quranData, int page)
{
    const PageBounds bounds = getPageBounds(quranData, page);
    return {SuraAyah(bounds.startSura, bounds.startAyah).toId(), SuraAyah(bounds.endSura, bounds.endAyah).toId()};
}

QList<int> QuranInfo::getSuraAyahIdsPageBounds(const QuranData &quranData, int page)
{
    const PageIdRange range = getStartAndEndSuraAyahIdsPageBounds(quranData, page);
    QList<int> ids;
    // A range that ends before it starts holds no verse; past this check the count to reserve is
    // at least 1.
    if (range.last < range.first)
        return ids;
    ids.reserve(range.last - range.first + 1);
    for (int id = range.first; id <= range.last; ++id)
        ids.append(id);
    return ids;
}
