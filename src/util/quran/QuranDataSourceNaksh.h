#pragma once

#include "QuranDataSource.h"

// The 611-page Naskh mushaf of the IndoPak script. Its page tables open with a cover
// page that repeats 1:1 and close with an entry past the last page.
class QuranDataSourceNaksh : public QuranDataSource
{
public:
    static constexpr int kPageCount = 611;

    // Null tables mean the shared ones.
    explicit QuranDataSourceNaksh(std::shared_ptr<const QuranTables> tables = nullptr)
        : QuranDataSource(std::move(tables), QuranScript::indopak)
    { }

    [[nodiscard]] QuranScript kind() const override { return QuranScript::indopak; }
    [[nodiscard]] int pageCount() const override { return kPageCount; }
};
