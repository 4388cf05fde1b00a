#pragma once

#include "QuranDataSource.h"

// The 604-page Madani mushaf of the Uthmani script.
class QuranDataSourceMadani : public QuranDataSource
{
public:
    static constexpr int kPageCount = 604;

    // Null tables mean the shared ones.
    explicit QuranDataSourceMadani(std::shared_ptr<const QuranTables> tables = nullptr)
        : QuranDataSource(std::move(tables), QuranScript::uthmani)
    { }

    [[nodiscard]] QuranScript kind() const override { return QuranScript::uthmani; }
    [[nodiscard]] int pageCount() const override { return kPageCount; }
};
