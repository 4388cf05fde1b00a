// The timing databases the generator writes: their rows against the app's word numbering,
// the words text, and the archive they travel in.
#include "DemoReciterGenerator.h"
#include "GeneratedSuras.h"
#include "TimingDatabase.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <sqlite3.h>
#include <zip.h>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

namespace {

// One row of the timings table. The optional keeps a NULL words column apart from an empty text,
// which the tests treat differently.
struct Row {
    int ayah;
    int time;
    std::optional<QString> words;
};

// Reads a sura's rows by ayah, so the begin marker comes first and the end marker last. If the
// query cannot be prepared the result is empty, and the caller's size check fails.
std::vector<Row> rows(const QString &path, int sura)
{
    std::vector<Row> result;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT ayah, time, words FROM timings WHERE sura = ? ORDER BY ayah", -1, &stmt, nullptr)
        == SQLITE_OK) {
        sqlite3_bind_int(stmt, 1, sura);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::optional<QString> words;
            // The type is asked before the text is fetched, since SQLite leaves it undefined after
            // a conversion. NULL leaves the optional unset.
            if (sqlite3_column_type(stmt, 2) != SQLITE_NULL)
                words = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 2)));
            result.push_back({sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1), words});
        }
    }
    // Finalized before the close, which SQLite refuses while a statement is open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

// The first column of the first row as an integer, or -1 when the query fails or has no row. A
// count is never -1, so a failure cannot pass for a result.
int scalar(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// Words per verse as the app numbers them, read here from the assets independently of
// the generator: quran_tables.json's wordStart over words_en.db's ids.
std::map<std::pair<int, int>, int> appWordCounts()
{
    const QDir assets(QStringLiteral(DEMO_ASSETS_DIR));
    // If this cannot be opened the map stays empty, and the caller's check for 6236 verses stops
    // the test.
    QFile tables(assets.filePath(QStringLiteral("quran_tables.json")));
    if (!tables.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray starts
        = QJsonDocument::fromJson(tables.readAll()).object().value(QLatin1String("wordStart")).toArray();
    const int total = scalar(assets.filePath(QStringLiteral("words_en.db")), "SELECT count(*) FROM quran");
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(assets.filePath(QStringLiteral("quran.db"))).constData(), &db,
                    SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    std::map<std::pair<int, int>, int> counts;
    // The order matters: the verse at position i is paired with wordStart[i].
    sqlite3_prepare_v2(db, "SELECT sura, ayah FROM verses ORDER BY rowid", -1, &stmt, nullptr);
    for (qsizetype i = 0; sqlite3_step(stmt) == SQLITE_ROW && i < starts.size(); ++i) {
        // A verse's words run up to the next verse's first id. Ids start at 1, so the last verse
        // ends at total + 1: with 77429 words and a last start of 77427, it has 77430 - 77427 = 3
        // words.
        const int end = i + 1 < starts.size() ? starts[i + 1].toInt() : total + 1;
        counts[{sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1)}] = end - starts[i].toInt();
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return counts;
}

} // namespace

TEST(TimingDatabase, WordsTextNumbersTheWordsFromOneWithTheirStartAndEnd)
{
    using Span = SuraTimeline::WordSpan;
    // Covers no words at all, a start at zero, words that touch, and times of seven digits, which
    // must be written out plainly.
    const struct {
        std::vector<Span> words;
        const char *text;
    } cases[] {
        {{}, ""},
        {{{980, 1145}}, "1:980:1145"},
        {{{0, 400}, {400, 900}}, "1:0:400,2:400:900"},
        {{{5, 10}, {20, 30}, {1000000, 1000250}}, "1:5:10,2:20:30,3:1000000:1000250"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TimingDatabase::wordsText(c.words).toStdString(), c.text);
}

// Per sura: ayah 0, every verse once in order, then 999, at rising times; the words of a
// word-by-word reciter numbered 1..n as the app numbers them, rising, inside their verse.
TEST(TimingDatabase, RowsFollowTheSuraAndItsWordsInOrder)
{
    const GeneratedSuras &generated = GeneratedSuras::instance();
    const std::map<std::pair<int, int>, int> expectedWords = appWordCounts();
    ASSERT_EQ(expectedWords.size(), 6236u);
    // Anchored at both ends, so a sign, a space or a fourth field in an entry fails the match.
    const QRegularExpression wordPattern(QStringLiteral("^(\\d+):(\\d+):(\\d+)$"));

    // One reciter with word times and one without, so both branches below run.
    for (int id : {1, 2}) {
        const DemoReciter reciter = GeneratedSuras::reciter(id);
        const QString db = generated.timingDatabase(reciter);
        ASSERT_FALSE(db.isEmpty()) << reciter.gaplessDb.toStdString();
        // Together with the row checks for each listed sura, this rules out rows for an unlisted
        // one.
        EXPECT_EQ(scalar(db, "SELECT count(DISTINCT sura) FROM timings"), int(GeneratedSuras::suras().size()));
        EXPECT_EQ(scalar(db,
                         "SELECT count(*) FROM pragma_index_info((SELECT name FROM sqlite_master WHERE "
                         "type = 'index' AND tbl_name = 'timings'))"),
                  2);

        for (int sura : GeneratedSuras::suras()) {
            SCOPED_TRACE(QStringLiteral("%1, sura %2").arg(reciter.gaplessDb).arg(sura).toStdString());
            const std::vector<Row> found = rows(db, sura);
            // The begin marker, one verse and the end marker at the least, which makes front(),
            // back() and found[i + 1] below valid.
            ASSERT_GE(found.size(), 3u);
            EXPECT_EQ(found.front().ayah, TimingDatabase::kBeginAyah);
            EXPECT_EQ(found.front().time, 0);
            EXPECT_EQ(found.back().ayah, TimingDatabase::kEndAyah);
            int wordTotal = 0;
            for (size_t i = 1; i + 1 < found.size(); ++i) {
                const Row &verse = found[i];
                // Row 0 is the begin marker, so the index equals the verse number; a missing or
                // doubled verse shifts it and fails.
                EXPECT_EQ(verse.ayah, int(i));
                // Strict even for the first verse, which therefore starts after 0.
                EXPECT_LT(found[i - 1].time, verse.time) << "ayah " << verse.ayah;
                EXPECT_LT(verse.time, found[i + 1].time) << "ayah " << verse.ayah;
                // A verse without word times must hold NULL, never an empty text.
                EXPECT_FALSE(verse.words.has_value() && verse.words->isEmpty());
                if (!reciter.wordByWord) {
                    EXPECT_FALSE(verse.words.has_value()) << "ayah " << verse.ayah;
                    continue;
                }
                ASSERT_TRUE(verse.words.has_value()) << "ayah " << verse.ayah;
                const QStringList words = verse.words->split(u',');
                const auto expected = expectedWords.find({sura, verse.ayah});
                ASSERT_NE(expected, expectedWords.end());
                // The expected count comes from the app's own assets, so a generator that split a
                // verse differently is caught here.
                EXPECT_EQ(words.size(), expected->second) << "ayah " << verse.ayah;
                int previousEnd = verse.time;
                for (qsizetype w = 0; w < words.size(); ++w) {
                    const QRegularExpressionMatch match = wordPattern.match(words[w]);
                    ASSERT_TRUE(match.hasMatch()) << words[w].toStdString();
                    const int start = match.captured(2).toInt();
                    const int end = match.captured(3).toInt();
                    EXPECT_EQ(match.captured(1).toInt(), w + 1);
                    if (w == 0) {
                        EXPECT_EQ(start, verse.time);
                    } else {
                        // Strict, so words must have a gap between them: after "1:980:1145" the
                        // next word may start at 1146 but not at 1145.
                        EXPECT_GT(start, previousEnd) << words[w].toStdString();
                    }
                    EXPECT_LT(start, end) << words[w].toStdString();
                    // Equality is allowed because the last word of the sura ends exactly at the
                    // end marker.
                    EXPECT_LE(end, found[i + 1].time) << words[w].toStdString();
                    previousEnd = end;
                }
                // The last verse's last word ends the recitation.
                if (i + 2 == found.size()) {
                    EXPECT_EQ(previousEnd, found.back().time);
                }
                wordTotal += int(words.size());
            }
            // A fixed figure that does not depend on the assets the other counts are read from.
            if (reciter.wordByWord && sura == 1) {
                EXPECT_EQ(wordTotal, 29);
            }
        }
    }
}

TEST(TimingDatabase, ArchiveHoldsOnlyTheDatabase)
{
    const GeneratedSuras &generated = GeneratedSuras::instance();
    for (int id : {1, 2}) {
        const DemoReciter reciter = GeneratedSuras::reciter(id);
        const QString path = generated.filehostPath(DemoReciterGenerator::timingArchive(reciter));
        EXPECT_TRUE(
            path.endsWith(QStringLiteral("files/v1/database/gapless/") + reciter.gaplessDb + QStringLiteral(".zip")));
        int error = 0;
        // On failure libzip returns null and puts its code in error, which the assertion prints.
        zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
        ASSERT_NE(archive, nullptr) << path.toStdString() << ": libzip error " << error;
        EXPECT_EQ(zip_get_num_entries(archive, 0), 1);
        // The name belongs to the archive, so it is used before zip_close. A null name becomes an
        // empty text and fails the comparison instead of crashing.
        const char *name = zip_get_name(archive, 0, 0);
        EXPECT_EQ(QString::fromUtf8(name ? name : ""), reciter.gaplessDb + QStringLiteral(".db"));
        zip_close(archive);
    }
}
