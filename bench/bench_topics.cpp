// "Explore by Topics" as the reader types: the filter of the topic index answered for
// every keystroke of "prayer" through the content state's database worker, the same
// through the list model (the keystroke until the list holds its answer), and the
// model taking the whole index (1,131 subjects) with the roles of a screenful of rows.
// The aim is a keystroke answered within one frame (16 ms). Run from bin/ so the assets
// are found (or set QURAN_ASSETS_DIR).
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/AppPaths.h"
#include "platform/system/DeploymentSettings.h"
#include "provider/content/DataProvider.h"
#include "provider/wordstudy/QuranIndexModel.h"
#include "repository/db/DbWorker.h"
#include "util/quran/QuranData.h"
#include "util/quran/QuranTables.h"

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

const QString kTyped = QStringLiteral("prayer");

// The content state of a fresh profile, its topic index opened (and copied) once.
class TopicsSetup
{
public:
    TopicsSetup()
    {
        const AppPaths paths = AppPaths::resolve(m_profile.path());
        if (!QFile::exists(paths.assetPath(QStringLiteral("quranindex.db"))))
            return;
        const StoreEnvironment stores {
            .databasesDir = paths.dirDatabases(),
            .filesDir = paths.dirFiles(),
            .assetsDir = paths.assetsDir(),
            .databaseKey = DeploymentSettings::defaults().databaseKey,
            .fileLog = nullptr,
        };
        m_prefs
            = std::make_unique<PreferenceStore>(QDir(m_profile.path()).filePath(QStringLiteral("preferences.json")));
        m_layout = std::make_unique<QuranData>(std::make_shared<const QuranTables>(
            QuranTables::fromFile(paths.assetPath(QLatin1String(QuranTables::kFileName)))));
        m_worker = std::make_unique<DbWorker>();
        m_data = std::make_unique<DataProvider>(m_prefs.get(), m_worker.get(), stores, m_layout.get());
        // Loading makes the stores afresh: the warm-up read must use the ones that stay.
        while (!m_data->loaded())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        m_all = m_data->getAll({}).result();
        m_ready = m_all.size() > 1000;
    }
    ~TopicsSetup()
    {
        m_data.reset();
        m_worker.reset();
    }

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] DataProvider &data() const { return *m_data; }
    [[nodiscard]] const QList<QuranIndex> &all() const { return m_all; }

private:
    QTemporaryDir m_profile;
    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<QuranData> m_layout;
    std::unique_ptr<DbWorker> m_worker;
    std::unique_ptr<DataProvider> m_data;
    QList<QuranIndex> m_all;
    bool m_ready = false;
};

TopicsSetup *made = nullptr;

TopicsSetup *setup(benchmark::State &state)
{
    // Taken down while the application object still exists, so the database thread
    // can still be stopped (see bench_search.cpp).
    if (!made) {
        made = new TopicsSetup;
        qAddPostRoutine([] {
            delete made;
            made = nullptr;
        });
    }
    if (!made->ready()) {
        state.SkipWithError("quranindex.db is not built");
        return nullptr;
    }
    return made;
}

double percentile(std::vector<double> sorted, double p)
{
    if (sorted.empty())
        return 0;
    std::sort(sorted.begin(), sorted.end());
    const auto index = static_cast<size_t>(p * double(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

void report(benchmark::State &state, const std::vector<double> &samples)
{
    state.counters["samples"] = double(samples.size());
    state.counters["p50_ms"] = percentile(samples, 0.50);
    state.counters["p95_ms"] = percentile(samples, 0.95);
    state.counters["max_ms"] = samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

// Runs the event loop until the model holds the answer to its last request.
void waitAnswered(QuranIndexModel &model)
{
    while (model.loading())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// What the list asks of the rows it shows once the rows are replaced.
void readScreenful(const QuranIndexModel &model)
{
    const int rows = std::min(model.rowCount(), 20);
    for (int row = 0; row < rows; ++row) {
        for (int role : model.roleNames().keys())
            benchmark::DoNotOptimize(model.data(model.index(row), role));
    }
}

} // namespace

// Each prefix of "prayer" from the request to the finished future, blank first (the
// list as the page opens). p50/p95/max over every keystroke of every iteration.
static void BM_TopicFilterPerKeystroke(benchmark::State &state)
{
    TopicsSetup *s = setup(state);
    if (!s)
        return;
    std::vector<double> samples;
    qsizetype found = 0;
    for (auto _ : state) {
        for (qsizetype n = 0; n <= kTyped.size(); ++n) {
            QElapsedTimer timer;
            timer.start();
            found = s->data().getAll(kTyped.first(n)).result().size();
            samples.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    report(state, samples);
    state.counters["prayer_rows"] = double(found);
}
BENCHMARK(BM_TopicFilterPerKeystroke)->Iterations(20)->Unit(benchmark::kMillisecond);

// The same keystrokes through the list model: from setting the filter until the rows of
// the answer are in the model and a screenful of them has been read.
static void BM_TopicModelPerKeystroke(benchmark::State &state)
{
    TopicsSetup *s = setup(state);
    if (!s)
        return;
    QuranIndexModel model;
    model.setDataProvider(&s->data());
    waitAnswered(model);
    std::vector<double> samples;
    for (auto _ : state) {
        for (qsizetype n = 1; n <= kTyped.size(); ++n) {
            QElapsedTimer timer;
            timer.start();
            model.setFilter(kTyped.first(n));
            QCoreApplication::processEvents(); // the reload is queued behind the keystroke
            waitAnswered(model);
            readScreenful(model);
            samples.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        model.setFilter({});
        QCoreApplication::processEvents();
        waitAnswered(model);
    }
    report(state, samples);
}
BENCHMARK(BM_TopicModelPerKeystroke)->Iterations(20)->Unit(benchmark::kMillisecond);

// The model taking the whole index at once (the blank filter, or backspacing to it): the
// rows replaced on the UI thread and the roles of the first screenful, without the store's part.
static void BM_TopicModelResetFullList(benchmark::State &state)
{
    TopicsSetup *s = setup(state);
    if (!s)
        return;
    const QList<QuranIndex> all = s->all();
    QuranIndexModel model;
    model.setLoader([&all](const QString &) { return QtFuture::makeReadyFuture(QList<QuranIndex>(all)); });
    waitAnswered(model);
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        model.reload();
        waitAnswered(model);
        readScreenful(model);
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    report(state, samples);
    state.counters["rows"] = double(model.rowCount());
}
BENCHMARK(BM_TopicModelResetFullList)->Iterations(200)->Unit(benchmark::kMillisecond);
