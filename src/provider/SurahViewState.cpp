/*
 * Drives a pager of suras from three sides: explicit jumps, swipes and the recitation. Jumps and
 * recitation meet in goToAyah, which moves the pager if needed and then passes the verse on
 * through SurahProvider, while open and pageSwiped change just the state kept here. The providers
 * are optional; each is checked before use. Targets are published before the current page changes,
 * so a page that becomes current already has its verse.
 */
#include "SurahViewState.h"

#include "AnalyticsManager.h"
#include "AudioProvider.h"
#include "ScrollProvider.h"
#include "SuraList.h"
#include "SurahProvider.h"
#include "UserDataProvider.h"

#include <algorithm>

SurahViewState::SurahViewState(QObject *parent)
    : QObject(parent)
    , m_targets(kPageCount, 0)
{ }

SurahViewState::~SurahViewState() = default;

void SurahViewState::setUserData(UserDataProvider *provider)
{
    if (m_userData == provider)
        return;
    m_userData = provider;
    Q_EMIT providersChanged();
}

void SurahViewState::setSurahProvider(SurahProvider *provider)
{
    if (m_surahProvider == provider)
        return;
    m_surahProvider = provider;
    Q_EMIT providersChanged();
}

void SurahViewState::setScrollProvider(ScrollProvider *provider)
{
    if (m_scrollProvider == provider)
        return;
    m_scrollProvider = provider;
    Q_EMIT providersChanged();
}

void SurahViewState::setAudioProvider(AudioProvider *provider)
{
    if (m_audioProvider == provider)
        return;
    // Without this the previous provider would go on moving the pager through followRecitation.
    if (m_audioProvider)
        disconnect(m_audioProvider, nullptr, this, nullptr);
    m_audioProvider = provider;
    if (m_audioProvider)
        connect(m_audioProvider, &AudioProvider::currentAyahChanged, this, &SurahViewState::followRecitation);
    Q_EMIT providersChanged();
}

QString SurahViewState::recentlyReadValue(int suraIndex, int ayahIndex)
{
    const int sura = std::clamp(suraIndex, 0, kPageCount - 1);
    // The clamp keeps the table lookup in range; the ayah index is added as it comes. If 7 verses
    // precede sura index 1, ayah index 0 there gives 7 + 0 + 1, so "8".
    return QString::number(SuraList::versesBefore[std::size_t(sura)] + ayahIndex + 1);
}

void SurahViewState::open(int suraIndex, int ayahIndex)
{
    const int page = std::clamp(suraIndex, 0, kPageCount - 1);
    // A fresh list drops the targets left by earlier jumps, so one page at most has a target other
    // than 0.
    m_targets = QList<int>(kPageCount, 0);
    m_targets[page] = std::max(ayahIndex, 0);
    Q_EMIT targetsChanged();
    setCurrent(page);
    if (m_userData)
        m_userData->updateLastReadSuraAyaList(recentlyReadValue(page, std::max(ayahIndex, 0)));
}

void SurahViewState::goToAyah(int suraIndex, int ayahIndex)
{
    if (suraIndex < 0 || suraIndex >= kPageCount)
        return;
    if (m_scrollProvider)
        m_scrollProvider->endScrolling();
    // Within the sura already shown, neither the targets nor the pager change; the scroll target
    // sent below does the work.
    if (suraIndex != m_current) {
        m_targets = QList<int>(kPageCount, 0);
        m_targets[suraIndex] = std::max(ayahIndex, 0);
        Q_EMIT targetsChanged();
        setCurrent(suraIndex);
        Q_EMIT jumpRequested(suraIndex);
    }
    if (m_surahProvider)
        m_surahProvider->setSuraScrollTarget(suraIndex, std::max(ayahIndex, 0));
}

void SurahViewState::jumpFromDialog(int suraIndex, int ayahIndex, int pageIndex)
{
    AnalyticsManager::monitor().forEvent(QStringLiteral("Jump Ayah Viewed"), QStringLiteral("Surah Viewed"),
                                         {{QStringLiteral("surah"), QString::number(suraIndex + 1)},
                                          {QStringLiteral("ayah"), QString::number(ayahIndex + 1)},
                                          {QStringLiteral("page"), QString::number(pageIndex + 1)}});
    goToAyah(suraIndex, ayahIndex);
}

void SurahViewState::pageSwiped(int page)
{
    if (page < 0 || page >= kPageCount || page == m_current)
        return;
    bool changed = false;
    for (const int neighbour : {page - 1, page + 1}) {
        // The page swiped to keeps its own target. Going from page 5 to page 6 resets 5 and 7, and
        // the signal is sent once, and just if one of them was not 0 already.
        if (neighbour >= 0 && neighbour < kPageCount && m_targets[neighbour] != 0) {
            m_targets[neighbour] = 0;
            changed = true;
        }
    }
    if (changed)
        Q_EMIT targetsChanged();
    setCurrent(page);
}

int SurahViewState::targetFor(int page) const
{
    return page >= 0 && page < kPageCount ? m_targets[page] : 0;
}

void SurahViewState::followRecitation()
{
    // Recitation in another sura than the one shown leaves the pager where it is.
    if (!m_audioProvider || m_audioProvider->currentSura() != m_current + 1 || m_audioProvider->currentAyah() < 1)
        return;
    // The provider counts from 1 and the pager from 0: sura 3, ayah 5 becomes goToAyah(2, 4),
    // reached when m_current is 2.
    goToAyah(m_audioProvider->currentSura() - 1, m_audioProvider->currentAyah() - 1);
}

void SurahViewState::setCurrent(int page)
{
    // m_current starts at 0, so opening sura index 0 on a new object sends targetsChanged but no
    // currentChanged.
    if (m_current == page)
        return;
    m_current = page;
    Q_EMIT currentChanged();
}
