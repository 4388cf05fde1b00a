/*
 * Drives the dictionary's choice of letter and root and follows it into the analysis model that
 * holds the chosen root's places. Loads run asynchronously, so the tests wait for loading to end
 * together with a sign of the new result, and only then compare letter, root and places. One test
 * uses the shared content fixture; another builds its own profile and edits a copy of the corpus
 * to get a letter without roots.
 */
#include "provider/wordstudy/DictionaryState.h"

#include "WordStudyFixture.h"
#include "provider/wordstudy/CorpusAnalysisModel.h"
#include "repository/db/SqliteDatabase.h"
#include "support/PrintQString.h"

#include <QDir>

TEST(DictionaryPicker, ColumnsAndSpacingFollowTheWidth)
{
    struct Case {
        qreal width;
        int columns;
        qreal spacing;
    };
    // Spacing is a share of the width: 2.5% in the cases up to 600 (500 gives 12.5) and 1.5% in
    // those from 1000 (1201 gives 18.015).
    for (const Case &c : {Case {1000, 6, 15}, Case {500, 3, 12.5}, Case {600, 3, 15}, Case {1201, 9, 18.015}}) {
        EXPECT_EQ(DictionaryState::pickerColumns(c.width), c.columns) << c.width;
        EXPECT_DOUBLE_EQ(DictionaryState::pickerSpacing(c.width), c.spacing) << c.width;
    }
    EXPECT_EQ(DictionaryState::alphabet().size(), 28);
}

using DictionaryStateTest = WordStudyFixture;

// The first letter's first root shows at once; another letter keeps the root index when
// it has a root there, else shows its first root.
TEST_F(DictionaryStateTest, LettersAndRoots)
{
    DictionaryState state;
    CorpusAnalysisModel analysis;
    analysis.setLocalization(l10n.get());
    state.setAnalysis(&analysis);
    state.setDataProvider(data.get());
    state.loadLetter(0);
    // Waiting for roots as well keeps the idle state before the first result from passing as a
    // finished load.
    ASSERT_TRUE(waitFor([&] { return !state.loading() && !state.roots().isEmpty(); }));
    EXPECT_EQ(state.letter(), QString::fromUtf8("ا"));
    EXPECT_EQ(state.rootIndex(), 0);
    EXPECT_EQ(state.root(), state.roots().first());
    EXPECT_TRUE(analysis.summary().contains(QStringLiteral("Root ")));
    EXPECT_EQ(analysis.keyText(), state.root());

    const int ba = int(DictionaryState::alphabet().indexOf(QString::fromUtf8("ب")));
    state.loadRoot(int(state.roots().size()) - 1);
    ASSERT_TRUE(waitFor([&] { return !state.loading(); }));
    // Read before the letter changes, because roots() then describes the new letter.
    const int lastOfAlif = state.rootIndex();
    state.loadLetter(ba);
    ASSERT_TRUE(waitFor([&] { return !state.loading() && state.letterIndex() == ba; }));
    EXPECT_EQ(state.letter(), QString::fromUtf8("ب"));
    EXPECT_TRUE(state.root().startsWith(QString::fromUtf8("ب")));
    // With a last index of 99, a new letter with 120 roots keeps 99, while one with 60 falls back
    // to 0.
    EXPECT_EQ(state.rootIndex(), lastOfAlif < state.roots().size() ? lastOfAlif : 0);
    EXPECT_EQ(analysis.keyText(), state.root());
    EXPECT_GT(analysis.total(), 0);

    // Choices outside the lists are ignored.
    state.loadLetter(28);
    // Letters run from 0 to 27, so 28 is just past the end, as -1 is just before the first root.
    // Loading is read without a wait: a refused choice must not start one.
    state.loadRoot(-1);
    EXPECT_FALSE(state.loading());
}

// A corpus in which a letter has no roots: its letter shows, the root selector and the
// places stay empty, and nothing reads past the empty list.
TEST(DictionaryWithoutRoots, ALetterWithoutRootsLeavesTheSelectorsEmpty)
{
    if (!QFile::exists(builtAssetPath(QStringLiteral("corpus.db"))))
        GTEST_SKIP() << "shipped databases are not built";
    TempProfile profile;
    const QString databases = profile.paths().dirDatabases();
    ASSERT_TRUE(QDir().mkpath(databases));
    const QString corpus = QDir(databases).filePath(QStringLiteral("corpus.db"));
    ASSERT_TRUE(QFile::copy(builtAssetPath(QStringLiteral("corpus.db")), corpus));
    // The copy takes over the source's permissions, which may be read-only, and the deletion below
    // has to write to it.
    QFile::setPermissions(corpus, QFile::ReadOwner | QFile::WriteOwner);
    SqliteDatabase::open(corpus, QString())->execute(QStringLiteral("DELETE FROM corpus WHERE root_ar LIKE 'ا%'"));

    QuranData layout(builtTables());
    PreferenceStore prefs(profile.filePath(QStringLiteral("preferences.json")));
    DbWorker worker;
    // The provider is given pointers to the objects declared above it; being declared later, it is
    // destroyed before them.
    DataProvider data(&prefs, &worker, profile.stores(), &layout);
    ASSERT_TRUE(waitFor([&] { return data.loaded(); }));
    DictionaryState state;
    state.setDataProvider(&data);

    // Starts from a letter with roots and moves to its last one, so that index and total are both
    // above zero. The zeros expected later then prove a reset and not just untouched defaults.
    state.loadLetter(1);
    ASSERT_TRUE(waitFor([&] { return !state.loading() && !state.roots().isEmpty(); }));
    state.loadRoot(int(state.roots().size()) - 1);
    ASSERT_TRUE(waitFor([&] { return !state.loading() && state.rootIndex() > 0; }));
    ASSERT_GT(state.analysis()->total(), 0);

    state.loadLetter(0);
    // The root list stays empty for this letter, so the letter index is what shows that the load
    // has arrived.
    ASSERT_TRUE(waitFor([&] { return !state.loading() && state.letterIndex() == 0; }));
    EXPECT_EQ(state.letter(), QString::fromUtf8("ا"));
    EXPECT_TRUE(state.roots().isEmpty());
    EXPECT_EQ(state.root(), QString());
    EXPECT_EQ(state.rootIndex(), 0);
    EXPECT_EQ(state.analysis()->total(), 0);
    EXPECT_EQ(state.analysis()->rowCount(), 0);
    EXPECT_TRUE(state.error().isEmpty());
    // Even index 0 is out of range in an empty list.
    state.loadRoot(0);
    EXPECT_FALSE(state.loading()) << "no root to load";
}
