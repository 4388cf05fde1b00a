#include "provider/reading/PageModeViewState.h"

#include "model/QuranScript.h"
#include "platform/l10n/InterfaceText.h"
#include "platform/system/LogCategories.h"
#include "provider/reading/SuraVersesModel.h"
#include "repository/db/DatabaseError.h"
#include "util/quran/QuranData.h"
#include "util/quran/QuranInfo.h"

#include <algorithm>

PageModeViewState::PageModeViewState(QObject *parent)
    : ReadingPagerState(&SurahProvider::pageScrollTargetChanged, parent)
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

int PageModeViewState::titleSura() const
{
    const int page = current();
    if (page >= 0 && page < m_infos.size())
        return std::max(1, m_infos.at(page).start.sura);
    // While the facts are read, the page tables in force already know the page.
    if (m_dataProvider && page >= 0 && page < m_dataProvider->quranData().pageCount())
        return QuranInfo::getSuraAyahStartOfPage(m_dataProvider->quranData(), page + 1).sura;
    return 1;
}

QString PageModeViewState::title() const
{
    return QuranInfo::getSuraPageTitle(localization(), titleSura(), pageNumberFor(current()));
}

void PageModeViewState::open(int pageIndex)
{
    m_opened = true;
    setCurrent(std::max(0, pageIndex));
    loadPageInfos();
}

void PageModeViewState::retry()
{
    if (!m_dataProvider)
        return;
    // Fresh stores first: a store remembers a failed open for its life.
    m_dataProvider->retry();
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
                  const int target = m_infos.isEmpty() ? 0 : std::clamp(current(), 0, int(m_infos.size()) - 1);
                  // A pager given its pages may report a swipe to its first page: the
                  // page asked for is set again after it.
                  Q_EMIT pagesChanged();
                  resetTargets(int(m_infos.size()), -1, 0);
                  setCurrent(target);
                  Q_EMIT titleChanged();
                  setLoading(false);
                  Q_EMIT jumpRequested(target);
              })
        .onFailed(this, [this, generation](const std::exception &error) {
            qCWarning(lcContent) << "Reading the page facts failed:" << error.what();
            if (generation != m_generation)
                return;
            // Without page facts there are no pages: say why instead of spinning.
            setError(InterfaceText::get("error_pages_unreadable",
                                        {{QLatin1String("reason"), DatabaseError::reasonOf(error)}}));
        });
}

void PageModeViewState::goToAyah(int suraIndex, int ayahIndex, int pageIndex)
{
    endAutoScroll();
    if (pageIndex != current() && pageIndex >= 0 && pageIndex < m_targets.size()) {
        m_targets[pageIndex] = SuraAyah(suraIndex + 1, ayahIndex + 1).toId();
        Q_EMIT targetsChanged();
        setCurrent(pageIndex);
        Q_EMIT jumpRequested(pageIndex);
    }
    if (surahProvider())
        surahProvider()->setPageScrollTarget(suraIndex, ayahIndex);
}

void PageModeViewState::jumpFromDialog(int suraIndex, int ayahIndex, int pageIndex)
{
    reportDialogJump(QStringLiteral("Surah Page Viewed"), suraIndex, ayahIndex, pageIndex);
    goToAyah(suraIndex, ayahIndex, pageIndex);
}

int PageModeViewState::pageNumberFor(int pageIndex) const
{
    if (pageIndex >= 0 && pageIndex < m_infos.size())
        return m_infos.at(pageIndex).page;
    return pageIndex + 1;
}

SuraAyah PageModeViewState::currentStart() const
{
    if (current() >= 0 && current() < m_infos.size())
        return m_infos.at(current()).start;
    if (m_dataProvider && current() >= 0 && current() < m_dataProvider->quranData().pageCount())
        return QuranInfo::getSuraAyahStartOfPage(m_dataProvider->quranData(), current() + 1);
    return {};
}

void PageModeViewState::pickFromList(int pageIndex)
{
    // The pager turns and reports the swipe, which resets the neighbours as a swipe does.
    if (pageIndex >= 0 && pageIndex < pageCount())
        Q_EMIT jumpRequested(pageIndex);
}

PageContent PageModeViewState::contentOf(int page) const
{
    return page >= 0 && page < m_infos.size() ? PageContent {0, m_infos.at(page).page} : PageContent {};
}

int PageModeViewState::openingRow(const SuraVersesModel &verses, int page) const
{
    return verses.rowForVerseId(targetFor(page));
}

int PageModeViewState::rowOf(const SuraVersesModel &verses, int suraIndex, int ayahIndex) const
{
    return verses.rowForVerse(suraIndex + 1, ayahIndex + 1);
}

std::pair<int, int> PageModeViewState::goToStart(int) const
{
    const SuraAyah start = currentStart();
    return {std::max(0, start.sura - 1), std::max(0, start.ayah - 1)};
}

void PageModeViewState::followRecitation()
{
    // The page stays; only the verse the pages scroll to moves.
    const AudioProvider *audio = audioProvider();
    if (!audio || audio->currentSura() < 1 || audio->currentAyah() < 1)
        return;
    goToAyah(audio->currentSura() - 1, audio->currentAyah() - 1, current());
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

int PageModeViewState::topTarget(int page) const
{
    return page >= 0 && page < m_infos.size() ? m_infos.at(page).startId : 0;
}

QVariantList PageModeViewState::playbackRange() const
{
    if (current() < 0 || current() >= m_infos.size())
        return {};
    const SuraAyahPageInfo &info = m_infos.at(current());
    return {info.start.sura, info.start.ayah, info.end.sura, info.end.ayah};
}
