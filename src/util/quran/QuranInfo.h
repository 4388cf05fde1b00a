#pragma once

#include "model/SuraAyah.h"

#include <QList>
#include <QString>

class Localization;
class QuranData;

// First and last verse of a mushaf page. The end may have ayah 0 where a page holds no
// verse of its own (the IndoPak cover page, which repeats 1:1 before sura 1 begins).
struct PageBounds {
    int startSura = 0;
    int startAyah = 0;
    int endSura = 0;
    int endAyah = 0;

    friend bool operator==(const PageBounds &, const PageBounds &) = default;
};

// Verse ids of the first and last verse of a page.
struct PageIdRange {
    int first = 0;
    int last = 0;

    friend bool operator==(const PageIdRange &, const PageIdRange &) = default;
};

// Sura facts, and the page arithmetic of the script a QuranData has installed. All pure:
// out-of-range input gives a fallback value, never a failure.
class QuranInfo
{
public:
    // 0 for a sura outside 1..114.
    [[nodiscard]] static int getAyahCount(int sura);
    // Names and digits of the interface language l10n holds; without one (tools, tests)
    // a name is its key and the digits are ASCII.
    [[nodiscard]] static QString getSurahName(const Localization *l10n, int sura);
    [[nodiscard]] static QString getSurahTransliteration(const Localization *l10n, int sura);
    [[nodiscard]] static QString getLocalisedString(const Localization *l10n, qint64 n);
    [[nodiscard]] static QString getSurahNameWithNumber(const Localization *l10n, int sura);
    // The title of a mushaf page: the name of its first verse's sura and the page number
    // in the language's digits, in the language's order ("Al-Baqarah, Page 42").
    [[nodiscard]] static QString getSuraPageTitle(const Localization *l10n, int sura, int page);
    // A verse named by its sura's name and its number in the language's digits
    // ("Al-Baqarah : 255"); the neutral colon lets either direction read it in order.
    [[nodiscard]] static QString getSuraAyahTitle(const Localization *l10n, int sura, int ayah);

    // The page that holds the verse, or -1. Ayah 0 stands for the sura's first verse;
    // the ayah is only checked against the longest sura, not this sura's own count.
    [[nodiscard]] static int getPageFromSuraAndAyah(const QuranData &data, int sura, int ayah);
    // The page of the address, worked out in data's script on first use and then
    // kept in the address's page cache; -1 when the address has no page.
    [[nodiscard]] static int getPage(const QuranData &data, const SuraAyah &address);
    // The page number is clamped to the installed pages.
    [[nodiscard]] static SuraAyah getSuraAyahStartOfPage(const QuranData &data, int page);
    // The page number is clamped to the installed pages; the last page ends at 114:6.
    [[nodiscard]] static PageBounds getPageBounds(const QuranData &data, int page);
    [[nodiscard]] static PageIdRange getStartAndEndSuraAyahIdsPageBounds(const QuranData &data, int page);
    // Every verse id of the page in ascending order.
    [[nodiscard]] static QList<int> getSuraAyahIdsPageBounds(const QuranData &data, int page);
};
