// The search as the reader meets it, data side: the suggestions computed for every
// keystroke while a query is typed, the full search of a word and the read the first
// result card waits for, all end to end through the content state and its database
// worker, with three selected translations (en_sahih and two downloaded ones).
// Run from bin/ so the assets are found (or set QURAN_ASSETS_DIR); the downloaded
// translations come from the build's file host tree (build/filehost).
#include "platform/l10n/ArbTranslator.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/AppPaths.h"
#include "platform/system/DeploymentSettings.h"
#include "provider/content/DataProvider.h"
#include "provider/content/TranslationCatalogue.h"
#include "provider/search/SearchEngine.h"
#include "repository/content/CorpusRepository.h"
#include "repository/content/QuranRepository.h"
#include "repository/content/TranslationRepository.h"
#include "repository/db/DbWorker.h"
#include "util/arabic/ArabicNormalizer.h"
#include "util/quran/QuranData.h"
#include "util/quran/QuranTables.h"
#include "util/search/FtsQuery.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString kFileHost = QStringLiteral(QURAN_BUILD_ASSETS_DIR "/../../filehost");

// The content state of a fresh profile with three translations selected, made once.
class SearchSetup
{
public:
    SearchSetup()
    {
        const AppPaths paths = AppPaths::resolve(m_profile.path());
        m_stores = StoreEnvironment {
            .databasesDir = paths.dirDatabases(),
            .filesDir = paths.dirFiles(),
            .assetsDir = paths.assetsDir(),
            .databaseKey = DeploymentSettings::defaults().databaseKey,
            .fileLog = nullptr,
        };
        if (!QFile::exists(paths.assetPath(QStringLiteral("quran_ar.db"))))
            return;
        m_prefs
            = std::make_unique<PreferenceStore>(QDir(m_profile.path()).filePath(QStringLiteral("preferences.json")));
        m_l10n = std::make_unique<Localization>(paths.assetPath(QStringLiteral("l10n")), m_prefs.get());
        m_l10n->start(QStringLiteral("en_US"));
        m_translator = std::make_unique<ArbTranslator>(m_l10n.get());
        QCoreApplication::installTranslator(m_translator.get());
        m_layout = std::make_unique<QuranData>(std::make_shared<const QuranTables>(
            QuranTables::fromFile(paths.assetPath(QLatin1String(QuranTables::kFileName)))));
        m_worker = std::make_unique<DbWorker>();
        m_data = std::make_unique<DataProvider>(m_prefs.get(), m_worker.get(), m_stores, m_layout.get());
        waitLoaded();

        // Two downloadable works installed as a download leaves them, then selected.
        int installed = 0;
        for (const Translations &entry : m_data->catalogue().translationList()) {
            if (installed == 2)
                break;
            const QString source = kFileHost + QStringLiteral("/v1/quran/static/translation-db/%1").arg(entry.id);
            if (entry.fileName != QLatin1String(TranslationCatalogue::kDefaultTranslation) && !entry.isTafsir()
                && QFile::copy(source, entry.getFilePath(m_stores.databasesDir))) {
                m_data->catalogue().check(entry, true);
                ++installed;
            }
        }
        m_ready = m_data->error().isEmpty() && m_data->translationRepositories().size() == 3;
        // Every store opened (and copied) once, so no keystroke pays for a first open.
        if (m_ready) {
            for (const QString &query : {QStringLiteral("الله"), QStringLiteral("mercy")})
                m_data->getSearchSuggestions(query).waitForFinished();
        }
    }
    ~SearchSetup()
    {
        m_data.reset();
        m_worker.reset();
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
    }

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] DataProvider &data() const { return *m_data; }

    // Runs a full search and returns once its store part answered.
    void searchAndWait(const QString &query) const { m_data->search()->searchAndWait(query); }

private:
    void waitLoaded()
    {
        if (m_data->loaded())
            return;
        QEventLoop loop;
        QObject::connect(m_data.get(), &DataProvider::loadFinished, &loop, &QEventLoop::quit);
        loop.exec();
    }

    QTemporaryDir m_profile;
    StoreEnvironment m_stores;
    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<Localization> m_l10n;
    std::unique_ptr<ArbTranslator> m_translator;
    std::unique_ptr<QuranData> m_layout;
    std::unique_ptr<DbWorker> m_worker;
    std::unique_ptr<DataProvider> m_data;
    bool m_ready = false;
};

SearchSetup *made = nullptr;

SearchSetup *setup(benchmark::State &state)
{
    // Made on first use and taken down while the application object still exists: the
    // database thread cannot be stopped once it is gone, so a static (destroyed after
    // it) would leave the worker waiting forever at exit.
    if (!made) {
        made = new SearchSetup;
        qAddPostRoutine([] {
            delete made;
            made = nullptr;
        });
    }
    if (!made->ready()) {
        state.SkipWithError("assets or the file host's translations are not built");
        return nullptr;
    }
    return made;
}

enum Group { Arabic, English, Numbers, All };

const std::vector<QString> &queries(Group group)
{
    static const std::vector<QString> arabic {
        QStringLiteral("ب"),
        QStringLiteral("ق"),
        QStringLiteral("الله"),
        QStringLiteral("الرحمن"),
        QStringLiteral("قل هو الله احد"),
        QStringLiteral("الحمد لله رب العالمين"),
        QStringLiteral("اياك نعبد"),
        QStringLiteral("بِسۡمِ ٱللَّهِ"),
    };
    static const std::vector<QString> english {
        QStringLiteral("mercy"),
        QStringLiteral("merc"),
        QStringLiteral("the"),
        QStringLiteral("lord of the worlds"),
        QStringLiteral("\"those who believe\""),
    };
    static const std::vector<QString> numbers {QStringLiteral("1"), QStringLiteral("18"), QStringLiteral("255"),
                                               QStringLiteral("604")};
    static const std::vector<QString> all = [] {
        std::vector<QString> out = arabic;
        out.insert(out.end(), english.begin(), english.end());
        out.insert(out.end(), numbers.begin(), numbers.end());
        return out;
    }();
    switch (group) {
    case Arabic:
        return arabic;
    case English:
        return english;
    case Numbers:
        return numbers;
    case All:
        break;
    }
    return all;
}

double percentile(std::vector<double> sorted, double p)
{
    if (sorted.empty())
        return 0;
    std::sort(sorted.begin(), sorted.end());
    const auto index = static_cast<size_t>(p * double(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

} // namespace

// Every prefix of every query of the group, as typed one character at a time: the time
// from the request to the finished future (the list the search bar would show). One
// iteration types the whole group; p50/p95/max are over every keystroke of every
// iteration, in milliseconds.
static void BM_SuggestionsPerKeystroke(benchmark::State &state)
{
    SearchSetup *s = setup(state);
    if (!s)
        return;
    const auto group = static_cast<Group>(state.range(0));
    std::vector<double> samples;
    for (auto _ : state) {
        for (const QString &query : queries(group)) {
            for (qsizetype n = 1; n <= query.size(); ++n) {
                QElapsedTimer timer;
                timer.start();
                QFuture<QList<SearchSuggestions>> future = s->data().getSearchSuggestions(query.first(n));
                future.waitForFinished();
                samples.push_back(double(timer.nsecsElapsed()) / 1e6);
                benchmark::DoNotOptimize(future.result().size());
            }
        }
    }
    state.counters["keystrokes"] = double(samples.size());
    state.counters["p50_ms"] = percentile(samples, 0.50);
    state.counters["p95_ms"] = percentile(samples, 0.95);
    state.counters["max_ms"] = samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
    static const char *names[] = {"arabic", "english", "numbers", "all"};
    state.SetLabel(names[group]);
}
BENCHMARK(BM_SuggestionsPerKeystroke)
    ->Arg(All)
    ->Arg(Arabic)
    ->Arg(English)
    ->Arg(Numbers)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// A full search from the call until searching() is false (sura names, the three
// translations, and for Arabic the Arabic text and the corpus marks).
static void BM_FullSearch(benchmark::State &state)
{
    SearchSetup *s = setup(state);
    if (!s)
        return;
    static const QString words[] = {QStringLiteral("the"), QStringLiteral("mercy"), QStringLiteral("الله")};
    const QString &query = words[state.range(0)];
    for (auto _ : state)
        s->searchAndWait(query);
    state.counters["verses"] = double(s->data().search()->verseCount());
    state.SetLabel(query.toStdString());
}
BENCHMARK(BM_FullSearch)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// What the first result card waits for: the first 12 verses found for "mercy", with
// the three translations and the glosses, in one read.
static void BM_ReadFirstResultCard(benchmark::State &state)
{
    SearchSetup *s = setup(state);
    if (!s)
        return;
    s->searchAndWait(QStringLiteral("mercy"));
    const QList<int> ids
        = s->data().search()->verseIds().first(std::min<qsizetype>(12, s->data().search()->verseCount()));
    for (auto _ : state) {
        QFuture<ReadingContent> future = s->data().readVerses(ids);
        future.waitForFinished();
        benchmark::DoNotOptimize(future.result().verses.size());
    }
}
BENCHMARK(BM_ReadFirstResultCard)->Unit(benchmark::kMillisecond);

// Where a keystroke of the Arabic group spends its time on the database thread, one
// part of the suggestions at a time: 0 the snippets of the three translations, 1 the
// full-text matches of the Arabic text (phrase, then all words), 2 the letters inside
// longer words (a LIKE scan of the distinct folded words, then the verses holding the
// words found), 3 the corpus's word, lemma and
// root lookups. Mean and p95 per keystroke, in milliseconds.
static void BM_SuggestionPartArabic(benchmark::State &state)
{
    SearchSetup *s = setup(state);
    if (!s)
        return;
    const int part = int(state.range(0));
    DataProvider &data = s->data();
    const auto translations = data.translationRepositories();
    const auto arabic = data.arabicSearchRepository();
    const auto corpus = data.corpusRepository();
    std::vector<double> samples;
    for (auto _ : state) {
        for (const QString &query : queries(Arabic)) {
            for (qsizetype n = 1; n <= query.size(); ++n) {
                const QString typed = query.first(n);
                const QString folded = ArabicNormalizer::fold(typed);
                const QStringList words = FtsQuery::words(folded);
                const QString expression = FtsQuery::allWords(typed, true);
                const double ms
                    = data.worker()
                          ->run([=] {
                              QElapsedTimer timer;
                              timer.start();
                              qsizetype found = 0;
                              if (part == 0 && !expression.isEmpty()) {
                                  for (const auto &repo : translations)
                                      found += repo->getSnippet(expression).size();
                              } else if (part == 1 && !words.isEmpty()) {
                                  found += arabic->searchFolded(FtsQuery::phrase(folded, true), 8).size();
                                  if (words.size() > 1)
                                      found += arabic->searchFolded(FtsQuery::allWords(folded, true), 8).size();
                              } else if (part == 2 && !words.isEmpty()) {
                                  const QString pattern = u'%' + words.join(QString()) + u'%';
                                  const QStringList inside = arabic->searchFoldedWords(pattern, 16);
                                  if (!inside.isEmpty())
                                      found += arabic->searchFolded(FtsQuery::anyOf(inside), 8).size();
                              } else if (part == 3) {
                                  const QString text = typed.trimmed();
                                  found += corpus->arabicWordExists(text) + corpus->lemmaExists(text)
                                      + corpus->rootExists(text);
                              }
                              benchmark::DoNotOptimize(found);
                              return double(timer.nsecsElapsed()) / 1e6;
                          })
                          .result();
                samples.push_back(ms);
            }
        }
    }
    double sum = 0;
    for (double ms : samples)
        sum += ms;
    state.counters["mean_ms"] = samples.empty() ? 0 : sum / double(samples.size());
    state.counters["p95_ms"] = percentile(samples, 0.95);
    state.counters["max_ms"] = samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
    static const char *names[]
        = {"translation snippets", "arabic full-text", "arabic letters inside words", "corpus lookups"};
    state.SetLabel(names[part]);
}
BENCHMARK(BM_SuggestionPartArabic)->DenseRange(0, 3)->Iterations(3)->Unit(benchmark::kMillisecond);
