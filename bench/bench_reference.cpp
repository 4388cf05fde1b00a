// Costs of the verse and page arithmetic that list views and the page view run per
// visible row and per scroll step.
#include "model/SuraAyah.h"
#include "model/SuraList.h"
#include "platform/system/AppPaths.h"
#include "util/quran/QuranData.h"
#include "util/quran/QuranInfo.h"
#include "util/quran/QuranTables.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The shipped tables with the script installed, or null after telling the state why not.
std::unique_ptr<QuranData> install(benchmark::State &state, QuranScript script)
{
    auto layout = std::make_unique<QuranData>(
        std::make_shared<const QuranTables>(QuranTables::fromFile(
            QDir(AppPaths::locateAssets(AppPaths::executableDir())).filePath(QLatin1String(QuranTables::kFileName)))),
        script);
    if (!layout->tables().isInstalled()) {
        state.SkipWithError("quran_tables.json is not installed: build the assets target");
        return nullptr;
    }
    if (layout->currentScript() != script) {
        state.SkipWithError("the IndoPak page tables were not built");
        return nullptr;
    }
    return layout;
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
    const auto layout = install(state, static_cast<QuranScript>(state.range(0)));
    if (!layout)
        return;
    int id = 0;
    for (auto _ : state) {
        id = id % SuraList::kVerseCount + 1;
        const SuraAyah verse = SuraAyah::fromId(id);
        benchmark::DoNotOptimize(QuranInfo::getPageFromSuraAndAyah(*layout, verse.sura, verse.ayah));
    }
}
BENCHMARK(BM_PageFromSuraAndAyah)->ArgName("script")->Arg(0)->Arg(1);

// The worst single lookup: the last verse of the sura that spans most pages.
static void BM_PageFromSuraAndAyahWorst(benchmark::State &state)
{
    const auto layout = install(state, QuranScript::uthmani);
    if (!layout)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(QuranInfo::getPageFromSuraAndAyah(*layout, 2, 286));
}
BENCHMARK(BM_PageFromSuraAndAyahWorst);

static void BM_PageBounds(benchmark::State &state)
{
    const auto layout = install(state, static_cast<QuranScript>(state.range(0)));
    if (!layout)
        return;
    const int pages = layout->pageCount();
    int page = 0;
    for (auto _ : state) {
        page = page % pages + 1;
        benchmark::DoNotOptimize(QuranInfo::getPageBounds(*layout, page));
    }
}
BENCHMARK(BM_PageBounds)->ArgName("script")->Arg(0)->Arg(1);
