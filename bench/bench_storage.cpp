// Costs of the store reads behind the reading views and search, on the shipped databases.
// Run from bin/ so the assets are found (or set QURAN_ASSETS_DIR).
#include "platform/system/AppPaths.h"
#include "platform/system/DeploymentSettings.h"
#include "repository/content/CorpusRepository.h"
#include "repository/content/QuranRepository.h"
#include "repository/content/TranslationRepository.h"
#include "repository/content/WordRepository.h"
#include "util/quran/QuranTables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {
// Stores kept in profileDir that copy from the built assets.
StoreEnvironment storesIn(const QString &profileDir)
{
    const AppPaths paths = AppPaths::resolve(profileDir);
    return StoreEnvironment {
        .databasesDir = paths.dirDatabases(),
        .filesDir = paths.dirFiles(),
        .assetsDir = paths.assetsDir(),
        .databaseKey = DeploymentSettings::defaults().databaseKey,
        .fileLog = nullptr,
    };
}

bool assetsPresent(benchmark::State &state)
{
    const AppPaths paths = AppPaths::resolve();
    for (const char *name : {"quran.db", "en_sahih.db", "words_en.db"}) {
        if (!QFile::exists(paths.assetPath(QString::fromLatin1(name)))) {
            state.SkipWithError("assets are not built");
            return false;
        }
    }
    return true;
}

Translations sahih()
{
    Translations entry;
    entry.name = QStringLiteral("English - Saheeh International");
    entry.fileName = QStringLiteral("en_sahih");
    return entry;
}

// The stores a reading view uses, opened (and copied on this first use) once.
struct Stores {
    QTemporaryDir profile;
    StoreEnvironment environment {storesIn(profile.path())};
    QuranRepository quran {environment};
    std::vector<std::unique_ptr<TranslationRepository>> translations;
    WordRepository words {environment,
                          std::make_shared<const QuranTables>(QuranTables::fromFile(
                              QDir(environment.assetsDir).filePath(QLatin1String(QuranTables::kFileName))))};

    explicit Stores(int translationCount)
    {
        // Three selected translations; only one ships, so the same file serves three stores,
        // each with its own connection as three different files would have.
        for (int i = 0; i < translationCount; ++i)
            translations.push_back(std::make_unique<TranslationRepository>(environment, sahih()));
        (void)quran.database();
        for (auto &t : translations)
            (void)t->database();
        (void)words.database();
    }
};
} // namespace

// Everything the verse list loads for sura 2: Arabic, three translations and the glosses.
static void BM_ReadSuraForDisplay(benchmark::State &state)
{
    if (!assetsPresent(state))
        return;
    Stores stores(3);
    for (auto _ : state) {
        auto arabic = stores.quran.getVerses(2);
        benchmark::DoNotOptimize(arabic);
        for (auto &t : stores.translations) {
            auto verses = t->getVerses(2);
            benchmark::DoNotOptimize(verses);
        }
        auto words = stores.words.getWordsBySura(2);
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(BM_ReadSuraForDisplay)->Unit(benchmark::kMillisecond);

static void BM_VersesOfSuraOneStore(benchmark::State &state)
{
    if (!assetsPresent(state))
        return;
    Stores stores(1);
    for (auto _ : state) {
        auto verses = stores.translations.front()->getVerses(2);
        benchmark::DoNotOptimize(verses);
    }
}
BENCHMARK(BM_VersesOfSuraOneStore)->Unit(benchmark::kMillisecond);

static void BM_WordsOfSura(benchmark::State &state)
{
    if (!assetsPresent(state))
        return;
    Stores stores(0);
    for (auto _ : state) {
        auto words = stores.words.getWordsBySura(2);
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(BM_WordsOfSura)->Unit(benchmark::kMillisecond);

// The page-info load asks for one verse per page; a collection can ask for thousands.
static void BM_VersesByAllIds(benchmark::State &state)
{
    if (!assetsPresent(state))
        return;
    Stores stores(0);
    QList<int> ids;
    for (int id = 1; id <= 6236; ++id)
        ids.append(id);
    for (auto _ : state) {
        auto verses = stores.quran.getVersesByIds(ids);
        benchmark::DoNotOptimize(verses);
    }
}
BENCHMARK(BM_VersesByAllIds)->Unit(benchmark::kMillisecond);

static void BM_FullTextSearchOneTranslation(benchmark::State &state)
{
    if (!assetsPresent(state))
        return;
    Stores stores(1);
    for (auto _ : state) {
        auto verses = stores.translations.front()->searchTranslation(QStringLiteral("mercy*"));
        benchmark::DoNotOptimize(verses);
    }
}
BENCHMARK(BM_FullTextSearchOneTranslation)->Unit(benchmark::kMillisecond);

static void BM_SnippetsOneTranslation(benchmark::State &state)
{
    if (!assetsPresent(state))
        return;
    Stores stores(1);
    for (auto _ : state) {
        auto snippets = stores.translations.front()->getSnippet(QStringLiteral("mercy*"));
        benchmark::DoNotOptimize(snippets);
    }
}
BENCHMARK(BM_SnippetsOneTranslation)->Unit(benchmark::kMillisecond);

// First start: copying the Arabic text out of the assets, opening and checking it.
static void BM_FirstOpenCopiesQuranDb(benchmark::State &state)
{
    if (!assetsPresent(state))
        return;
    for (auto _ : state) {
        QTemporaryDir profile;
        QuranRepository quran(storesIn(profile.path()));
        benchmark::DoNotOptimize(quran.database());
    }
}
BENCHMARK(BM_FirstOpenCopiesQuranDb)->Unit(benchmark::kMillisecond);

// Every later start: the copy is there, and the open checks it (PRAGMA quick_check over
// every page, then the probe of its table) before the first read.
static void BM_OpenCopiedArabicText(benchmark::State &state)
{
    if (!assetsPresent(state))
        return;
    QTemporaryDir profile;
    const StoreEnvironment environment = storesIn(profile.path());
    (void)QuranRepository(environment).database();
    for (auto _ : state) {
        QuranRepository quran(environment);
        benchmark::DoNotOptimize(quran.database());
    }
}
BENCHMARK(BM_OpenCopiedArabicText)->Unit(benchmark::kMillisecond);

// The word study's lookups of typed Arabic: the most frequent root (2,851 words, 1,000+
// verses) and a word typed without its hamza, each an OR of index searches.
namespace {
struct CorpusCase {
    const char *label;
    std::function<void(CorpusRepository &)> read;
};

const CorpusCase kCorpusCases[] = {
    {"verses of root أله", [](CorpusRepository &c) { benchmark::DoNotOptimize(c.getByRoot(QStringLiteral("أله"))); }},
    {"analysis of root أله",
     [](CorpusRepository &c) { benchmark::DoNotOptimize(c.getRootAnalysis(QStringLiteral("أله"))); }},
    {"verses of word يومنون",
     [](CorpusRepository &c) { benchmark::DoNotOptimize(c.getByArabicWord(QStringLiteral("يومنون"))); }},
    {"word exists", [](CorpusRepository &c) { benchmark::DoNotOptimize(c.arabicWordExists(QStringLiteral("الله"))); }},
    {"words of 2:255", [](CorpusRepository &c) { benchmark::DoNotOptimize(c.getCorpus(2, 255)); }},
};
} // namespace

static void BM_CorpusLookup(benchmark::State &state)
{
    const CorpusCase &c = kCorpusCases[state.range(0)];
    state.SetLabel(c.label);
    if (!QFile::exists(AppPaths::resolve().assetPath(QStringLiteral("corpus.db")))) {
        state.SkipWithError("corpus.db is not built");
        return;
    }
    QTemporaryDir profile;
    CorpusRepository corpus(storesIn(profile.path()));
    (void)corpus.database();
    for (auto _ : state)
        c.read(corpus);
}
BENCHMARK(BM_CorpusLookup)->DenseRange(0, int(std::size(kCorpusCases)) - 1)->Unit(benchmark::kMillisecond);
