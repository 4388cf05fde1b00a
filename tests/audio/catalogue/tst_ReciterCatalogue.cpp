/*
 * Checks how the reciter list is fetched, filtered, kept on disk and selected, using a local HTTP
 * server and a temporary profile. A test first sets the server's answer, then builds a catalogue
 * with make() and waits for it with load(). Catalogues from make() share the fixture's preferences
 * and profile folder, so a second one in the same test finds the file the first one wrote.
 */
#include "audio/catalogue/ReciterCatalogue.h"
#include "platform/prefs/PreferenceStore.h"
#include "repository/announcement/AnnouncementRepository.h"
#include "repository/db/DbWorker.h"
#include "repository/remote/ServerUtil.h"
#include "support/HttpTestServer.h"
#include "support/PrintQString.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const QString kCatalogue = u"/api/quran/audios/"_s;

QJsonObject reciter(int id, const QString &name, const QString &path, bool verseByVerse = false)
{
    return {{u"id"_s, id},
            {u"name"_s, name},
            {u"path"_s, path},
            {u"gaplessDB"_s, path + u"_db"_s},
            {u"isWordByWord"_s, id == 1},
            {u"isVerseByVerse"_s, verseByVerse}};
}

QJsonDocument catalogue(const QJsonArray &lists)
{
    return QJsonDocument(QJsonObject {{u"version"_s, u"1"_s}, {u"lists"_s, lists}});
}

QList<int> ids(const QList<QariItem> &items)
{
    QList<int> out;
    for (const QariItem &q : items)
        out.append(q.id);
    return out;
}

class ReciterCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(http.start()); }

    std::unique_ptr<ReciterCatalogue> make(const QString &base)
    {
        // A second call destroys the ServerUtil given to the catalogue made before, so that older
        // catalogue must not fetch again.
        server = std::make_unique<ServerUtil>(base, u"key"_s, &worker, store);
        return std::make_unique<ReciterCatalogue>(&prefs, server.get(), profile.path());
    }

    // The list, or none when the load failed.
    static std::optional<QList<QariItem>> load(ReciterCatalogue &c, bool force = false)
    {
        QFuture<QList<QariItem>> f = c.getQariList(force);
        // ASSERT_TRUE needs a function that returns void, so a timeout is only recorded here, and
        // result() then blocks until the future finishes.
        EXPECT_TRUE(waitFor([&] { return f.isFinished(); }));
        try {
            // result() throws the exception of a failed load again, which the catch below turns
            // into an empty optional.
            return f.result();
        } catch (const std::exception &) {
            return std::nullopt;
        }
    }

    // Members are built in this order and destroyed in reverse: the profile exists before the
    // preferences that take a path in it, and the server goes before the worker it points to.
    HttpTestServer http;
    TempProfile profile;
    PreferenceStore prefs {profile.filePath(u"preferences.json"_s)};
    DbWorker worker;
    std::shared_ptr<AnnouncementRepository> store = std::make_shared<AnnouncementRepository>(profile.stores());
    std::unique_ptr<ServerUtil> server;
};
} // namespace

TEST_F(ReciterCatalogueTest, TheServersCatalogueIsFilteredSortedAndKept)
{
    // Reciter 4 is verse by verse, the path of 5 climbs out of its folder and that of 6 has a
    // slash, so 1 and 3 remain. By plain character codes " ABD" would sort before "abc", with or
    // without its space, so the order 1, 3 needs both the space and the case ignored.
    http.routeJson(kCatalogue,
                   catalogue({reciter(3, u" ABD"_s, u"abd"_s), reciter(1, u"abc"_s, u"abc"_s),
                              reciter(4, u"Verse by verse"_s, u"vbv"_s, true), reciter(5, u"Escape"_s, u"../x"_s),
                              reciter(6, u"Nested"_s, u"a/b"_s)}));
    auto c = make(http.baseUrl());
    const auto list = load(*c);
    ASSERT_TRUE(list);
    EXPECT_EQ(ids(*list), (QList<int> {1, 3})) << "abc before \" ABD\"; verse by verse and unsafe folders left out";
    ASSERT_TRUE(QFile::exists(c->filePath()));
    EXPECT_EQ(http.requests().last().headers.value("accept-language"), "en");
    EXPECT_EQ(http.requests().last().query, u"format=json"_s);

    // A later start reads the file; the server is not asked.
    http.clearRequests();
    auto later = make(http.baseUrl());
    ASSERT_TRUE(load(*later));
    EXPECT_EQ(ids(later->qariList()), (QList<int> {1, 3}));
    EXPECT_TRUE(http.requests().isEmpty());
}

TEST_F(ReciterCatalogueTest, AFailedOrInvalidFetchKeepsWhatWasStored)
{
    http.routeJson(kCatalogue, catalogue({reciter(1, u"One"_s, u"one"_s)}));
    auto c = make(http.baseUrl());
    ASSERT_TRUE(load(*c));
    // The bytes are taken after the good load, so that the loop below can show that a refused
    // answer leaves the file as it was.
    const QByteArray stored = [&] {
        QFile f(c->filePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    const QJsonDocument bad[] = {
        QJsonDocument(QJsonObject {{u"version"_s, u"2"_s}}), // no "lists"
        catalogue({QJsonObject {{u"id"_s, 9}, {u"isVerseByVerse"_s, false}}}), // no name
        QJsonDocument(QJsonArray {}),
    };
    for (const QJsonDocument &answer : bad) {
        http.routeJson(kCatalogue, answer);
        // The load is forced, since otherwise the stored list could answer in place of the server.
        EXPECT_FALSE(load(*c, true));
        EXPECT_EQ(ids(c->qariList()), QList<int> {1}) << "the list loaded before stays";
        QFile f(c->filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), stored);
    }
    // The body is the valid one from the start of the test, so only the status 500 can make this
    // load fail.
    http.routeJson(kCatalogue, catalogue({reciter(1, u"One"_s, u"one"_s)}), 500);
    EXPECT_FALSE(load(*c, true));

    // A second profile is needed because the fixture's folder already holds a stored list that
    // could answer.
    TempProfile fresh;
    ServerUtil offline(QString(), u"key"_s, &worker, store);
    ReciterCatalogue first(&prefs, &offline, fresh.path());
    EXPECT_FALSE(load(first)) << "first start without a server or a file";
    EXPECT_TRUE(first.qariList().isEmpty());
}

TEST_F(ReciterCatalogueTest, TheSelection)
{
    http.routeJson(kCatalogue,
                   catalogue({reciter(2, u"B"_s, u"b"_s), reciter(5, u"E"_s, u"e"_s), reciter(1, u"A"_s, u"a"_s)}));
    auto c = make(http.baseUrl());
    ASSERT_TRUE(load(*c));
    EXPECT_EQ(c->selectedQariIds(), QList<int> {1}) << "nothing stored means reciter 1";

    // Ids are stored as strings, in the order of selection. 77 is in no list the server sent, so
    // it tests an id whose reciter is gone.
    prefs.setStringList(QLatin1String(ReciterCatalogue::kSelectionKey), {u"5"_s, u"2"_s, u"77"_s});
    ASSERT_TRUE(load(*c));
    EXPECT_EQ(ids(c->currentQaris()), (QList<int> {2, 5})) << "list order";
    EXPECT_EQ(ids(c->getSelectedQari()), (QList<int> {5, 2})) << "selection order, the vanished 77 skipped";

    // From 5, 2, 77 the removal leaves 2, 77, and the first add puts 1 at the end. The second add
    // changes nothing, and 77 stays selected though it has no reciter.
    c->removeQari(5);
    c->addQari(1);
    c->addQari(1);
    EXPECT_EQ(c->selectedQariIds(), (QList<int> {2, 77, 1}));
    EXPECT_EQ(prefs.getStringList(QLatin1String(ReciterCatalogue::kSelectionKey)),
              (QStringList {u"5"_s, u"2"_s, u"77"_s}))
        << "not saved until asked";
    c->saveCurrentQari();
    EXPECT_EQ(prefs.getStringList(QLatin1String(ReciterCatalogue::kSelectionKey)),
              (QStringList {u"2"_s, u"77"_s, u"1"_s}));
}
