/*
 * Checks how a reciter's download folder is measured and emptied, using files of known size in a
 * temporary directory. Each provider is built for one reciter path under that directory, and
 * loadInfo() has to finish before the counts and sizes are read, which is what settle() is for.
 * After a deletion the folder is settled again before the next count. The host address is only
 * compared as text, since no download is started here.
 */
#include "audio/download/AudioDownloadProvider.h"
#include "platform/download/DownloadManager.h"
#include "support/PrintQString.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
void writeFile(const QString &path, qsizetype size)
{
    // QFile::open() creates the file but not its folders, so the parent path is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'x'));
}

QariItem reciter(const QString &path)
{
    QariItem q;
    q.id = 1;
    q.name = u"Reciter"_s;
    q.path = path;
    q.gaplessDB = u"timing"_s;
    return q;
}

void settle(AudioDownloadProvider &p)
{
    QFuture<void> f = p.loadInfo();
    ASSERT_TRUE(waitFor([&] { return f.isFinished(); }));
}
} // namespace

TEST(AudioDownloadProvider, SpaceUsedTexts)
{
    EXPECT_EQ(AudioDownloadProvider::sizeText(0), QString()) << "shown as zero_kb";
    EXPECT_EQ(AudioDownloadProvider::sizeText(1024 * 1024 + 512 * 1024), u"1.50 MB"_s);
    // Two decimals in the largest unit reached: 2048 / 1024 gives 2.00 KB, while 100 / 1024 is
    // 0.098 and rounds to 0.10.
    EXPECT_EQ(AudioDownloadProvider::sizeText(2048), u"2.00 KB"_s);
    EXPECT_EQ(AudioDownloadProvider::sizeText(100), u"0.10 KB"_s) << "below 1 KB stays in KB";
    EXPECT_EQ(AudioDownloadProvider::sizeText(3LL * 1024 * 1024 * 1024), u"3.00 GB"_s);
}

TEST(AudioDownloadProvider, CountsOnlyFinishedSuraFiles)
{
    QTemporaryDir audio;
    const QString folder = audio.filePath(u"mp3db"_s); // "db" in the folder name must not hide its files
    // These two files make up the whole result: 1 MB + 512 KB is 1.50 MB, and the count is 2.
    writeFile(folder + u"/001.mp3"_s, 1024 * 1024);
    writeFile(folder + u"/002.mp3"_s, 512 * 1024);
    writeFile(folder + u"/002.mp3.partial"_s, 1000);
    writeFile(folder + u"/timing.db"_s, 1000);
    writeFile(folder + u"/timing.zip"_s, 1000);
    writeFile(folder + u"/003.mp3"_s, 0);
    writeFile(folder + u"/notes.txt"_s, 10);

    DownloadManager downloads;
    AudioDownloadProvider p(reciter(u"mp3db"_s), audio.path(), u"http://127.0.0.1:9"_s, &downloads);
    settle(p);
    EXPECT_EQ(p.downloadedCount(), 2);
    EXPECT_EQ(p.spaceUsed(), u"1.50 MB"_s);
    // The list counts from 0, so index 1 is sura 2.
    EXPECT_EQ(p.fileSizes().at(1), 512 * 1024);
    EXPECT_TRUE(p.checkIfDownloaded(1));
    EXPECT_FALSE(p.checkIfDownloaded(3)) << "an empty file is not downloaded";
    EXPECT_EQ(p.suraDownloadURLAndPath(3),
              (QStringList {u"http://127.0.0.1:9/v1/quran/audio-url/mp3db/003.mp3"_s, folder + u"/003.mp3"_s}));

    p.deleteSura(1);
    settle(p);
    EXPECT_EQ(p.downloadedCount(), 1);

    ASSERT_TRUE(p.removeAll());
    settle(p);
    EXPECT_EQ(p.downloadedCount(), 0);
    EXPECT_EQ(p.spaceUsed(), QString());
    EXPECT_TRUE(QDir(audio.path()).exists()) << "the audio directory itself stays";
}

TEST(AudioDownloadProvider, RemoveAllTouchesOnlyAReciterFolder)
{
    QTemporaryDir audio;
    writeFile(audio.filePath(u"keep.mp3"_s), 10);
    DownloadManager downloads;
    // Joined to the audio directory, these paths lead to its parent or to the directory itself,
    // where keep.mp3 lies.
    for (const QString &path : {u".."_s, u"."_s, QString()}) {
        AudioDownloadProvider p(reciter(path), audio.path(), QString(), &downloads);
        settle(p);
        EXPECT_FALSE(p.removeAll()) << path.toStdString();
    }
    EXPECT_TRUE(QFile::exists(audio.filePath(u"keep.mp3"_s)));
}
