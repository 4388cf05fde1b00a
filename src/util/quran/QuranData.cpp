#include "util/quran/QuranData.h"

#include "model/SuraList.h"
#include "util/quran/QuranTables.h"

#include <QMutex>
#include <QMutexLocker>

#include <array>
#include <atomic>
#include <vector>

namespace {

std::atomic<const QuranData::Installed *> g_current {nullptr};
QMutex g_installMutex;
// Every set ever installed; see the class comment for why none is freed. A process
// installs a handful at most (start-up plus each script switch).
std::vector<std::unique_ptr<const QuranData::Installed>> g_installs;

// With onlyIfNone, a set installed meanwhile by another thread wins.
const QuranData::Installed *install(QuranScript requested, bool onlyIfNone)
{
    QMutexLocker lock(&g_installMutex);
    if (onlyIfNone) {
        if (const QuranData::Installed *current = g_current.load(std::memory_order_acquire))
            return current;
    }
    std::shared_ptr<const QuranTables> tables = QuranTables::shared();
    auto next = std::make_unique<QuranData::Installed>();
    const PageTableSet *set = tables->forScript(requested);
    next->script = requested;
    if (!set && requested == QuranScript::indopak) {
        qCWarning(lcReference) << "IndoPak page tables are not installed; using the Uthmani pages";
        next->script = QuranScript::uthmani;
        set = tables->madani();
    }
    if (set) {
        next->pageCount = set->pageCount;
        next->suraPageStart = set->suraPageStart;
        next->pageSuraStart = set->pageSuraStart;
        next->pageAyahStart = set->pageAyahStart;
    } else {
        qCWarning(lcReference) << "No page tables are installed: page numbers are unavailable";
    }
    next->tables = std::move(tables);

    const QuranData::Installed *raw = next.get();
    g_installs.push_back(std::move(next));
    g_current.store(raw, std::memory_order_release);
    return raw;
}

} // namespace

const QuranData::Installed &QuranData::installed()
{
    const Installed *current = g_current.load(std::memory_order_acquire);
    // Null only for code that runs before start-up installed a script (tools, tests).
    if (Q_UNLIKELY(!current))
        current = install(QuranScript::uthmani, true);
    return *current;
}

std::span<const int> QuranData::suraAyahCount()
{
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
    return install(requested, false)->script;
}

bool QuranData::isIndoPakAvailable()
{
    return QuranTables::shared()->hasNaskh();
}
