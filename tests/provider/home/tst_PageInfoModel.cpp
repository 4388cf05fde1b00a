/*
 * Checks how the page list is loaded, published and labelled. The first tests hand the model a
 * loader of their own, which lets them decide when a request is answered, in which order, and
 * whether it fails. The next group runs the model over a real DataProvider with the built
 * databases and switches scripts under it. The last group needs neither pages nor databases and
 * checks only the label text per language. Throughout, a list may be shown only if it belongs to
 * the script in force, and the IndoPak cover page has no row.
 */
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "provider/content/DataProvider.h"
#include "provider/home/PageInfoModel.h"
#include "repository/db/DbWorker.h"
#include "support/BuiltAssets.h"
#include "support/BuiltTables.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"
#include "util/quran/QuranData.h"
#include "util/quran/QuranInfo.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Page facts of a script as the content state would give them, with texts that tell
// the scripts apart.
QList<SuraAyahPageInfo> fakePages(QuranScript script)
{
    // IndoPak gets 611 pages and any other script 604, so the row count alone already tells which
    // answer the model took.
    const int pages = script == QuranScript::indopak ? 611 : 604;
    const QString tag = script == QuranScript::indopak ? QStringLiteral("indopak ") : QStringLiteral("uthmani ");
    QList<SuraAyahPageInfo> infos;
    for (int p = 1; p <= pages; ++p)
        infos.append(SuraAyahPageInfo(p, p, p, tag + QString::number(p)));
    return infos;
}

// Base for the tests that need both page layouts. The layout is a member, so a script installed by
// one test does not carry over to the next.
class PageInfoModelTest : public ::testing::Test
{
protected:
    // Skipping here ends this function and keeps the test body from running, but a derived SetUp
    // that called it carries on and has to check for itself.
    void SetUp() override
    {
        if (!layout.isIndoPakAvailable())
            GTEST_SKIP() << "the IndoPak page tables are not installed";
    }

    QuranData layout {builtTables()};
};

// Two requests in flight (Uthmani, then IndoPak after a script switch); whichever
// answers first, only the IndoPak pages are ever shown.
class StaleAnswer : public PageInfoModelTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(StaleAnswer, IsDroppedWhateverTheOrder)
{
    const bool staleFirst = GetParam();
    // QPromise can be moved but not copied, so the requests are held through shared pointers.
    // Keeping them also matters because a promise destroyed before it finishes cancels its future.
    QList<std::shared_ptr<QPromise<QList<SuraAyahPageInfo>>>> requests;
    PageInfoModel model;
    QStringList shown; // the first text of every list the model published
    // Connected before the loader is set, so no publication is missed. Resets to an empty list are
    // passed over, since they show no page.
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] {
        if (model.rowCount() > 0)
            shown.append(model.data(model.index(0), PageInfoModel::PreviewRole).toString());
    });
    model.setLoader(
        [&] {
            auto promise = std::make_shared<QPromise<QList<SuraAyahPageInfo>>>();
            promise->start();
            requests.append(promise);
            return promise->future();
        },
        &layout);
    // The script changes between the two requests: the one made by setLoader is for the old
    // script, the one made by reload for IndoPak. Both stay unanswered until answer() is called.
    layout.installScript(QuranScript::indopak);
    model.reload();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(model.loading());

    // Finishes request i and then runs the event loop, so an answer delivered through events has
    // reached the model before the next expectation.
    const auto answer = [&](int i, QuranScript script) {
        requests[i]->addResult(fakePages(script));
        requests[i]->finish();
        QCoreApplication::processEvents();
    };
    if (staleFirst) {
        answer(0, QuranScript::uthmani);
        // The outdated answer must neither fill the list nor end the loading state, because the
        // newer request is still open.
        EXPECT_EQ(model.rowCount(), 0);
        EXPECT_TRUE(model.loading());
        answer(1, QuranScript::indopak);
    } else {
        answer(1, QuranScript::indopak);
        answer(0, QuranScript::uthmani);
    }
    EXPECT_FALSE(model.loading());
    EXPECT_EQ(model.script(), QuranScript::indopak);
    // Of 611 pages the first has no row, which leaves 610 and makes row 0 page 2. The single entry
    // in shown proves that the Uthmani list was not published even briefly.
    ASSERT_EQ(model.rowCount(), 610) << "the IndoPak cover page is left out";
    EXPECT_EQ(model.data(model.index(0), PageInfoModel::PageRole).toInt(), 2);
    EXPECT_EQ(shown, QStringList {QStringLiteral("indopak 2")});
}

INSTANTIATE_TEST_SUITE_P(Order, StaleAnswer, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "stale_first" : "stale_last"; });

TEST_F(PageInfoModelTest, AFailedRequestEndsLoadingWithAnEmptyList)
{
    PageInfoModel model;
    model.setLoader(
        [] {
            // The future is already finished with an exception when the loader returns it. Reading
            // its result would rethrow, so the model has to turn the failure into an empty list
            // and leave the loading state.
            QPromise<QList<SuraAyahPageInfo>> promise;
            promise.start();
            promise.setException(std::make_exception_ptr(std::runtime_error("no database")));
            promise.finish();
            return promise.future();
        },
        &layout);
    ASSERT_TRUE(waitFor([&] { return !model.loading(); }));
    EXPECT_EQ(model.rowCount(), 0);
}

// Adds a real content state over the built databases. The data object is given pointers to prefs,
// worker and layout, so it is released first in TearDown.
class PageInfoModelWithContent : public PageInfoModelTest
{
protected:
    void SetUp() override
    {
        PageInfoModelTest::SetUp();
        // The base class may have skipped the test; without this check the databases would still
        // be opened.
        if (IsSkipped())
            return;
        if (!QFile::exists(builtAssetPath(QStringLiteral("quran_indo.db"))))
            GTEST_SKIP() << "shipped databases are not built";
        l10n.start(QStringLiteral("en_US"));
        data = std::make_unique<DataProvider>(&prefs, &worker, profile.stores(), &layout);
        ASSERT_TRUE(waitFor([&] { return data->loaded(); }));
    }
    void TearDown() override
    {
        data.reset();
        PageInfoModelTest::TearDown();
    }

    TempProfile profile;
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    Localization l10n {builtAssetPath(QStringLiteral("l10n")), &prefs};
    DbWorker worker;
    std::unique_ptr<DataProvider> data;
};

TEST_F(PageInfoModelWithContent, ShowsEachPageWithItsFirstVerse)
{
    PageInfoModel model;
    model.setLocalization(&l10n);
    model.setDataProvider(data.get());
    // Not loading is not enough by itself, since a model without rows can be idle too.
    ASSERT_TRUE(waitFor([&] { return !model.loading() && model.rowCount() > 0; }));
    ASSERT_EQ(model.rowCount(), 604);
    // Page index 2 is page 3, which opens at 2:6; as zero-based indexes that is sura 1, ayah 5.
    const QModelIndex page3 = model.index(model.rowOfPageIndex(2));
    EXPECT_EQ(model.data(page3, PageInfoModel::PageTextRole).toString(), QStringLiteral("3"));
    EXPECT_EQ(model.data(page3, PageInfoModel::LabelRole).toString(), QStringLiteral("Al-Baqarah 2:6"));
    EXPECT_EQ(model.data(page3, PageInfoModel::StartSuraIndexRole).toInt(), 1);
    EXPECT_EQ(model.data(page3, PageInfoModel::StartAyahIndexRole).toInt(), 5);
    const QString preview = model.data(page3, PageInfoModel::PreviewRole).toString();
    EXPECT_EQ(preview.size(), PageInfoModel::kPreviewLength);
    EXPECT_EQ(preview, model.pages().at(2).text.left(PageInfoModel::kPreviewLength));
}

TEST_F(PageInfoModelWithContent, RapidScriptSwitchesEndOnTheLastScriptAndNeverShowAnother)
{
    PageInfoModel model;
    model.setLocalization(&l10n);
    model.setDataProvider(data.get());
    ASSERT_TRUE(waitFor([&] { return !model.loading() && model.rowCount() > 0; }));
    QSignalSpy indoPak(&model, &PageInfoModel::switchedToIndoPak);
    // Every list published must belong to the script the content state holds right then.
    int mismatches = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] {
        if (model.rowCount() == 0)
            return;
        // Compared at the moment of the reset, so a list that is wrong for an instant counts even
        // if a right one follows.
        const int expected = data->quranScript() == QuranScript::indopak ? 610 : 604;
        if (model.rowCount() != expected || model.script() != data->quranScript())
            ++mismatches;
    });

    // The calls follow one another without running the event loop, so requests overlap. Script 1
    // is IndoPak and comes up three times, hence the three signals expected below.
    for (int script : {1, 0, 1, 0, 1})
        data->changeQuranScript(script);
    ASSERT_TRUE(waitFor([&] { return !model.loading() && model.rowCount() > 0; }));
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(model.script(), QuranScript::indopak);
    ASSERT_EQ(model.rowCount(), 610);
    // The cover has page index 0 and no row; from there on a row is the page index minus one, so
    // index 1 is row 0.
    EXPECT_EQ(model.rowOfPageIndex(0), -1);
    EXPECT_EQ(model.rowOfPageIndex(1), 0);
    EXPECT_EQ(model.data(model.index(0), PageInfoModel::LabelRole).toString(), QStringLiteral("Al-Fatihah 1:1"));
    EXPECT_EQ(indoPak.size(), 3);

    // A new word-by-word database fires the same signal but leaves the pages alone.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    data->changeWBWDatabase(QStringLiteral("words_en.db"));
    EXPECT_FALSE(model.loading());
    EXPECT_EQ(resets.size(), 0);
}

using PageInfoLabel = ::testing::TestWithParam<std::pair<const char *, const char *>>;

// Without interface texts on disk the names are the English built into the program.
TEST_P(PageInfoLabel, OrdersTheAddressForTheInterfaceDirection)
{
    TempProfile profile;
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    Localization l10n {profile.filePath(QStringLiteral("no-texts")), &prefs};
    l10n.start(QStringLiteral("en_US"));
    ASSERT_TRUE(l10n.setLanguage(QString::fromLatin1(GetParam().first)));
    PageInfoModel model;
    model.setLocalization(&l10n);
    // Verse id 13 is 2:6, because sura 1 takes the first 7 ids. The label needs just this record
    // and the localization, so no loader is set.
    const SuraAyahPageInfo info(3, 13, 23, QStringLiteral("preview"));
    EXPECT_EQ(model.labelFor(info), QString::fromUtf8(GetParam().second));
}

// Arabic, Urdu and Persian put the ayah before the sura, 6:2 instead of 2:6. German keeps the
// English name because there are no texts on disk to translate it.
INSTANTIATE_TEST_SUITE_P(Languages, PageInfoLabel,
                         ::testing::Values(std::pair {"en", "Al-Baqarah 2:6"}, std::pair {"de", "Al-Baqarah 2:6"},
                                           std::pair {"ar", "Al-Baqarah 6:2"}, std::pair {"ur", "Al-Baqarah 6:2"},
                                           std::pair {"fa", "Al-Baqarah 6:2"}),
                         [](const auto &info) { return std::string(info.param.first); });

} // namespace
