// What the generator lays out in the file host tree for each reciter.
#include "DemoReciterGenerator.h"
#include "GeneratedSuras.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

int endOfSura(const QString &db, int sura)
{
    sqlite3 *handle = nullptr;
    sqlite3_open_v2(QFile::encodeName(db).constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    int time = -1;
    if (sqlite3_prepare_v2(handle, "SELECT time FROM timings WHERE sura = ? AND ayah = 999", -1, &stmt, nullptr)
        == SQLITE_OK) {
        sqlite3_bind_int(stmt, 1, sura);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            time = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return time;
}

} // namespace

TEST(DemoReciterGenerator, AudioPathsAreThreeDigitSurasInTheReciterFolder)
{
    const DemoReciter full = GeneratedSuras::reciter(1);
    EXPECT_EQ(DemoReciterGenerator::audioFile(full, 1),
              QStringLiteral("v1/quran/audio-url/demo-timing-signal/001.mp3"));
    EXPECT_EQ(DemoReciterGenerator::audioFile(full, 36),
              QStringLiteral("v1/quran/audio-url/demo-timing-signal/036.mp3"));
    EXPECT_EQ(DemoReciterGenerator::audioFile(full, 114),
              QStringLiteral("v1/quran/audio-url/demo-timing-signal/114.mp3"));
}

// The partial reciter leaves suras without a file (the app's "not available" case) while
// its timings still cover them; the verse-by-verse entry gets no files at all.
TEST(DemoReciterGenerator, WritesFilesOnlyForTheSurasAReciterHas)
{
    const GeneratedSuras &generated = GeneratedSuras::instance();
    for (int id : {1, 2, 3}) {
        const DemoReciter reciter = GeneratedSuras::reciter(id);
        for (int sura : GeneratedSuras::suras()) {
            const bool listed = std::find(reciter.suras.begin(), reciter.suras.end(), sura) != reciter.suras.end();
            const QFileInfo file(generated.filehostPath(DemoReciterGenerator::audioFile(reciter, sura)));
            EXPECT_EQ(file.exists(), listed) << reciter.path.toStdString() << " " << sura;
            if (listed) {
                EXPECT_GT(file.size(), 1000) << reciter.path.toStdString() << " " << sura;
            }
        }
        EXPECT_EQ(QFileInfo::exists(generated.filehostPath(DemoReciterGenerator::timingArchive(reciter))),
                  reciter.generated);
    }
    const DemoReciter partial = GeneratedSuras::reciter(2);
    EXPECT_GT(endOfSura(generated.timingDatabase(partial), GeneratedSuras::kMissingFromPartial), 0);
}

// The second reciter is the same signal at a slower tempo, so its suras last longer.
TEST(DemoReciterGenerator, PartialReciterIsSlower)
{
    const GeneratedSuras &generated = GeneratedSuras::instance();
    const QString full = generated.timingDatabase(GeneratedSuras::reciter(1));
    const QString partial = generated.timingDatabase(GeneratedSuras::reciter(2));
    for (int sura : GeneratedSuras::suras()) {
        const double ratio = double(endOfSura(partial, sura)) / endOfSura(full, sura);
        EXPECT_GT(ratio, 1.15) << sura;
        EXPECT_LT(ratio, 1.3) << sura;
    }
}
