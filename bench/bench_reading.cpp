// Costs of the work behind one verse card, on the shipped text of sura 2: preparing the
// words of a row (font fixes and splitting), shaping a verse's words with and without
// tajweed colours, and cleaning a tafsir's markup. The frame timings of the whole list
// come from bench_reading_frames, which drives real frames.
// Run from bin/ so the assets are found (or set QURAN_ASSETS_DIR).
#include "platform/system/AppPaths.h"
#include "platform/system/DeploymentSettings.h"
#include "platform/system/FontRegistry.h"
#include "provider/reading/SuraVersesModel.h"
#include "repository/content/QuranRepository.h"
#include "util/arabic/ArabicWordLayout.h"
#include "util/arabic/TajweedColorizer.h"
#include "util/arabic/TajweedPalette.h"
#include "util/text/HtmlSanitizer.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The colours of the cards on light pages by default; every palette costs the same.
const QList<TajweedRule> &cardRules()
{
    return TajweedPalette::rules(TajweedPalette::kStandard, false);
}

struct Sura2 {
    QTemporaryDir profile;
    QList<Verse> verses;
    QString family;

    Sura2()
    {
        const AppPaths paths = AppPaths::resolve(profile.path());
        if (QFile::exists(paths.assetPath(QStringLiteral("quran.db")))) {
            QuranRepository repo(StoreEnvironment {
                .databasesDir = paths.dirDatabases(),
                .filesDir = paths.dirFiles(),
                .assetsDir = paths.assetsDir(),
                .databaseKey = DeploymentSettings::defaults().databaseKey,
                .fileLog = nullptr,
            });
            verses = repo.getVerses(2);
        }
        FontRegistry fonts(paths.assetPath(QStringLiteral("fonts")));
        family = fonts.family(ArabicFont::hafs);
    }
};

Sura2 &sura2()
{
    static Sura2 data;
    return data;
}

bool ready(benchmark::State &state)
{
    if (sura2().verses.size() != 286) {
        state.SkipWithError("assets are not built");
        return false;
    }
    return true;
}

// Every row of sura 2 as the model prepares it when the row is first shown.
void BM_SplitWordsOfSura(benchmark::State &state)
{
    if (!ready(state))
        return;
    qsizetype words = 0;
    for (auto _ : state) {
        for (const Verse &verse : std::as_const(sura2().verses))
            words += SuraVersesModel::splitWords(verse.text, ArabicFont::hafs, QuranScript::uthmani).size();
    }
    state.counters["rows/s"] = benchmark::Counter(double(state.iterations()) * 286, benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(words);
}
BENCHMARK(BM_SplitWordsOfSura)->Unit(benchmark::kMillisecond);

// Shaping one verse from scratch, as a card does for words no earlier card had: 2:282,
// the longest verse (128 words), and 2:255.
void BM_ShapeVerse(benchmark::State &state)
{
    if (!ready(state))
        return;
    const bool tajweed = state.range(1) != 0;
    const QStringList words = SuraVersesModel::splitWords(sura2().verses.at(state.range(0) - 1).text, ArabicFont::hafs,
                                                          QuranScript::uthmani);
    QFont font(sura2().family);
    font.setPixelSize(28);
    for (auto _ : state) {
        for (const QString &word : words) {
            ArabicWordLayout layout(word, font,
                                    tajweed ? TajweedColorizer::layoutFormats(word, cardRules())
                                            : QList<QTextLayout::FormatRange> {});
            benchmark::DoNotOptimize(layout.boundingRect());
        }
    }
    state.counters["words"] = double(words.size());
}
BENCHMARK(BM_ShapeVerse)
    ->ArgNames({"ayah", "tajweed"})
    ->Args({282, 0})
    ->Args({282, 1})
    ->Args({255, 1})
    ->Unit(benchmark::kMicrosecond);

// Painting a shaped verse, as a card's first frame does: 2:282 with and without tajweed.
void BM_DrawVerse(benchmark::State &state)
{
    if (!ready(state))
        return;
    const bool tajweed = state.range(0) != 0;
    const QStringList words
        = SuraVersesModel::splitWords(sura2().verses.at(281).text, ArabicFont::hafs, QuranScript::uthmani);
    QFont font(sura2().family);
    font.setPixelSize(28);
    std::vector<std::unique_ptr<ArabicWordLayout>> layouts;
    for (const QString &word : words) {
        layouts.push_back(std::make_unique<ArabicWordLayout>(
            word, font,
            tajweed ? TajweedColorizer::layoutFormats(word, cardRules()) : QList<QTextLayout::FormatRange> {}));
    }
    QImage image(700, 1600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        qreal x = 650;
        qreal y = 40;
        for (const auto &layout : layouts) {
            const qreal w = layout->boundingRect().width();
            if (x - w < 0) {
                x = 650;
                y += 60;
            }
            layout->draw(&painter, QPointF(x - w, y));
            x -= w + 10;
        }
    }
}
BENCHMARK(BM_DrawVerse)->ArgName("tajweed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SanitizeTafsir(benchmark::State &state)
{
    QString html;
    for (int i = 0; i < 40; ++i) {
        html += QStringLiteral("<p dir=\"rtl\" style=\"color: #333; background: url(x)\" onclick=\"go()\">"
                               "قال <b>ابن كثير</b>: هذه الآية <a href=\"javascript:x\">فيها</a> بيان "
                               "<span style=\"font-weight:bold\">الحكم</span><br/></p><script>x()</script>");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(HtmlSanitizer::sanitize(html));
    state.SetBytesProcessed(qint64(state.iterations()) * html.size() * 2);
}
BENCHMARK(BM_SanitizeTafsir)->Unit(benchmark::kMicrosecond);

} // namespace
