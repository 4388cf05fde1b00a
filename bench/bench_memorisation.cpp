// Costs of the memorisation progress: what every sura row binds (its fraction, per row of
// the home grid and the list beside the text), and the read of the whole progress the
// state makes at start and after an import, with every verse of the text memorised.
#include "model/SuraList.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/AppPaths.h"
#include "platform/system/DeploymentSettings.h"
#include "provider/library/BookmarkProvider.h"
#include "provider/memorisation/MemorisationProgress.h"
#include "repository/db/DbWorker.h"
#include "repository/user/BookmarkRepository.h"
#include "util/quran/QuranInfo.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A fresh profile whose library holds every verse memorised, and the state over it.
class ProgressSetup
{
public:
    ProgressSetup()
    {
        const AppPaths paths(m_profile.path(), QString());
        m_stores = StoreEnvironment {
            .databasesDir = paths.dirDatabases(),
            .filesDir = paths.dirFiles(),
            .assetsDir = QString(),
            .databaseKey = DeploymentSettings::defaults().databaseKey,
            .fileLog = nullptr,
        };
        QList<MemorisedVerse> all;
        for (int sura = 1; sura <= SuraList::kSuraCount; ++sura) {
            for (int ayah = 1; ayah <= QuranInfo::getAyahCount(sura); ++ayah)
                all.append({sura, ayah, 1766000000000});
        }
        BookmarkRepository(m_stores).mergeMemorised(all);
        m_prefs = std::make_unique<PreferenceStore>(QDir(m_profile.path()).filePath(QStringLiteral("prefs.json")));
        m_worker = std::make_unique<DbWorker>();
        m_library = std::make_unique<BookmarkProvider>(m_prefs.get(), m_worker.get(), m_stores);
        m_progress = std::make_unique<MemorisationProgress>(m_library.get(), m_worker.get(), nullptr);
        const QDeadlineTimer deadline(20000);
        while (!m_progress->loaded() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ~ProgressSetup()
    {
        m_progress.reset();
        m_library.reset();
        m_worker.reset();
    }

    [[nodiscard]] const StoreEnvironment &stores() const { return m_stores; }
    [[nodiscard]] MemorisationProgress &progress() const { return *m_progress; }

private:
    QTemporaryDir m_profile;
    StoreEnvironment m_stores;
    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<DbWorker> m_worker;
    std::unique_ptr<BookmarkProvider> m_library;
    std::unique_ptr<MemorisationProgress> m_progress;
};

ProgressSetup *made = nullptr;

ProgressSetup &setup()
{
    // Taken down while the application object still exists: the database thread cannot
    // be stopped once it is gone.
    if (!made) {
        made = new ProgressSetup;
        qAddPostRoutine([] {
            delete made;
            made = nullptr;
        });
    }
    return *made;
}

} // namespace

// The bindings of all 114 sura rows once.
static void BM_FractionOfEverySura(benchmark::State &state)
{
    const MemorisationProgress &progress = setup().progress();
    const int revision = progress.revision();
    for (auto _ : state) {
        double sum = 0;
        for (int sura = 1; sura <= SuraList::kSuraCount; ++sura)
            sum += progress.fractionOf(sura, revision);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * SuraList::kSuraCount);
}
BENCHMARK(BM_FractionOfEverySura);

// The accessible description, bound only by a row with progress.
static void BM_DescribeASura(benchmark::State &state)
{
    const MemorisationProgress &progress = setup().progress();
    for (auto _ : state)
        benchmark::DoNotOptimize(progress.describe(2, 0));
}
BENCHMARK(BM_DescribeASura);

// The store's read of the whole progress (6,236 verses), on the database worker at start.
static void BM_ReadEveryMemorisedVerse(benchmark::State &state)
{
    BookmarkRepository store(setup().stores());
    for (auto _ : state)
        benchmark::DoNotOptimize(store.memorisedVerses());
}
BENCHMARK(BM_ReadEveryMemorisedVerse)->Unit(benchmark::kMicrosecond);
