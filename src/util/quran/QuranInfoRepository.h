#pragma once

#include "QuranDataSource.h"

#include <memory>
#include <vector>

// The sura-to-page table of one script, for choosing a page by sura.
class QuranInfoRepository
{
public:
    explicit QuranInfoRepository(std::shared_ptr<const QuranDataSource> dataSource);

    // The page on which the sura begins; -1 for a sura outside 1..114 or when the
    // script's tables are not installed.
    [[nodiscard]] int getPageNumberForSura(int sura) const;
    [[nodiscard]] int pageCount() const { return m_pageCount; }
    [[nodiscard]] const QuranDataSource &dataSource() const { return *m_dataSource; }

private:
    std::shared_ptr<const QuranDataSource> m_dataSource;
    int m_pageCount;
    std::vector<int> m_suraPageStart;
};
