// Costs of preparing verse text for display: the per-font fixes, the tajweed colouring
// of every word and the shaping of coloured words, over sura 2 (286 verses, about 6,100
// words) read from the built quran.db and quran_indo.db.
#include "platform/system/AppPaths.h"
#include "platform/system/FontRegistry.h"
#include "util/arabic/ArabicUtils.h"
#include "util/arabic/ArabicWordLayout.h"
#include "util/arabic/TajweedColorizer.h"
#include "util/arabic/TajweedPalette.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

// The colours of the cards on light pages by default; every palette costs the same.
const QList<TajweedRule> &cardRules()
{
    return TajweedPalette::rules(TajweedPalette::kStandard, false);
}

QStringList sura2(const QString &database)
{
    QStringList verses;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT text FROM verses WHERE sura = 2 ORDER BY ayah", -1, &statement, nullptr)
            == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW)
                verses.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return verses;
}

const QStringList &uthmaniSura2()
{
    static const QStringList verses = sura2(AppPaths::resolve().assetPath(QStringLiteral("quran.db")));
    return verses;
}

const QStringList &indopakSura2()
{
    static const QStringList verses = sura2(AppPaths::resolve().assetPath(QStringLiteral("quran_indo.db")));
    return verses;
}

// The words as the verse item makes them.
const QStringList &hafsWords()
{
    static const QStringList words = [] {
        QStringList all;
        for (const QString &verse : uthmaniSura2())
            all += ArabicUtils::fixArabic(verse, ArabicFont::hafs, QuranScript::uthmani)
                       .trimmed()
                       .split(QLatin1Char(' '));
        return all;
    }();
    return words;
}

bool haveText(benchmark::State &state, const QStringList &verses)
{
    if (verses.size() == 286)
        return true;
    state.SkipWithError("sura 2 not found: build the assets target first");
    return false;
}

void BM_FixArabicSura2(benchmark::State &state, ArabicFont font, QuranScript script)
{
    const QStringList &verses = script == QuranScript::indopak ? indopakSura2() : uthmaniSura2();
    if (!haveText(state, verses))
        return;
    for (auto _ : state) {
        for (const QString &verse : verses)
            benchmark::DoNotOptimize(ArabicUtils::fixArabic(verse, font, script));
    }
    state.SetItemsProcessed(state.iterations() * verses.size());
}
BENCHMARK_CAPTURE(BM_FixArabicSura2, hafs, ArabicFont::hafs, QuranScript::uthmani)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FixArabicSura2, amiri, ArabicFont::amiri, QuranScript::uthmani)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FixArabicSura2, indopak, ArabicFont::noorehira, QuranScript::indopak)
    ->Unit(benchmark::kMillisecond);

void BM_TajweedColorizeSura2(benchmark::State &state)
{
    if (!haveText(state, uthmaniSura2()))
        return;
    const QStringList &words = hafsWords();
    // The expressions are compiled outside the timing.
    benchmark::DoNotOptimize(TajweedColorizer::colorize(words.first(), cardRules()));
    for (auto _ : state) {
        for (const QString &word : words)
            benchmark::DoNotOptimize(TajweedColorizer::colorize(word, cardRules()));
    }
    state.SetItemsProcessed(state.iterations() * words.size());
    state.counters["words"] = double(words.size());
}
BENCHMARK(BM_TajweedColorizeSura2)->Unit(benchmark::kMillisecond);

// Shaping every word once, with and without its colour ranges: what a reading view pays
// before line breaking and painting.
void BM_ShapeWordsSura2(benchmark::State &state)
{
    if (!haveText(state, uthmaniSura2()))
        return;
    static FontRegistry fonts(AppPaths::resolve().assetPath(QStringLiteral("fonts")));
    QFont font(fonts.family(ArabicFont::hafs));
    font.setPixelSize(28);
    const bool tajweed = state.range(0) != 0;
    const QStringList &words = hafsWords();
    for (auto _ : state) {
        for (const QString &word : words) {
            const ArabicWordLayout layout(word, font,
                                          tajweed ? TajweedColorizer::layoutFormats(word, cardRules())
                                                  : QList<QTextLayout::FormatRange> {});
            benchmark::DoNotOptimize(layout.boundingRect());
        }
    }
    state.SetItemsProcessed(state.iterations() * words.size());
}
BENCHMARK(BM_ShapeWordsSura2)->Arg(0)->Arg(1)->ArgName("tajweed")->Unit(benchmark::kMillisecond);

} // namespace
