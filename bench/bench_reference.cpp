// Costs of the verse and page arithmetic that list views and the page view run per
// visible row and per scroll step.
#include "model/SuraAyah.h"
#include "model/SuraList.h"
#include "util/quran/QuranData.h"
#include "util/quran/QuranInfo.h"
#include "util/quran/QuranTables.h"

#include <benchmark/benchmark.h>

namespace {

bool install(benchmark::State &state, QuranScript script)
{
    if (!QuranTables::shared()->isInstalled()) {
        state.SkipWithError("quran_tables.json is not installed: build the assets target");
        return false;
    }
    if (QuranData::installScript(script) != script) {
        state.SkipWithError("the IndoPak page tables were not built");
        return false;
    }
    return true;
}

} // namespace

static void BM_FromId(benchmark::State &state)
{
    int id = 0;
    for (auto _ : state) {
        id = id % SuraList::kVerseCount + 1;
        benchmark::DoNotOptimize(SuraAyah::fromId(id));
    }
}
BENCHMARK(BM_FromId);

// Cycles through all verses, so suras spanning many pages (the long walks) are included;
// the figure includes one fromId.
static void BM_PageFromSuraAndAyah(benchmark::State &state)
{
    if (!install(state, static_cast<QuranScript>(state.range(0))))
        return;
    int id = 0;
    for (auto _ : state) {
        id = id % SuraList::kVerseCount + 1;
        const SuraAyah verse = SuraAyah::fromId(id);
        benchmark::DoNotOptimize(QuranInfo::getPageFromSuraAndAyah(verse.sura, verse.ayah));
    }
}
BENCHMARK(BM_PageFromSuraAndAyah)->ArgName("script")->Arg(0)->Arg(1);

// The worst single lookup: the last verse of the sura that spans most pages.
static void BM_PageFromSuraAndAyahWorst(benchmark::State &state)
{
    if (!install(state, QuranScript::uthmani))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(QuranInfo::getPageFromSuraAndAyah(2, 286));
}
BENCHMARK(BM_PageFromSuraAndAyahWorst);

static void BM_PageBounds(benchmark::State &state)
{
    if (!install(state, static_cast<QuranScript>(state.range(0))))
        return;
    const int pages = QuranData::pageCount();
    int page = 0;
    for (auto _ : state) {
        page = page % pages + 1;
        benchmark::DoNotOptimize(QuranInfo::getPageBounds(page));
    }
}
BENCHMARK(BM_PageBounds)->ArgName("script")->Arg(0)->Arg(1);
