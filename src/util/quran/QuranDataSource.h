#pragma once

#include "QuranScript.h"

#include <memory>
#include <span>

class QuranTables;
struct PageTableSet;

// One script's page layout, for code that needs a particular script rather than the
// one installed in QuranData (the go-to dialog, the script switch).
class QuranDataSource
{
public:
    virtual ~QuranDataSource() = default;

    [[nodiscard]] virtual QuranScript kind() const = 0;
    // The printed page count of the script; the tables may be absent (optional content).
    [[nodiscard]] virtual int pageCount() const = 0;

    // Empty when the script's tables are not installed.
    [[nodiscard]] std::span<const int> getSuraForPageArray() const;
    [[nodiscard]] std::span<const int> getAyahForPageArray() const;
    [[nodiscard]] std::span<const int> suraPageStart() const;
    [[nodiscard]] bool isAvailable() const { return m_set != nullptr; }

    [[nodiscard]] static std::unique_ptr<QuranDataSource> forScript(QuranScript script);

protected:
    QuranDataSource(std::shared_ptr<const QuranTables> tables, QuranScript script);

private:
    std::shared_ptr<const QuranTables> m_tables;
    const PageTableSet *m_set = nullptr;
};
