// The content state's word study operations against the built corpus and glosses.
#include "platform/prefs/PreferenceStore.h"
#include "provider/content/DataProvider.h"
#include "repository/content/CorpusRepository.h"
#include "repository/db/DatabaseError.h"
#include "repository/db/DbWorker.h"
#include "support/BuiltAssets.h"
#include "support/BuiltTables.h"
#include "support/PrintQString.h"
#include "support/StoreTestSupport.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"
#include "util/quran/QuranData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {
// What the future failed with; empty when it did not fail.
template<class T> QString failureOf(QFuture<T> future)
{
    // Awaiting the future rethrows what the worker stored. An exception of any other type is not
    // caught here and fails the test that called.
    try {
        (void)await(future);
    } catch (const DatabaseError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Every test reads the built corpus together with the English glosses, so a build without the word
// start table skips them all.
class DataProviderCorpus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_ASSET("corpus.db");
        REQUIRE_ASSET("words_en.db");
        if (builtTables()->wordStart().empty())
            GTEST_SKIP() << "word start table is not built";
    }

    std::unique_ptr<DataProvider> makeProvider()
    {
        auto provider = std::make_unique<DataProvider>(&prefs, &worker, profile.stores(), &layout);
        QDeadlineTimer deadline(20000);
        while (!provider->loaded() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // function has to return the provider.
        EXPECT_TRUE(provider->loaded());
        return provider;
    }

    // A copy of a shipped store in the profile, changed by sql before any store opens it.
    void installChanged(const char *name, const QString &sql)
    {
        const QString path = QDir(profile.stores().databasesDir).filePath(QString::fromLatin1(name));
        // QFile::copy does not create folders, and the databases folder may not exist in a new
        // profile.
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(QFile::copy(builtAssetPath(QString::fromLatin1(name)), path));
        // The copy takes over the permissions of the shipped file, which may be read-only, and the
        // SQL below has to write to it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        SqliteDatabase::open(path, QString())->execute(sql);
    }

    // The English gloss of each word id, read straight from the shipped file.
    static QString glossOf(int id)
    {
        // Reads the shipped file rather than the profile's copy, so the expected gloss does not
        // depend on the code under test. An id without a row gives an empty string.
        auto db = SqliteDatabase::open(builtAssetPath(QStringLiteral("words_en.db")), QString());
        SqliteStatement read = db->prepare(QStringLiteral("SELECT tr FROM quran WHERE rowid = ?"));
        read.bind(1, id);
        return read.step() ? read.columnText(0) : QString();
    }

    TempProfile profile;
    QuranData layout {builtTables()};
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    DbWorker worker;
};
} // namespace

TEST_F(DataProviderCorpus, CorpusDataByKind)
{
    auto data = makeProvider();
    ASSERT_TRUE(data->corpusRepository());
    // A sura of 0 marks the kinds that must find nothing. They use the same text as the first
    // case, which does find rows, so the empty result comes from the kind and not from the text.
    const struct {
        CorpusContentType kind;
        const char16_t *text;
        int sura; // of the first verse found; 0 for none
        int ayah;
    } cases[] = {
        {CorpusContentType::Word, u"الله", 1, 1},   {CorpusContentType::Lemma, u"رب", 1, 2},
        {CorpusContentType::Root, u"علم", 1, 2},    {CorpusContentType::ALL, u"الله", 0, 0},
        {CorpusContentType::Surahs, u"الله", 0, 0}, {CorpusContentType::Verses, u"الله", 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(corpusContentTypeName(c.kind).toStdString());
        const QList<Corpus> rows = await(data->getCorpusData(QString::fromUtf16(c.text), c.kind));
        if (c.sura == 0) {
            EXPECT_TRUE(rows.isEmpty());
            continue;
        }
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.first().surah, c.sura);
        EXPECT_EQ(rows.first().ayah, c.ayah);
    }
    EXPECT_EQ(await(data->getCorpus(114, 6)).size(), 3);
    EXPECT_TRUE(await(data->getRootsByLetter(QStringLiteral("ب"))).contains(QStringLiteral("بصر")));
    // Words 3 and 4 of 1:1 are the two that come from this root.
    EXPECT_EQ(await(data->getAyaWordIdsByRootOrLemma(QStringLiteral("رحم"), 1, 1)),
              (QList<AyahWord> {AyahWord(3), AyahWord(4)}));
}

TEST_F(DataProviderCorpus, LemmasOfARootWithTheirGlosses)
{
    auto data = makeProvider();
    // Counted from the ungrouped rows, so the groups can be checked against it: their totals must
    // add up to 24, with no row lost or counted twice.
    const int rows = int(data->corpusRepository()->getRootAnalysis(QStringLiteral("اذي")).size());
    ASSERT_EQ(rows, 24);

    // Typed with its hamza as a reader would: the same root.
    const QList<UniqueLemma> groups = await(data->getUniqueLemmas(QStringLiteral("أذي")));
    ASSERT_EQ(groups.size(), 2);
    EXPECT_NE(groups[0].lemma, groups[1].lemma);
    EXPECT_EQ(groups[0].total() + groups[1].total(), rows);
    EXPECT_EQ(groups[0].toString(), QStringLiteral("Lemma %1 Total: %2").arg(groups[0].lemma).arg(groups[0].total()));
    for (const UniqueLemma &group : groups) {
        for (const Corpus &row : group.rows) {
            EXPECT_EQ(row.lemma, group.lemma);
            EXPECT_FALSE(row.translation.isEmpty()) << row.rowid;
            // The corpus and the glosses share their row ids, so a word's gloss is the row with
            // the same number. A shift by one would show here.
            EXPECT_EQ(row.translation, glossOf(row.rowid)) << row.rowid;
        }
    }

    // Typed without marks, رب stands for three stored lemmas (رَبّ, رُّب, رِّب): one group each.
    const QList<UniqueLemma> lord = await(data->getUniqueLemmas(QStringLiteral("رب"), false));
    ASSERT_EQ(lord.size(), 3);
    const auto lordGroup = std::find_if(lord.begin(), lord.end(),
                                        [](const UniqueLemma &group) { return group.lemma == QStringLiteral("رَبّ"); });
    ASSERT_NE(lordGroup, lord.end());
    // Words are numbered through the whole text: 1:1 has 4 words, so the third word of 1:2 is row
    // 4 + 3 = 7.
    EXPECT_EQ(lordGroup->rows.first().rowid, 7) << "1:2 word 3";
    EXPECT_EQ(lordGroup->rows.first().translation, glossOf(7));
    // A lone quote would end a string literal if it were pasted into SQL. Here it just finds
    // nothing.
    EXPECT_TRUE(await(data->getUniqueLemmas(QStringLiteral("'"))).isEmpty());
}

TEST_F(DataProviderCorpus, WordsWithoutALemmaAreLeftOutOfTheGroups)
{
    // The shipped data gives every word of a root a lemma; this copy takes one away.
    installChanged("corpus.db",
                   QStringLiteral("UPDATE corpus SET lemma = NULL WHERE rowid = "
                                  "(SELECT min(rowid) FROM corpus WHERE root_ar = 'اذي')"));
    // Built only after the copy has been changed, so the provider opens the changed corpus.
    auto data = makeProvider();
    const QList<UniqueLemma> groups = await(data->getUniqueLemmas(QStringLiteral("اذي")));
    qsizetype total = 0;
    for (const UniqueLemma &group : groups) {
        EXPECT_FALSE(group.lemma.isEmpty());
        total += group.rows.size();
    }
    // The root has 24 rows and one lost its lemma, which leaves 23. The word is left out quietly,
    // without an empty group and without an error.
    EXPECT_EQ(total, 23);
}

// Unlike a missing lemma, a missing gloss is an error: the whole grouping fails, even though only
// one word of the root is affected.
TEST_F(DataProviderCorpus, AWordTheGlossesLackFailsTheGrouping)
{
    int missing = 0;
    {
        auto db = SqliteDatabase::open(builtAssetPath(QStringLiteral("corpus.db")), QString());
        // Takes the last word of the root, so the words before it still have their glosses when
        // the missing one is met.
        SqliteStatement last = db->prepare(QStringLiteral("SELECT max(rowid) FROM corpus WHERE root_ar = 'اذي'"));
        ASSERT_TRUE(last.step());
        missing = last.columnInt(0);
    }
    installChanged("words_en.db", QStringLiteral("DELETE FROM quran WHERE rowid = %1").arg(missing));
    auto data = makeProvider();
    const QString failure = failureOf(data->getUniqueLemmas(QStringLiteral("اذي")));
    // The space after the number is part of the match, so that word 12 would not be taken for word
    // 123.
    EXPECT_TRUE(failure.contains(QStringLiteral("Word %1 ").arg(missing))) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QStringLiteral("words_en.db"))) << failure.toStdString();
}
