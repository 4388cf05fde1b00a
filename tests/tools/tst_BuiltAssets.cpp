// Reads the assets this build produced, as the app will.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <optional>

namespace {

// The directory is compiled in, so the tests read this build's output whatever the working
// directory.
QString assetPath(const char *name)
{
    return QDir(QStringLiteral(QURAN_BUILD_ASSETS_DIR)).filePath(QString::fromUtf8(name));
}

// A read-only connection for one test. SQL that does not compile is reported as a test failure
// with SQLite's message, so callers need no error handling of their own.
class Database
{
public:
    explicit Database(const QString &path)
    {
        sqlite3 *db = nullptr;
        // SQLite hands back a handle even when opening fails. It is kept, so it gets closed, and
        // the first query reports the error. Opening read-only also keeps a missing file from
        // being created.
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        m_db.reset(db);
    }

    // The first column of the first row, as text; nullopt when there is no row.
    std::optional<QString> text(const char *sql) const
    {
        sqlite3_stmt *raw = nullptr;
        if (sqlite3_prepare_v2(m_db.get(), sql, -1, &raw, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(m_db.get());
            return std::nullopt;
        }
        // Finalizes the statement on either return below, before the connection can be closed.
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> stmt(raw, sqlite3_finalize);
        if (sqlite3_step(stmt.get()) != SQLITE_ROW)
            return std::nullopt;
        // Numbers arrive as text too, which is why the tests compare counts with strings. The text
        // is copied before the statement that owns it is finalized.
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt.get(), 0)));
    }

    // What EXPLAIN QUERY PLAN says of sql, its steps joined by "; ".
    QString plan(const char *sql) const
    {
        // With this prefix SQLite describes how it would run the query without running it.
        const QByteArray explain = QByteArray("EXPLAIN QUERY PLAN ") + sql;
        sqlite3_stmt *raw = nullptr;
        if (sqlite3_prepare_v2(m_db.get(), explain.constData(), -1, &raw, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(m_db.get());
            return {};
        }
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> stmt(raw, sqlite3_finalize);
        QStringList steps;
        // Column 3 of the plan's rows holds the readable description of a step.
        while (sqlite3_step(stmt.get()) == SQLITE_ROW)
            steps.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt.get(), 3))));
        return steps.join(QLatin1String("; "));
    }

private:
    // The deleter is set here, so the constructor only has to supply the pointer.
    std::unique_ptr<sqlite3, int (*)(sqlite3 *)> m_db {nullptr, sqlite3_close};
};

// One verse in one database. The row number is a string because it is pasted into the SQL, and
// start need only be the beginning of the verse's text.
struct VerseCase {
    const char *name;
    const char *file;
    const char *rowid;
    const char *suraAyah;
    const char16_t *start;
};

// Names the row in test listings instead of dumping its pointers.
void PrintTo(const VerseCase &c, std::ostream *os)
{
    *os << c.name;
}

class BuiltVersesTest : public ::testing::TestWithParam<VerseCase>
{
};

TEST_P(BuiltVersesTest, RowNumberIsTheVerseId)
{
    const VerseCase &c = GetParam();
    const QString path = assetPath(c.file);
    // Only the IndoPak text may be absent, as it depends on the content pack; another missing file
    // fails the assertion below.
    if (QString::fromUtf8(c.file) == QStringLiteral("quran_indo.db") && !QFile::exists(path))
        GTEST_SKIP() << "built without the content pack";
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();

    const Database db(path);
    EXPECT_EQ(db.text("PRAGMA user_version"), QStringLiteral("1"));
    const QByteArray where = QByteArray(" FROM verses WHERE rowid = ") + c.rowid;
    // The joined query is a temporary that lives to the end of the full expression, so its pointer
    // stays valid during the call.
    EXPECT_EQ(db.text(("SELECT sura || ':' || ayah" + where).constData()), QString::fromUtf8(c.suraAyah));
    const std::optional<QString> text = db.text(("SELECT text" + where).constData());
    ASSERT_TRUE(text);
    // Compared canonically: the sources keep shadda before the vowel, editors may not.
    const QString expected = QString::fromUtf16(c.start).normalized(QString::NormalizationForm_C);
    EXPECT_TRUE(text->normalized(QString::NormalizationForm_C).startsWith(expected)) << text->toStdString();
}

// Row 262 is 2:255 because the 7 verses of sura 1 come first: 7 + 255 = 262. Testing it beside row
// 1 catches a lost or extra row in between.
INSTANTIATE_TEST_SUITE_P(
    Texts, BuiltVersesTest,
    ::testing::Values(
        VerseCase {"Uthmani1_1", "quran.db", "1", "1:1", u"بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ"},
        VerseCase {"Uthmani2_255", "quran.db", "262", "2:255", u"ٱللَّهُ لَآ إِلَٰهَ إِلَّا هُوَ ٱلۡحَيُّ ٱلۡقَيُّومُۚ"},
        VerseCase {"IndoPak1_1", "quran_indo.db", "1", "1:1", u"بِسْمِ اللّٰهِ الرَّحْمٰنِ الرَّحِیْمِ"},
        VerseCase {"IndoPak2_255", "quran_indo.db", "262", "2:255", u"اَللّٰهُ لَاۤ اِلٰهَ اِلَّا هُوَ"},
        VerseCase {"English1_1", "en_sahih.db", "1", "1:1", u"In the name of Allah, the Entirely Merciful"},
        VerseCase {"English2_255", "en_sahih.db", "262", "2:255", u"Allah - there is no deity except Him"},
        VerseCase {"SearchText1_1", "quran_ar.db", "1", "1:1", u"بسم الله الرحمن الرحيم"}),
    [](const ::testing::TestParamInfo<VerseCase> &info) { return std::string(info.param.name); });

TEST(BuiltAssets, TypedArabicFindsTheVerse)
{
    const Database db(assetPath("quran_ar.db"));
    // Both words must occur in a verse for it to match, and the lowest matching row has to be 1:1.
    EXPECT_EQ(db.text("SELECT min(rowid) FROM verses WHERE verses MATCH 'الرحمن الرحيم'"), QStringLiteral("1"));
    // Sura and ayah are searchable columns, so a typed reference must find exactly one verse.
    EXPECT_EQ(db.text("SELECT count(*) FROM verses WHERE verses MATCH 'sura:2 ayah:255'"), QStringLiteral("1"));
}

TEST(BuiltAssets, LastWordHasAGloss)
{
    const Database db(assetPath("words_en.db"));
    // The count equals the last row number read below, so the ids run to 77429 without a gap.
    EXPECT_EQ(db.text("SELECT count(*) FROM quran"), QStringLiteral("77429"));
    EXPECT_TRUE(
        db.text("SELECT tr FROM quran WHERE rowid = 77429").value_or(QString()).contains(QStringLiteral("men")));
}

TEST(BuiltAssets, CorpusFindsTypedFormsThroughItsIndex)
{
    const QString path = assetPath("corpus.db");
    if (!QFile::exists(path))
        GTEST_SKIP() << "built without the content pack";
    const Database db(path);
    // 1:1 word 3 is ٱل + رَّحْمَٰنِ: each segment and the whole word are there as typed.
    const struct {
        // Each query yields a single value, which is compared as text. In these rows kind 0 holds
        // typed forms, kind 1 lemmas and kind 2 roots.
        const char *sql;
        const char *expected;
    } cases[] = {
        {"SELECT group_concat(form, ' ') FROM (SELECT form FROM corpus_forms WHERE kind = 0 AND word = 3 ORDER BY "
         "form)",
         "ال الرحمن رحمن"},
        {"SELECT group_concat(word) FROM corpus_forms WHERE kind = 0 AND form = 'الله' AND word < 10", "2"},
        {"SELECT form FROM corpus_forms WHERE kind = 1 AND word = 2", "الله"},
        {"SELECT form FROM corpus_forms WHERE kind = 2 AND word = 2", "اله"},
        // Typed with ى or ي, ة or ه, any hamza seat: one folded spelling each.
        {"SELECT count(*) FROM corpus_forms WHERE form GLOB '*[ىةأإآؤئ]*'", "0"},
        {"SELECT count(*) FROM corpus_forms WHERE form = ''", "0"},
        {"SELECT count(*) FROM (SELECT 1 FROM corpus_forms GROUP BY form, kind, word HAVING count(*) > 1)", "0"},
        // Every word has its whole form, every lemma and root its row.
        {"SELECT count(DISTINCT word) FROM corpus_forms WHERE kind = 0", "77429"},
        {"SELECT count(*) FROM corpus_forms WHERE kind = 1", "74122"},
        {"SELECT count(*) FROM corpus_forms WHERE kind = 2", "49967"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(db.text(c.sql), QString::fromUtf8(c.expected)) << c.sql;
    // The lookup has to go through the primary key on kind and form; a scan of the table would
    // give the same words but a different plan text, and fail.
    const QString plan = db.plan("SELECT word FROM corpus_forms WHERE kind = 1 AND form = 'رب'");
    EXPECT_TRUE(plan.contains(QStringLiteral("USING PRIMARY KEY (kind=? AND form=?)"))) << plan.toStdString();
}

TEST(BuiltAssets, MadaniTableHasVerseTwoSixOnPageThree)
{
    QFile file(assetPath("quran_tables.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject tables = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject madani = tables.value(QStringLiteral("madani")).toObject();
    const QJsonArray suras = madani.value(QStringLiteral("pageSuraStart")).toArray();
    const QJsonArray ayahs = madani.value(QStringLiteral("pageAyahStart")).toArray();
    // One entry per page; the loop below indexes both arrays by page.
    ASSERT_EQ(suras.size(), 604);
    int page = 0;
    while (page < suras.size() && (suras[page].toInt() < 2 || (suras[page].toInt() == 2 && ayahs[page].toInt() <= 6)))
        ++page;
    // The loop counts the pages that start at or before 2:6. Pages are numbered from 1, so that
    // count is the number of the page holding the verse.
    EXPECT_EQ(page, 3);
    const QJsonArray wordStart = tables.value(QStringLiteral("wordStart")).toArray();
    ASSERT_EQ(wordStart.size(), 6236);
    // Index 7 is the eighth verse, 2:1. The 29 words of sura 1 come before it, so it starts at
    // word 30.
    EXPECT_EQ(wordStart[7].toInt(), 30);
    // The last verse starts at 77427 and the words end at 77429, which leaves it three.
    EXPECT_EQ(wordStart[6235].toInt(), 77427);
}

} // namespace
