/*
 * Copies the sura-to-page table from its data source once and answers from the copy. Without
 * tables the copy is empty, so the size check answers -1 for every sura.
 */
#include "QuranInfoRepository.h"

#include "QuranDataSourceMadani.h"

QuranInfoRepository::QuranInfoRepository(std::shared_ptr<const QuranDataSource> dataSource)
    : m_dataSource(dataSource ? std::move(dataSource) : std::make_shared<const QuranDataSourceMadani>())
    , m_pageCount(m_dataSource->pageCount())
{
    const std::span<const int> starts = m_dataSource->suraPageStart();
    m_suraPageStart.assign(starts.begin(), starts.end());
}

int QuranInfoRepository::getPageNumberForSura(int sura) const
{
    if (sura < 1 || static_cast<size_t>(sura) > m_suraPageStart.size())
        return -1;
    return m_suraPageStart[sura - 1];
}
