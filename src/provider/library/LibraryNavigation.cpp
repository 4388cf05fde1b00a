/*
 * Turns a verse id into one call on Routes, passing the page, or the sura and ayah, less one: sura
 * 2, ayah 5 goes out as 1, 4.
 */
#include "provider/library/LibraryNavigation.h"

#include "model/BookmarkItem.h"
#include "model/SuraAyah.h"
#include "provider/shell/Routes.h"
#include "util/quran/QuranInfo.h"

void LibraryNavigation::openVerse(Routes *routes, const QuranData *data, int verseId, int mode)
{
    if (!routes || !SuraAyah::isValidId(verseId))
        return;
    const SuraAyah verse = SuraAyah::fromId(verseId);
    if (mode == BookmarkItem::pageView && data) {
        const int page = QuranInfo::getPageFromSuraAndAyah(*data, verse.sura, verse.ayah);
        // A page below 1 falls through to the verse list.
        if (page >= 1) {
            routes->openPage(page - 1);
            return;
        }
    }
    routes->openVerseList(verse.sura - 1, verse.ayah - 1);
}
