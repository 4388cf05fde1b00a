// Costs of the platform layers that run on the UI thread at start and on every setting change.
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

static void BM_PreferenceWrite(benchmark::State &state)
{
    QTemporaryDir dir;
    PreferenceStore prefs(dir.filePath(QStringLiteral("preferences.json")));
    for (int i = 0; i < 30; ++i)
        prefs.setString(QStringLiteral("key%1").arg(i), QStringLiteral("value"));
    qint64 n = 0;
    for (auto _ : state)
        prefs.setInt(QStringLiteral("counter"), ++n);
}
BENCHMARK(BM_PreferenceWrite)->Unit(benchmark::kMicrosecond);

static void BM_PreferenceLoad(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.json"));
    {
        PreferenceStore prefs(path);
        for (int i = 0; i < 30; ++i)
            prefs.setString(QStringLiteral("key%1").arg(i), QStringLiteral("value"));
    }
    for (auto _ : state) {
        PreferenceStore prefs(path);
        benchmark::DoNotOptimize(prefs.getString(QStringLiteral("key3")));
    }
}
BENCHMARK(BM_PreferenceLoad)->Unit(benchmark::kMicrosecond);
