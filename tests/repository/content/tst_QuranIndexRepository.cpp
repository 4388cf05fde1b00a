// The topic index store: a small index of its own for the filter's edge cases (pattern
// characters typed by the reader, a quote, names that tie), and the built quranindex.db.
#include "repository/content/QuranIndexRepository.h"
#include "support/PrintQString.h"
#include "support/StoreTestSupport.h"
#include "support/TempProfile.h"

#include <memory>
#include <ostream>

namespace {
// rowid → en, inserted out of name order so that the order must come from the query.
constexpr struct {
    int rowid;
    // Rows 2 and 9 share a name so that a tie can be tested. Rows 5 and 6 are the same letters
    // apart from case, one with an underscore and one with a space, so a wildcard underscore would
    // show up as an extra match.
    const char *en;
} kSubjects[] = {
    {1, "Prayer"},      {2, "Fasting"}, {3, "100% Certain"}, {4, "100 Names"},     {5, "snake_case"}, {6, "Snake Case"},
    {7, "Back\\slash"}, {8, "Al'Araf"}, {9, "Fasting"},      {10, "Night Prayer"}, {11, "Faith"},
};

// Builds the whole index in one transaction: table, rows and user version become visible together
// at COMMIT. Callers have to run it before they construct a repository on the same directory.
void writeIndex(const QString &path)
{
    auto db = SqliteDatabase::open(path, QString());
    db->execute(QStringLiteral("BEGIN; CREATE TABLE quranindex (en TEXT, Verses TEXT, tags TEXT)"));
    SqliteStatement insert
        = db->prepare(QStringLiteral("INSERT INTO quranindex(rowid, en, Verses, tags) VALUES (?,?,?,?)"));
    for (const auto &subject : kSubjects) {
        // The verse list is the same for each row, because the filter cases compare nothing but
        // names and row order.
        insert.bind(1, subject.rowid).bind(2, QString::fromLatin1(subject.en)).bind(3, QStringLiteral("2:255, 3:18"));
        // Tags are stored as SQL NULL, not as empty text. ReadsEveryColumn relies on this when it
        // expects a null QString back.
        insert.bindNull(4);
        (void)insert.step();
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so
        // without this the second row would fail.
        insert.reset();
    }
    db->setUserVersion(1);
    db->execute(QStringLiteral("COMMIT"));
}

// Keeps the order of the rows, so comparing its result checks sorting and matching at once.
QList<int> rowids(const QList<QuranIndex> &rows)
{
    QList<int> out;
    for (const QuranIndex &row : rows)
        out.append(row.rowid);
    return out;
}

struct FilterCase {
    const char *name;
    const char *filter;
    QList<int> expected; // rowids in the order given
};

// GoogleTest finds this by argument lookup and prints the case name when a case fails, in place of
// a dump of the struct's bytes.
void PrintTo(const FilterCase &c, std::ostream *out)
{
    *out << c.name;
}

class QuranIndexFilter : public ::testing::TestWithParam<FilterCase>
{
protected:
    // The cases read the same store and change nothing, so one index serves them all. The file is
    // written before the repository is given its directory.
    static void SetUpTestSuite()
    {
        assets = std::make_unique<TempAssets>();
        writeIndex(assets->filePath(QString::fromLatin1(QuranIndexRepository::kDatabaseName)));
        profile = std::make_unique<TempProfile>();
        store = std::make_unique<QuranIndexRepository>(profile->stores(assets->path()));
    }
    // The store goes first, so that its database is let go before the temporary directories are
    // removed.
    static void TearDownTestSuite()
    {
        store.reset();
        profile.reset();
        assets.reset();
    }

    static inline std::unique_ptr<TempAssets> assets;
    static inline std::unique_ptr<TempProfile> profile;
    static inline std::unique_ptr<QuranIndexRepository> store;
};
} // namespace

TEST_P(QuranIndexFilter, MatchesNamesContainingTheTextLiterally)
{
    const FilterCase &c = GetParam();
    // For "PRAY" this expects rows 10 and 1, since "Night Prayer" sorts before "Prayer". For a
    // blank filter row 4 leads row 3: "100 Names" and "100% Certain" first differ at the fourth
    // character, and a space comes before a percent sign.
    EXPECT_EQ(rowids(store->getAll(QString::fromLatin1(c.filter))), c.expected);
}

// Byte order: digits, then capitals, then small letters; equal names by row.
INSTANTIATE_TEST_SUITE_P(
    Filters, QuranIndexFilter,
    ::testing::Values(FilterCase {"blank_lists_all_by_name_then_row", "", {4, 3, 8, 7, 11, 2, 9, 10, 1, 6, 5}},
                      FilterCase {"spaces_only_list_all", "   ", {4, 3, 8, 7, 11, 2, 9, 10, 1, 6, 5}},
                      FilterCase {"ascii_case_is_ignored", "PRAY", {10, 1}},
                      FilterCase {"spaces_around_are_dropped", "  fasting ", {2, 9}},
                      FilterCase {"inner_text", "ith", {11}}, FilterCase {"percent_is_literal", "%", {3}},
                      FilterCase {"percent_inside", "0% c", {3}}, FilterCase {"underscore_is_literal", "_", {5}},
                      FilterCase {"underscore_is_not_any_letter", "e_c", {5}},
                      FilterCase {"backslash_is_literal", "\\", {7}}, FilterCase {"escaped_looking_text", "\\%", {}},
                      FilterCase {"quote", "'", {8}}, FilterCase {"quote_inside", "l'a", {8}},
                      FilterCase {"nothing", "zakat", {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuranIndexRepository, ReadsEveryColumn)
{
    TempAssets assets;
    writeIndex(assets.filePath(QString::fromLatin1(QuranIndexRepository::kDatabaseName)));
    TempProfile profile;
    QuranIndexRepository store(profile.stores(assets.path()));
    // "Night" occurs in one name, so the single row can be checked field by field.
    const QList<QuranIndex> rows = store.getAll(QStringLiteral("Night"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].rowid, 10);
    EXPECT_EQ(rows[0].en, QStringLiteral("Night Prayer"));
    EXPECT_EQ(rows[0].Verses, QStringLiteral("2:255, 3:18"));
    EXPECT_TRUE(rows[0].tags.isNull());
}

TEST(QuranIndexRepository, BuiltIndex)
{
    REQUIRE_ASSET("quranindex.db");
    TempProfile profile;
    QuranIndexRepository store(profile.stores());

    const QList<QuranIndex> all = store.getAll();
    ASSERT_EQ(all.size(), 1131);
    // Comparing neighbours is enough to prove the whole order. The comparison is strict on name
    // and then row, so a row returned twice would fail too.
    for (qsizetype i = 1; i < all.size(); ++i) {
        const QuranIndex &a = all[i - 1];
        const QuranIndex &b = all[i];
        ASSERT_TRUE(a.en < b.en || (a.en == b.en && a.rowid < b.rowid)) << a.en.toStdString();
    }
    for (const QuranIndex &row : all)
        EXPECT_FALSE(row.getSuraAyahs().isEmpty()) << row.en.toStdString() << " has no verse";

    const QList<QuranIndex> prayer = store.getAll(QStringLiteral("PRAY"));
    ASSERT_FALSE(prayer.isEmpty());
    // Shows that the filter narrows the list. Without it, a store that ignored the filter would be
    // caught by the name checks alone.
    EXPECT_LT(prayer.size(), all.size());
    bool namedPrayer = false;
    for (const QuranIndex &row : prayer) {
        EXPECT_TRUE(row.en.contains(QStringLiteral("pray"), Qt::CaseInsensitive)) << row.en.toStdString();
        namedPrayer = namedPrayer || row.en.startsWith(QStringLiteral("Prayer"));
    }
    EXPECT_TRUE(namedPrayer);
    // The built data may or may not hold a name with a quote, so the result is ignored and just
    // the absence of an error is checked.
    EXPECT_NO_THROW((void)store.getAll(QStringLiteral("'")));
}
