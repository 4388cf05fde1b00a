/*
 * Checks how recitation timings are read from a reciter's database: the word times packed into one
 * text, and the start times of a sura's verses. The parser is tested alone on texts, then the
 * repository on a small database written on the spot. A sura without rows gives an empty result,
 * but a single verse without a row and a missing file both throw.
 */
#include "repository/audio/GaplessRepository.h"
#include "repository/db/DatabaseError.h"
#include "repository/db/SqliteDatabase.h"
#include "support/PrintQString.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(GaplessRepository, ParsesWordTimesSkippingWhatIsMalformed)
{
    using W = WordTiming;
    // In the third case only entries 1 and 5 have exactly three numbers. The empty one, the one
    // with a letter, the one with two fields and the one with four are dropped without affecting
    // their neighbours.
    const struct {
        QString text;
        QList<WordTiming> words;
    } cases[] = {
        {u"1:0:400,2:400:900"_s, {W {1, 0, 400}, W {2, 400, 900}}},
        {QString(), {}},
        {u"1:0:400,,2:x:900,3:1000,4:1000:1200:5,5:1300:1500"_s, {W {1, 0, 400}, W {5, 1300, 1500}}},
        {u" 1:10:20 , 2:20:30"_s, {W {1, 10, 20}, W {2, 20, 30}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GaplessRepository::parseWords(c.text), c.words) << c.text.toStdString();
}

TEST(GaplessRepository, ReadsASuraAndAVerseAndNeverCreatesAMissingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"reciter.db"_s);
    {
        // The inner block closes this connection before the repository opens the file.
        auto db = SqliteDatabase::open(path, QString());
        db->execute(u"CREATE TABLE timings (sura INTEGER, ayah INTEGER, time INTEGER, words TEXT);"
                    "INSERT INTO timings VALUES (1, 0, 0, NULL), (1, 1, 500, '1:500:900,2:950:1400'),"
                    "(1, 2, 1500, ''), (1, 999, 2000, NULL), (2, 0, 0, NULL), (2, 1, 700, 'bad');"_s);
    }
    GaplessRepository repo(path);
    const SuraTimings one = repo.getAyahTimingsMap(1);
    // The keys are 0, 1, 2 and 999, so the entries that are not verses count too.
    EXPECT_EQ(one.ayahStart.size(), 4);
    EXPECT_EQ(one.startOf(1), 500);
    EXPECT_EQ(one.startOf(999), 2000);
    EXPECT_EQ(one.startOf(3), 0) << "a missing key reads as 0";
    EXPECT_EQ(one.words.value(1).size(), 2);
    EXPECT_FALSE(one.words.contains(2)) << "an empty word text means no word times";
    // The row's text "bad" holds no valid entry, so the verse gets no word times at all.
    EXPECT_TRUE(repo.getAyahTimingsMap(2).words.isEmpty());
    EXPECT_TRUE(repo.getAyahTimingsMap(3).isEmpty());
    EXPECT_EQ(repo.getAyahTimingsForAyah(1, 1), u"1:500:900,2:950:1400"_s);
    EXPECT_THROW((void)repo.getAyahTimingsForAyah(1, 5), DatabaseError);

    GaplessRepository missing(dir.filePath(u"absent.db"_s));
    EXPECT_FALSE(missing.exists());
    EXPECT_THROW((void)missing.getAyahTimingsMap(1), DatabaseError);
    EXPECT_FALSE(QFile::exists(missing.path())) << "no empty file where the download goes";
}
