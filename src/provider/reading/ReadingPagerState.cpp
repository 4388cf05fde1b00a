/*
 * Keeps the shown page and one scroll target per page, and relays provider signals to the pages. A
 * swipe or a subclass changes the targets and the current page, and the signals sent from here let
 * pages and title follow. Verse scroll requests pass straight through from the surah provider,
 * while recitation moves go to the subclass's followRecitation. Loading and error form one state
 * with a shared signal. Providers are held as QPointers, so they are not owned and read as null
 * once destroyed.
 */
#include "provider/reading/ReadingPagerState.h"

#include "platform/l10n/Localization.h"
#include "util/analytics/AnalyticsManager.h"

#include <algorithm>

ReadingPagerState::ReadingPagerState(ScrollTargetSignal scrollTargetSignal, QObject *parent)
    : QObject(parent)
    , m_scrollTargetSignal(scrollTargetSignal)
{
    // The title depends on the page shown, so each page change also announces a new title and
    // subclasses need not do so.
    connect(this, &ReadingPagerState::currentChanged, this, &ReadingPagerState::titleChanged);
}

ReadingPagerState::~ReadingPagerState() = default;

void ReadingPagerState::setSurahProvider(SurahProvider *provider)
{
    if (m_surahProvider == provider)
        return;
    if (m_surahProvider)
        disconnect(m_surahProvider, nullptr, this, nullptr);
    m_surahProvider = provider;
    // The subclass chose this signal in the constructor; connecting signal to signal forwards its
    // sura and ayah unchanged.
    if (m_surahProvider)
        connect(m_surahProvider, m_scrollTargetSignal, this, &ReadingPagerState::scrollTargetChanged);
    Q_EMIT providersChanged();
}

void ReadingPagerState::setScrollProvider(ScrollProvider *provider)
{
    if (m_scrollProvider == provider)
        return;
    m_scrollProvider = provider;
    Q_EMIT providersChanged();
}

void ReadingPagerState::setAudioProvider(AudioProvider *provider)
{
    if (m_audioProvider == provider)
        return;
    if (m_audioProvider)
        disconnect(m_audioProvider, nullptr, this, nullptr);
    m_audioProvider = provider;
    if (m_audioProvider)
        connect(m_audioProvider, &AudioProvider::currentAyahChanged, this, [this] { followRecitation(); });
    Q_EMIT providersChanged();
}

void ReadingPagerState::setAnalytics(AnalyticsManager *analytics)
{
    if (m_analytics == analytics)
        return;
    m_analytics = analytics;
    Q_EMIT providersChanged();
}

void ReadingPagerState::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    if (m_localization)
        disconnect(m_localization, nullptr, this, nullptr);
    m_localization = localization;
    if (m_localization)
        connect(m_localization, &Localization::languageChanged, this, &ReadingPagerState::titleChanged);
    Q_EMIT providersChanged();
    // Sent even when the localization is removed, since the title may read differently without it.
    Q_EMIT titleChanged();
}

void ReadingPagerState::pageSwiped(int page)
{
    // With no targets yet, every page is out of range and the swipe is ignored.
    if (page < 0 || page >= m_targets.size() || page == m_current)
        return;
    bool changed = false;
    // The page swiped to keeps its own target. Going from page 4 to 5 resets 4 and 6; at page 0
    // the neighbour -1 is skipped.
    for (const int neighbour : {page - 1, page + 1}) {
        if (neighbour < 0 || neighbour >= m_targets.size())
            continue;
        const int top = topTarget(neighbour);
        if (m_targets[neighbour] != top) {
            m_targets[neighbour] = top;
            changed = true;
        }
    }
    if (changed)
        Q_EMIT targetsChanged();
    setCurrent(page);
}

int ReadingPagerState::targetFor(int page) const
{
    return page >= 0 && page < m_targets.size() ? m_targets.at(page) : 0;
}

void ReadingPagerState::requestGoToDialog(int firstVisibleRow)
{
    // A negative row, as from a list with no verse on screen, counts as the first row.
    const auto [suraIndex, ayahIndex] = goToStart(std::max(firstVisibleRow, 0));
    Q_EMIT goToDialogRequested(suraIndex, ayahIndex);
}

void ReadingPagerState::setCurrent(int page)
{
    if (m_current == page)
        return;
    m_current = page;
    Q_EMIT currentChanged();
}

void ReadingPagerState::setLoading(bool loading)
{
    // Asking for loading again still goes through if there is an error to clear.
    if (m_loading == loading && (!loading || m_error.isEmpty()))
        return;
    m_loading = loading;
    // Only a new load clears the error; setLoading(false) leaves it readable.
    if (loading)
        m_error.clear();
    Q_EMIT loadingChanged();
}

void ReadingPagerState::setError(const QString &error)
{
    m_error = error;
    m_loading = false;
    Q_EMIT loadingChanged();
}

void ReadingPagerState::resetTargets(int count, int page, int target)
{
    m_targets.clear();
    m_targets.reserve(count);
    // topTarget is asked for each page here, so whatever a subclass reads there must be in place
    // before the call. A page outside 0 to count - 1 leaves all pages at their top, and a count of
    // 0 empties the list.
    for (int p = 0; p < count; ++p)
        m_targets.append(p == page ? target : topTarget(p));
    Q_EMIT targetsChanged();
}

void ReadingPagerState::endAutoScroll()
{
    if (m_scrollProvider)
        m_scrollProvider->endScrolling();
}

void ReadingPagerState::reportDialogJump(const QString &screen, int suraIndex, int ayahIndex, int pageIndex) const
{
    if (!m_analytics)
        return;
    // Reported numbers start at 1: sura index 1 with ayah index 254 is sent as surah 2, ayah 255.
    m_analytics->forEvent(QStringLiteral("Jump Ayah Viewed"), screen,
                          {{QStringLiteral("surah"), QString::number(suraIndex + 1)},
                           {QStringLiteral("ayah"), QString::number(ayahIndex + 1)},
                           {QStringLiteral("page"), QString::number(pageIndex + 1)}});
}
