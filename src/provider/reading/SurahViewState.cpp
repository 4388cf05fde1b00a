/*
 * Turns requests to read a verse into a page of the sura pager and a scroll target. The opening
 * goes through open, which sets the first page and its target; later jumps from the sura list, the
 * dialog or the recitation all end in goToAyah, which moves the pager if needed and then writes
 * the shared scroll target. The verse models and the audio provider count suras from 1, so the +1
 * and −1 steps convert to and from the indices kept here.
 */
#include "provider/reading/SurahViewState.h"

#include "model/SuraList.h"
#include "provider/reading/SuraVersesModel.h"
#include "util/quran/QuranInfo.h"

#include <algorithm>

SurahViewState::SurahViewState(QObject *parent)
    : ReadingPagerState(&SurahProvider::suraScrollTargetChanged, parent)
{
    m_targets = QList<int>(kPageCount, 0);
}

SurahViewState::~SurahViewState() = default;

void SurahViewState::setUserData(UserDataProvider *provider)
{
    if (m_userData == provider)
        return;
    m_userData = provider;
    Q_EMIT providersChanged();
}

void SurahViewState::setBookmarks(BookmarkProvider *provider)
{
    if (m_bookmarks == provider)
        return;
    m_bookmarks = provider;
    Q_EMIT providersChanged();
}

void SurahViewState::leave(SuraVersesModel *verses, int firstVisibleRow)
{
    // The back button and the stack both report a leave; the first one counts.
    if (m_left || !m_bookmarks || !verses || verses->rowCount() == 0)
        return;
    // Set only after the checks above, so a leave reported while the list is still empty does not
    // use up the one record.
    m_left = true;
    // With 7 rows, a first visible row of −1 or 7 gives row 6, the last one.
    const int row
        = firstVisibleRow >= 0 && firstVisibleRow < verses->rowCount() ? firstVisibleRow : verses->rowCount() - 1;
    m_bookmarks->recordLastRead(verses->suraAt(row), verses->ayahAt(row));
}

QString SurahViewState::recentlyReadValue(int suraIndex, int ayahIndex)
{
    const int sura = std::clamp(suraIndex, 0, kPageCount - 1);
    // A verse past the sura's end would name a verse of the next sura, or none at all.
    const int ayah = std::clamp(ayahIndex, 0, SuraList::list[std::size_t(sura)].ayahCount - 1);
    // Sura index 1 with ayah index 4: 7 verses come before that sura, so the value is 7 + 4 + 1 =
    // 12.
    return QString::number(SuraList::versesBefore[std::size_t(sura)] + ayah + 1);
}

void SurahViewState::open(int suraIndex, int ayahIndex)
{
    const int page = std::clamp(suraIndex, 0, kPageCount - 1);
    // The target goes in before the page changes, so a page built in answer to the change already
    // finds it through openingRow.
    resetTargets(kPageCount, page, std::max(ayahIndex, 0));
    setCurrent(page);
    if (m_userData)
        m_userData->updateLastReadSuraAyaList(recentlyReadValue(page, std::max(ayahIndex, 0)));
}

void SurahViewState::goToAyah(int suraIndex, int ayahIndex)
{
    // Unlike open, which clamps, a sura outside the pager is ignored, and auto-scroll keeps
    // running.
    if (suraIndex < 0 || suraIndex >= kPageCount)
        return;
    endAutoScroll();
    if (suraIndex != current()) {
        resetTargets(kPageCount, suraIndex, std::max(ayahIndex, 0));
        setCurrent(suraIndex);
        Q_EMIT jumpRequested(suraIndex);
    }
    if (surahProvider())
        surahProvider()->setSuraScrollTarget(suraIndex, std::max(ayahIndex, 0));
}

void SurahViewState::jumpFromDialog(int suraIndex, int ayahIndex, int pageIndex)
{
    reportDialogJump(QStringLiteral("Surah Viewed"), suraIndex, ayahIndex, pageIndex);
    goToAyah(suraIndex, ayahIndex);
}

QString SurahViewState::title() const
{
    return QuranInfo::getSurahName(localization(), current() + 1);
}

void SurahViewState::pickFromList(int suraIndex)
{
    goToAyah(suraIndex, 0);
}

PageContent SurahViewState::contentOf(int page) const
{
    return page >= 0 && page < kPageCount ? PageContent {page + 1, 0} : PageContent {};
}

int SurahViewState::openingRow(const SuraVersesModel &verses, int page) const
{
    return verses.rowForAyahIndex(targetFor(page));
}

int SurahViewState::rowOf(const SuraVersesModel &verses, int suraIndex, int ayahIndex) const
{
    return verses.sura() == suraIndex + 1 ? verses.rowForAyahIndex(ayahIndex) : -1;
}

std::pair<int, int> SurahViewState::goToStart(int firstVisibleRow) const
{
    // A verse list has one row per verse, from the first.
    return {current(), firstVisibleRow};
}

void SurahViewState::followRecitation()
{
    // Recitation in another sura than the one shown leaves the pager where it is.
    const AudioProvider *audio = audioProvider();
    // An ayah below 1 must stop here: its index of −1 would be raised to 0 by goToAyah and scroll
    // to the first verse.
    if (!audio || audio->currentSura() != current() + 1 || audio->currentAyah() < 1)
        return;
    goToAyah(audio->currentSura() - 1, audio->currentAyah() - 1);
}

QVariantList SurahViewState::playbackRange() const
{
    if (current() < 0 || current() >= kPageCount)
        return {};
    const int sura = current() + 1;
    // First sura and ayah, then last sura and ayah, counted from 1: page 0 gives 1, 1, 1, 7.
    return {sura, 1, sura, SuraList::list[std::size_t(current())].ayahCount};
}
