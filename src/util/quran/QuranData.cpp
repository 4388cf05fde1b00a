/*
 * Publishes a script's page tables as one record that readers take whole. installScript fills a
 * record under the mutex, hands it to the list that owns it and then swaps the atomic pointer
 * behind installed(). The constructor installs once, so there is a record to read from the start.
 */
#include "util/quran/QuranData.h"

#include "model/SuraList.h"
#include "util/quran/QuranTables.h"

#include <QMutexLocker>

#include <array>

QuranData::QuranData(std::shared_ptr<const QuranTables> tables, QuranScript script)
    : m_tables(tables ? std::move(tables) : std::make_shared<const QuranTables>())
{
    installScript(script);
}

QuranData::~QuranData() = default;

std::span<const int> QuranData::suraAyahCount()
{
    // Filled on the first call and kept for the whole process, so the returned span does not
    // dangle.
    static const std::array<int, SuraList::kSuraCount> counts = [] {
        std::array<int, SuraList::kSuraCount> out {};
        for (int k = 0; k < SuraList::kSuraCount; ++k)
            out[k] = SuraList::list[k].ayahCount;
        return out;
    }();
    return counts;
}

QuranScript QuranData::installScript(QuranScript requested)
{
    QMutexLocker lock(&m_installMutex);
    auto next = std::make_unique<Installed>();
    const PageTableSet *set = m_tables->forScript(requested);
    next->script = requested;
    if (!set && requested == QuranScript::indopak) {
        qCWarning(lcReference) << "IndoPak page tables are not installed; using the Uthmani pages";
        next->script = QuranScript::uthmani;
        set = m_tables->madani();
    }
    if (set) {
        next->pageCount = set->pageCount;
        next->suraPageStart = set->suraPageStart;
        next->pageSuraStart = set->pageSuraStart;
        next->pageAyahStart = set->pageAyahStart;
    } else {
        qCWarning(lcReference) << "No page tables are installed: page numbers are unavailable";
    }
    // The owning list takes the record before readers can see it. The release store pairs with the
    // acquire load in installed(): whoever sees the new pointer also sees the filled fields.
    const Installed *raw = next.get();
    m_installs.push_back(std::move(next));
    m_current.store(raw, std::memory_order_release);
    return raw->script;
}

bool QuranData::isIndoPakAvailable() const
{
    return m_tables->hasNaskh();
}
