/*
 * Checks the rules for audio file names and the list of files a play request still lacks. The
 * second test builds a reciter folder step by step: first with gaps, then complete, comparing the
 * required downloads at each stage. A range is judged by whole sura files, whichever ayah it
 * starts or ends at.
 */
#include "audio/download/AudioFiles.h"
#include "support/PrintQString.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
void writeFile(const QString &path, qsizetype size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'x'));
}
} // namespace

TEST(AudioFiles, NamesAndPadding)
{
    // Numbers are padded to three digits, so 7 becomes 007 and 100 is left as it is.
    EXPECT_EQ(AudioFiles::padPageNumber(7), u"007"_s);
    EXPECT_EQ(AudioFiles::padPageNumber(10), u"010"_s);
    EXPECT_EQ(AudioFiles::padPageNumber(99), u"099"_s);
    EXPECT_EQ(AudioFiles::padPageNumber(100), u"100"_s);
    for (const QString &name : {u"001.mp3"_s, u"114.mp3"_s})
        EXPECT_TRUE(AudioFiles::isSuraFileName(name)) << name.toStdString();
    // Just outside the range 001 to 114, or with a suffix, a folder or too few digits: none of
    // these counts as a sura file.
    for (const QString &name : {u"000.mp3"_s, u"115.mp3"_s, u"001.mp3.partial"_s, u"db.zip"_s, u"1.mp3"_s,
                                u"mp3db/001.mp3"_s, u"reciter.db"_s})
        EXPECT_FALSE(AudioFiles::isSuraFileName(name)) << name.toStdString();
    EXPECT_EQ(AudioFiles::archivePath(u"/a/r/timing.db"_s), u"/a/r/timing.zip"_s);
}

TEST(AudioFiles, WhatARequestStillNeeds)
{
    QTemporaryDir audio;
    QariItem q;
    q.path = u"reciter"_s;
    q.gaplessDB = u"timing"_s;
    // The paths are worked out from the item, so path and gaplessDB must be set before this.
    q.pathInfo = AudioPathInfo(audio.path(), q);
    writeFile(q.pathInfo->suraFile(2), 100);
    writeFile(q.pathInfo->suraFile(4), 100);
    writeFile(q.pathInfo->suraFile(3), 0); // an interrupted write counts as missing

    AudioRequest request;
    request.start = SuraAyah(2, 255);
    request.end = SuraAyah(4, 10);
    request.qariItems = {q};
    const QString host = u"http://127.0.0.1:9"_s;
    // Suras 2 to 4 are asked for and 2 and 4 have content, so sura 3 and the timing archive
    // remain. The archive comes first in the list.
    const QList<AudioFiles::Download> all = AudioFiles::requiredDownloads(request, host, false);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all.at(0).url, u"http://127.0.0.1:9/files/v1/database/gapless/timing.zip"_s);
    EXPECT_EQ(all.at(0).target, audio.filePath(u"reciter/timing.zip"_s));
    EXPECT_EQ(all.at(1).url, u"http://127.0.0.1:9/v1/quran/audio-url/reciter/003.mp3"_s);
    EXPECT_EQ(all.at(1).target, q.pathInfo->suraFile(3));
    EXPECT_EQ(AudioFiles::requiredDownloads(request, host, true).size(), 1) << "databases only";

    // The unpacked database is what satisfies the request; no archive is on disk at this point.
    writeFile(q.pathInfo->timingDatabasePath, 10);
    writeFile(q.pathInfo->suraFile(3), 10);
    EXPECT_TRUE(AudioFiles::requiredDownloads(request, host, false).isEmpty());

    // A range that runs backwards is refused with an exception, not treated as empty.
    EXPECT_THROW((void)AudioFiles::getNonDownloadedSuras(q.pathInfo->suraFilePattern, SuraAyah(4, 10), SuraAyah(2, 1)),
                 AudioFiles::RangeError);
    EXPECT_EQ(AudioFiles::getNonDownloadedSuras(q.pathInfo->suraFilePattern, SuraAyah(5, 1), SuraAyah(5, 1)),
              QList<int> {5})
        << "an equal start and end is a range of one";
    QTemporaryDir empty;
    EXPECT_EQ(
        AudioFiles::getNonDownloadedSuras(QDir(empty.path()).filePath(u"%03d.mp3"_s), SuraAyah(1, 1), SuraAyah(3, 1)),
        (QList<int> {1, 2, 3}));
}
