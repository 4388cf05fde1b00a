/*
 * Looks up one script's table set at construction and hands out views of it. A script without
 * tables gives empty spans here; no other script's tables take their place.
 */
#include "QuranDataSource.h"

#include "QuranDataSourceMadani.h"
#include "QuranDataSourceNaksh.h"
#include "QuranTables.h"

// m_tables is declared before m_set, so it is ready when the lookup uses it; the lookup must go
// through the member, as the parameter may be moved from.
QuranDataSource::QuranDataSource(std::shared_ptr<const QuranTables> tables, QuranScript script)
    : m_tables(tables ? std::move(tables) : QuranTables::shared())
    , m_set(m_tables->forScript(script))
{ }

std::span<const int> QuranDataSource::getSuraForPageArray() const
{
    return m_set ? std::span<const int>(m_set->pageSuraStart) : std::span<const int>();
}

std::span<const int> QuranDataSource::getAyahForPageArray() const
{
    return m_set ? std::span<const int>(m_set->pageAyahStart) : std::span<const int>();
}

std::span<const int> QuranDataSource::suraPageStart() const
{
    return m_set ? std::span<const int>(m_set->suraPageStart) : std::span<const int>();
}

std::unique_ptr<QuranDataSource> QuranDataSource::forScript(QuranScript script)
{
    if (script == QuranScript::indopak)
        return std::make_unique<QuranDataSourceNaksh>();
    return std::make_unique<QuranDataSourceMadani>();
}
