#include "PageModeViewState.h"

#include "AnalyticsManager.h"
#include "LogCategories.h"
#include "QuranData.h"
#include "QuranInfo.h"
#include "QuranScript.h"

#include <algorithm>

PageModeViewState::PageModeViewState(QObject *parent)
    : QObject(parent)
{ }

PageModeViewState::~PageModeViewState() = default;

void PageModeViewState::setDataProvider(DataProvider *provider)
{
    if (m_dataProvider == provider)
        return;
    if (m_dataProvider)
        disconnect(m_dataProvider, nullptr, this, nullptr);
    m_dataProvider = provider;
    if (m_dataProvider)
        connect(m_dataProvider, &DataProvider::dataChanged, this, &PageModeViewState::contentChanged);
    Q_EMIT providersChanged();
    if (m_opened)
        loadPageInfos();
}

void PageModeViewState::setSurahProvider(SurahProvider *provider)
{
    if (m_surahProvider == provider)
        return;
    m_surahProvider = provider;
    Q_EMIT providersChanged();
}

void PageModeViewState::setScrollProvider(ScrollProvider *provider)
{
    if (m_scrollProvider == provider)
        return;
    m_scrollProvider = provider;
    Q_EMIT providersChanged();
}

void PageModeViewState::setAudioProvider(AudioProvider *provider)
{
    if (m_audioProvider == provider)
        return;
    if (m_audioProvider)
        disconnect(m_audioProvider, nullptr, this, nullptr);
    m_audioProvider = provider;
    if (m_audioProvider)
        connect(m_audioProvider, &AudioProvider::currentAyahChanged, this, &PageModeViewState::followRecitation);
    Q_EMIT providersChanged();
}

int PageModeViewState::titleSura() const
{
    if (m_current >= 0 && m_current < m_infos.size())
        return std::max(1, m_infos.at(m_current).start.sura);
    // While the facts are read, the installed page tables already know the page.
    if (m_current >= 0 && m_current < QuranData::pageCount())
        return QuranInfo::getSuraAyahStartOfPage(m_current + 1).sura;
    return 1;
}

void PageModeViewState::open(int pageIndex)
{
    m_opened = true;
    setCurrent(std::max(0, pageIndex));
    loadPageInfos();
}

void PageModeViewState::loadPageInfos()
{
    if (!m_dataProvider)
        return;
    const quint64 generation = ++m_generation;
    setLoading(true);
    // Until the content state has its stores the facts would come from no text.
    if (!m_dataProvider->loaded()) {
        connect(
            m_dataProvider, &DataProvider::loadFinished, this,
            [this, generation] {
                if (generation == m_generation)
                    loadPageInfos();
            },
            Qt::SingleShotConnection);
        return;
    }
    const int script = m_dataProvider->quranScriptValue();
    m_dataProvider->getAllSuraAyahPageInfo()
        .then(this,
              [this, generation, script](const QList<SuraAyahPageInfo> &infos) {
                  if (generation != m_generation)
                      return;
                  m_infos = infos;
                  m_scriptOfInfos = script;
                  m_targets.clear();
                  m_targets.reserve(infos.size());
                  for (const SuraAyahPageInfo &info : infos)
                      m_targets.append(info.startId);
                  const int target = m_infos.isEmpty() ? 0 : std::clamp(m_current, 0, int(m_infos.size()) - 1);
                  // A pager given its pages may report a swipe to its first page: the
                  // page asked for is set again after it.
                  Q_EMIT pageInfosChanged();
                  Q_EMIT targetsChanged();
                  setCurrent(target);
                  Q_EMIT titleChanged();
                  setLoading(false);
                  Q_EMIT jumpRequested(target);
              })
        .onFailed(this, [](const std::exception &error) {
            // The pager keeps its loading state: without page facts there is nothing to show.
            qCWarning(lcContent) << "Reading the page facts failed:" << error.what();
        });
}

void PageModeViewState::goToAyah(int suraIndex, int ayahIndex, int pageIndex)
{
    if (m_scrollProvider)
        m_scrollProvider->endScrolling();
    if (pageIndex != m_current && pageIndex >= 0 && pageIndex < m_targets.size()) {
        m_targets[pageIndex] = SuraAyah(suraIndex + 1, ayahIndex + 1).toId();
        Q_EMIT targetsChanged();
        setCurrent(pageIndex);
        Q_EMIT jumpRequested(pageIndex);
    }
    if (m_surahProvider)
        m_surahProvider->setPageScrollTarget(suraIndex, ayahIndex);
}

void PageModeViewState::jumpFromDialog(int suraIndex, int ayahIndex, int pageIndex)
{
    AnalyticsManager::monitor().forEvent(QStringLiteral("Jump Ayah Viewed"), QStringLiteral("Surah Page Viewed"),
                                         {{QStringLiteral("surah"), QString::number(suraIndex + 1)},
                                          {QStringLiteral("ayah"), QString::number(ayahIndex + 1)},
                                          {QStringLiteral("page"), QString::number(pageIndex + 1)}});
    goToAyah(suraIndex, ayahIndex, pageIndex);
}

void PageModeViewState::pageSwiped(int pageIndex)
{
    if (pageIndex < 0 || pageIndex >= m_targets.size() || pageIndex == m_current)
        return;
    bool changed = false;
    for (const int neighbour : {pageIndex - 1, pageIndex + 1}) {
        if (neighbour < 0 || neighbour >= m_targets.size())
            continue;
        const int first = firstVerseIdOf(neighbour);
        if (m_targets[neighbour] != first) {
            m_targets[neighbour] = first;
            changed = true;
        }
    }
    if (changed)
        Q_EMIT targetsChanged();
    setCurrent(pageIndex);
}

int PageModeViewState::pageNumberFor(int pageIndex) const
{
    if (pageIndex >= 0 && pageIndex < m_infos.size())
        return m_infos.at(pageIndex).page;
    return pageIndex + 1;
}

int PageModeViewState::targetFor(int pageIndex) const
{
    return pageIndex >= 0 && pageIndex < m_targets.size() ? m_targets.at(pageIndex) : 0;
}

SuraAyah PageModeViewState::currentStart() const
{
    return m_current >= 0 && m_current < m_infos.size() ? m_infos.at(m_current).start : SuraAyah();
}

SuraAyah PageModeViewState::currentEnd() const
{
    return m_current >= 0 && m_current < m_infos.size() ? m_infos.at(m_current).end : SuraAyah();
}

void PageModeViewState::followRecitation()
{
    // The page stays; only the verse the pages scroll to moves.
    if (!m_audioProvider || m_audioProvider->currentSura() < 1 || m_audioProvider->currentAyah() < 1)
        return;
    goToAyah(m_audioProvider->currentSura() - 1, m_audioProvider->currentAyah() - 1, m_current);
}

void PageModeViewState::contentChanged()
{
    if (!m_opened || !m_dataProvider)
        return;
    // A new word database changes only the glosses, which the pages read again
    // themselves; the reader stays on the page.
    if (m_dataProvider->quranScriptValue() == m_scriptOfInfos)
        return;
    // Still reading the first facts: read them again for the new script, at the page asked for.
    if (m_scriptOfInfos < 0) {
        loadPageInfos();
        return;
    }
    // Page numbers of one script mean other verses in the other: start again at the
    // first page of text (the IndoPak mushaf opens with a cover page).
    setCurrent(m_dataProvider->quranScript() == QuranScript::indopak ? 1 : 0);
    loadPageInfos();
}

int PageModeViewState::firstVerseIdOf(int pageIndex) const
{
    return pageIndex >= 0 && pageIndex < m_infos.size() ? m_infos.at(pageIndex).startId : 0;
}

void PageModeViewState::setCurrent(int pageIndex)
{
    if (m_current == pageIndex)
        return;
    m_current = pageIndex;
    Q_EMIT currentChanged();
    Q_EMIT titleChanged();
}

void PageModeViewState::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}
