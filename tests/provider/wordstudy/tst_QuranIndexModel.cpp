// The "Explore by Topics" list: answers that come back out of order, the marks in the
// names, what a row opens, and the list over the built index and over a store that fails.
#include "platform/l10n/ArbTranslator.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "provider/content/DataProvider.h"
#include "provider/shell/Routes.h"
#include "provider/wordstudy/QuranIndexModel.h"
#include "repository/db/DatabaseError.h"
#include "repository/db/DbWorker.h"
#include "support/AnalyticsTestServer.h"
#include "support/BuiltTables.h"
#include "support/PrintQString.h"
#include "support/StoreTestSupport.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"
#include "util/quran/QuranData.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPromise>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <ostream>
#include <vector>

namespace {
using Rows = QList<QuranIndex>;

// Drives the topic list model first through a loader that the test settles by hand, then through a
// real data provider and database worker. In the first group the model's requests are recorded
// with their filters and answered or failed by number, so late, crossed and failing answers can be
// staged one at a time. A step there sets a filter, runs the event loop, settles a request and
// runs the loop again before it checks. The highlight cases call a static function and need no
// model, while the store tests wait for the loading flag to fall.
QuranIndex subject(int rowid, const char *en, const char *verses)
{
    QuranIndex row;
    row.rowid = rowid;
    row.en = QString::fromUtf8(en);
    row.Verses = QString::fromUtf8(verses);
    return row;
}

// Reads through index() and data(), the path a view takes, so a test sees the values a delegate is
// given.
QVariant role(const QuranIndexModel &model, int row, QuranIndexModel::Role role)
{
    return model.data(model.index(row), role);
}

// Keeps row order, so comparing the result also checks the order in which the model shows an
// answer.
QStringList names(const QuranIndexModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.append(role(model, row, QuranIndexModel::NameRole).toString());
    return out;
}

// Hands the model a future per request and lets the test settle them in any order.
class ManualLoader
{
public:
    QuranIndexModel::Loader loader()
    {
        return [this](const QString &filter) {
            // Grows in step with m_promises: the position of a filter here is the request number
            // that answer() and fail() take.
            filters.append(filter);
            // A QPromise cannot be copied; sharing it keeps it alive in the list after this call
            // has returned its future.
            auto promise = std::make_shared<QPromise<Rows>>();
            // From here the future counts as started but unfinished, so the request stays in
            // flight until answer() or fail() ends it.
            promise->start();
            m_promises.push_back(promise);
            return promise->future();
        };
    }
    // The whole list is one result of the future, not one result per row. Requests count from 0,
    // and at() throws for a number that was never asked for, so a wrong expectation about the
    // requests fails the test.
    void answer(qsizetype request, const Rows &rows)
    {
        m_promises.at(size_t(request))->addResult(rows);
        m_promises.at(size_t(request))->finish();
    }
    // The exception is stored in the future and comes out where the result is taken, as an error
    // thrown on a worker would. It does not finish the future by itself, so finish() has to
    // follow.
    void fail(qsizetype request, const QString &reason)
    {
        m_promises.at(size_t(request))->setException(std::make_exception_ptr(DatabaseError(reason)));
        m_promises.at(size_t(request))->finish();
    }

    QStringList filters;

private:
    std::vector<std::shared_ptr<QPromise<Rows>>> m_promises;
};

// Lets the queued reloads and continuations run.
void settle()
{
    // One pass can queue work that only the next one delivers, such as a reload that leads to a
    // continuation. Several passes let such a chain run out without waiting on a clock.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The English interface texts, as the app installs them.
class WithInterfaceTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The language is started before the translator goes in, so the texts are there when the
        // application first asks for one.
        l10n.start(QStringLiteral("en_US"));
        QCoreApplication::installTranslator(&translator);
    }
    // The application outlives each test, so the translator is taken out again before the fixture
    // that owns it goes.
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    // The order of these four matters: the preferences file lies in the profile, the localization
    // is given the preferences, and the translator the localization. Members are destroyed in
    // reverse, so none goes before the ones built on it.
    TempProfile profile;
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    Localization l10n {builtAssetPath(QStringLiteral("l10n")), &prefs};
    ArbTranslator translator {&l10n};
};

// Each test starts with request 0, the one for the empty filter, sent but not answered. The first
// filter a test sets and settles is therefore request 1.
class TopicsModel : public WithInterfaceTexts
{
protected:
    void SetUp() override
    {
        // This override hides the base version, so the interface texts are installed only because
        // it is called here.
        WithInterfaceTexts::SetUp();
        model.setLoader(loader.loader());
        settle();
        ASSERT_EQ(loader.filters, QStringList {QString()}) << "a new list asks for every subject";
    }

    // Declared before the model and so destroyed after it: the function the model holds points
    // back at this object.
    ManualLoader loader;
    QuranIndexModel model;
};
} // namespace

// The requests are numbered by the filters sent: 0 is the empty one, 1 is "p", 2 is "pra", 3 is
// "pr" and 4 is "pray". Only the answer to the text typed last may change the list.
TEST_F(TopicsModel, TheNewestRequestWinsWhateverOrderAnswersComeIn)
{
    // Already true before any typing, because request 0 from SetUp() is still open.
    EXPECT_TRUE(model.loading());
    model.setFilter(QStringLiteral("p"));
    settle();
    model.setFilter(QStringLiteral("pr"));
    model.setFilter(QStringLiteral("pra")); // the same turn of the event loop: asked once
    settle();
    ASSERT_EQ(loader.filters, (QStringList {QString(), QStringLiteral("p"), QStringLiteral("pra")}));

    // Request 2 is the newest, so its answer ends the loading although 0 and 1 are still open.
    loader.answer(2, {subject(1, "Prayer", "2:3"), subject(2, "Night Prayer", "17:79, 73:2")});
    settle();
    EXPECT_FALSE(model.loading());
    EXPECT_EQ(names(model), (QStringList {QStringLiteral("Prayer"), QStringLiteral("Night Prayer")}));

    // The older ones land late, an answer and a failure: neither replaces the list.
    QSignalSpy answers(&model, &QuranIndexModel::answerChanged);
    // Catches a list that is emptied and filled again, which the final count of 2 would hide.
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    loader.answer(1, {subject(3, "Patience", "2:45")});
    loader.fail(0, QStringLiteral("disk I/O error"));
    settle();
    EXPECT_EQ(answers.count(), 0);
    EXPECT_EQ(removals.count(), 0);
    EXPECT_EQ(model.count(), 2);
    // The failure belonged to request 0, which nobody waits for any more, so it must not surface
    // as an error.
    EXPECT_TRUE(model.error().isEmpty());
    EXPECT_FALSE(model.loading());

    // The answer to the newest request sent is on its way when the next key comes, before
    // the request for that key has gone out: it is not the answer to what is typed now.
    model.setFilter(QStringLiteral("pra"));
    // Both changes fall into one turn of the event loop, so only "pr" goes out, as request 3.
    model.setFilter(QStringLiteral("pr"));
    settle();
    model.setFilter(QStringLiteral("pray"));
    // Settled before the loop runs, so this answer and the reload for "pray" are both pending when
    // settle() starts. A check against the last request sent would still take it for current; the
    // text typed since has to count.
    loader.answer(3, {subject(4, "Dispraised Morals", "2:206")});
    settle();
    ASSERT_EQ(loader.filters.size(), 5);
    EXPECT_EQ(names(model), (QStringList {QStringLiteral("Prayer"), QStringLiteral("Night Prayer")}));
    // Dropping the outdated answer must not end the loading, since request 4 is now the one
    // awaited.
    EXPECT_TRUE(model.loading());
    loader.answer(4, {subject(1, "Prayer", "2:3")});
    settle();
    EXPECT_EQ(names(model), QStringList {QStringLiteral("Prayer")});
    EXPECT_FALSE(model.loading());
}

// Takes one model through rows, no rows, a failure and rows again, because each state has to clear
// what the one before it showed.
TEST_F(TopicsModel, AFailedStoreSaysWhyInsteadOfAnEmptyList)
{
    loader.answer(0, {subject(1, "Prayer", "2:3")});
    settle();
    EXPECT_TRUE(model.emptyText().isEmpty());

    model.setFilter(QStringLiteral("zakat"));
    settle();
    EXPECT_EQ(model.count(), 1) << "the last list stays until the next answer";
    // An empty list is a successful answer, so the model explains it with a text that names the
    // filter instead of an error.
    loader.answer(1, {});
    settle();
    EXPECT_EQ(model.count(), 0);
    EXPECT_TRUE(model.emptyText().contains(QStringLiteral("zakat"))) << model.emptyText().toStdString();

    model.setFilter(QStringLiteral("fast"));
    settle();
    // This failure belongs to the newest request, so unlike a late one it is reported and ends the
    // loading.
    loader.fail(2, QStringLiteral("database disk image is malformed"));
    settle();
    EXPECT_FALSE(model.loading());
    EXPECT_EQ(model.count(), 0);
    EXPECT_FALSE(model.error().isEmpty());
    EXPECT_TRUE(model.emptyText().isEmpty()) << "a failure is not \"nothing found\"";

    model.setFilter(QStringLiteral("fasting"));
    settle();
    loader.answer(3, {subject(4, "Fasting", "2:183")});
    settle();
    EXPECT_TRUE(model.error().isEmpty()) << "the next answer clears the error";
    EXPECT_EQ(model.count(), 1);
}

TEST_F(TopicsModel, RowsGiveTheTrimmedNameAndTheValidVerses)
{
    // Sura 2 has 286 verses, so 2:300 does not exist, and the trailing comma leaves an empty
    // entry. Both are dropped, which leaves 2:255 and 3:18 and a count of 2.
    loader.answer(0, {subject(5, "  Mercy \t", "2:255, 2:300, 3:18,")});
    settle();
    ASSERT_EQ(model.count(), 1);
    EXPECT_EQ(role(model, 0, QuranIndexModel::NameRole).toString(), QStringLiteral("Mercy"));
    EXPECT_EQ(role(model, 0, QuranIndexModel::VerseCountRole).toInt(), 2);
    EXPECT_EQ(role(model, 0, QuranIndexModel::VerseCountTextRole).toString(), QStringLiteral("2"));
    EXPECT_EQ(role(model, 0, QuranIndexModel::VersesRole).toList(),
              (QVariantList {QVariantMap {{QStringLiteral("sura"), 2}, {QStringLiteral("ayah"), 255}},
                             QVariantMap {{QStringLiteral("sura"), 3}, {QStringLiteral("ayah"), 18}}}));

    // The count follows the interface language's digits, also when it changes later.
    model.setLocalization(&l10n);
    // Attached after setLocalization(), so the one repaint counted below is that of the language
    // change.
    QSignalSpy repainted(&model, &QAbstractItemModel::dataChanged);
    l10n.setLanguage(QStringLiteral("ar"));
    // No settle() comes before this: the repaint has to happen within setLanguage() itself.
    EXPECT_EQ(repainted.count(), 1);
    EXPECT_EQ(role(model, 0, QuranIndexModel::VerseCountTextRole).toString(), QStringLiteral("٢"));
}

struct HighlightCase {
    const char *name;
    const char *filter;
    const char *expected; // <m>...</m> stands for the highlight span
};

// GoogleTest finds this overload through the type's namespace and uses it to name the case in a
// failure. Without it the struct would be printed as raw bytes.
void PrintTo(const HighlightCase &c, std::ostream *out)
{
    *out << '"' << c.name << "\" / \"" << c.filter << '"';
}

class TopicHighlight : public ::testing::TestWithParam<HighlightCase>
{
};

TEST_P(TopicHighlight, MarksEveryOccurrenceOfTheEscapedName)
{
    const HighlightCase &c = GetParam();
    QString expected = QString::fromUtf8(c.expected);
    // The short marks cannot be confused with the name's own characters, since a "<" from the name
    // stands in the expected text as "&lt;".
    expected.replace(QStringLiteral("<m>"), QStringLiteral("<span style=\"background-color: #464646\">"))
        .replace(QStringLiteral("</m>"), QStringLiteral("</span>"));
    // QColor ignores the alpha bits of a plain RGB number, so 0x464646 is opaque and is written as
    // #464646.
    EXPECT_EQ(QuranIndexModel::highlight(QString::fromUtf8(c.name), QString::fromUtf8(c.filter), QColor(0x464646)),
              expected);
}

// Matching goes by the raw name and ignores case, while the output is escaped. So "&" marks the
// whole "&amp;", yet "amp" finds nothing in "A & B". In "aaa" the match "aa" uses up the first two
// letters and the one left is too short for another. An empty filter marks nothing but the name is
// still escaped.
INSTANTIATE_TEST_SUITE_P(
    Names, TopicHighlight,
    ::testing::Values(HighlightCase {"Prayer", "", "Prayer"}, HighlightCase {"Prayer", "PRAY", "<m>Pray</m>er"},
                      HighlightCase {"Night Prayer and prayers", "pray", "Night <m>Pray</m>er and <m>pray</m>ers"},
                      HighlightCase {"aaa", "aa", "<m>aa</m>a"}, // occurrences do not overlap
                      HighlightCase {"Abraham's <People> & \"Friends\"", "",
                                     "Abraham's &lt;People&gt; &amp; &quot;Friends&quot;"},
                      HighlightCase {"A & B", "&", "A <m>&amp;</m> B"},
                      HighlightCase {"A & B", "amp", "A &amp; B"}, // not inside the entity
                      HighlightCase {"x<y", "<", "x<m>&lt;</m>y"},
                      HighlightCase {"All Seer [البصير]", "البصير", "All Seer [<m>البصير</m>]"},
                      HighlightCase {"Fasting", "fasts", "Fasting"}));

TEST_F(TopicsModel, TheHighlightIsOfTheFilterTheRowsAnswer)
{
    model.setHighlightColor(QColor(0x464646));
    // The filter and the name below both have outer spaces. With either the filter's spaces kept
    // or the name's left in, the expected text would not come out.
    model.setFilter(QStringLiteral(" pray "));
    settle();
    loader.answer(1, {subject(1, " Prayer ", "2:3")});
    settle();
    const QString marked = QStringLiteral("<span style=\"background-color: #464646\">Pray</span>er");
    EXPECT_EQ(role(model, 0, QuranIndexModel::HighlightedRole).toString(), marked);

    // Typing on changes nothing until the answer for the new text lands.
    model.setFilter(QStringLiteral("prayer"));
    settle();
    EXPECT_EQ(role(model, 0, QuranIndexModel::HighlightedRole).toString(), marked);

    QSignalSpy repainted(&model, &QAbstractItemModel::dataChanged);
    // The rows still answer "pray", so this repaint changes the colour of the marks and not their
    // extent.
    model.setHighlightColor(QColor(0xc3d4c2));
    ASSERT_EQ(repainted.count(), 1) << "a theme change repaints the marks";
    EXPECT_TRUE(role(model, 0, QuranIndexModel::HighlightedRole).toString().contains(QStringLiteral("#c3d4c2")));
}

// Ties three things to one call: the route request, its arguments and the analytics event. Rows
// outside the list must cause none of them.
TEST_F(TopicsModel, OpeningARowReportsItAndShowsItsVersesOnTheTokenPage)
{
    AnalyticsTestServer server;
    ASSERT_TRUE(server.start());
    auto analytics = server.makeManager();
    Routes routes(nullptr);
    const QUrl tokenPage(QStringLiteral("qrc:/views/Token.qml"));
    routes.declare(QStringLiteral("SurahViewTokenResultPage"), tokenPage);
    model.setAnalytics(analytics.get());
    model.setRoutes(&routes);
    loader.answer(0, {subject(1, "Fasting", "2:183, 2:184"), subject(2, " Prayer ", "2:3, 2:300, 11:114")});
    settle();

    QSignalSpy opened(&routes, &Routes::routeRequested);
    model.open(1);
    model.open(2); // no such row
    model.open(-1);
    ASSERT_EQ(opened.count(), 1);
    // The signal carries the page address, the arguments and the route name, in that order.
    EXPECT_EQ(opened[0][0].toUrl(), tokenPage);
    EXPECT_EQ(opened[0][2].toString(), QStringLiteral("SurahViewTokenResultPage"));
    const QVariantMap args = opened[0][1].toMap();
    EXPECT_EQ(args.value(QStringLiteral("text")).toString(), QStringLiteral("Prayer"));
    EXPECT_EQ(args.value(QStringLiteral("kind")).toString(), QStringLiteral("ALL"));
    // The same filtering as for the row's verses applies: 2:300 is left out, so the page gets two
    // of the three references.
    EXPECT_EQ(args.value(QStringLiteral("verses")).toList(),
              (QVariantList {QVariantMap {{QStringLiteral("sura"), 2}, {QStringLiteral("ayah"), 3}},
                             QVariantMap {{QStringLiteral("sura"), 11}, {QStringLiteral("ayah"), 114}}}));

    ASSERT_TRUE(server.waitForEvents(1));
    // This wait has to run out: the calls for rows 2 and -1 must not report a view either.
    EXPECT_FALSE(server.waitForEvents(2, 300));
    const QJsonObject event = server.events().at(0);
    EXPECT_EQ(event.value(QStringLiteral("url")).toString(), QStringLiteral("app://localhost/Topic Viewed"));
    EXPECT_EQ(event.value(QStringLiteral("referrer")).toString(), QStringLiteral("app://localhost/Dictionary Viewed"));
}

namespace {
// The model over the content state and its database worker.
class TopicsOverStores : public WithInterfaceTexts
{
protected:
    // Held by the fixture so that they outlive the DataProvider a test makes on its stack, which
    // is given their addresses.
    DbWorker worker;
    QuranData layout {builtTables()};
};
} // namespace

TEST_F(TopicsOverStores, ABlankFilterListsEverySubjectAndTypingNarrowsIt)
{
    REQUIRE_ASSET("quranindex.db");
    // Declared before the model, so that it is still there while the model is being destroyed.
    DataProvider data(&prefs, &worker, profile.stores(), &layout);
    QuranIndexModel model;
    model.setDataProvider(&data);
    // The rows come by way of a database worker, so a fixed number of event loop passes would not
    // be enough; the flag is polled.
    ASSERT_TRUE(waitFor([&] { return !model.loading(); }));
    // The number of subjects in the built quranindex.db; an index with more or fewer needs a new
    // number here and below.
    EXPECT_EQ(model.count(), 1131);
    EXPECT_TRUE(model.error().isEmpty());

    // The flag must be up by the time this returns, or the wait below would end at once on the old
    // list of 1131.
    model.setFilter(QStringLiteral("pray"));
    ASSERT_TRUE(waitFor([&] { return !model.loading(); }));
    // Without this the loop below would pass on an empty list without checking a name.
    ASSERT_GT(model.count(), 0);
    EXPECT_LT(model.count(), 1131);
    for (const QString &name : names(model))
        EXPECT_TRUE(name.contains(QStringLiteral("pray"), Qt::CaseInsensitive)) << name.toStdString();
}

TEST_F(TopicsOverStores, AStoreThatCannotOpenSaysWhy)
{
    // The directory exists but holds no quranindex.db, so the store has nothing to copy or open.
    QTemporaryDir emptyAssets;
    DataProvider data(&prefs, &worker, profile.stores(emptyAssets.path()), &layout);
    QuranIndexModel model;
    model.setDataProvider(&data);
    ASSERT_TRUE(waitFor([&] { return !model.loading(); })) << "the load never ended";
    EXPECT_EQ(model.count(), 0);
    EXPECT_TRUE(model.emptyText().isEmpty());
    // The opening words are the English interface text, so this check depends on the fixture's
    // translator. The reason from the store follows in the brackets and names the file.
    EXPECT_TRUE(model.error().startsWith(QStringLiteral("The topics could not be read (")))
        << model.error().toStdString();
    EXPECT_TRUE(model.error().contains(QStringLiteral("quranindex.db"))) << model.error().toStdString();
}
