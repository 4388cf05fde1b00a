#include "audio/download/AudioDownloadProvider.h"
#include "provider/audio/ReciterDownloadsModel.h"
#include "support/PrintQString.h"
#include "support/WaitFor.h"

#include "ReciterServerFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
class ReciterDownloadsModelTest : public ReciterServerFixture
{
protected:
    // The page of a reciter, opened once the engine has its catalogue.
    void open(int qariId)
    {
        startEngine();
        ASSERT_TRUE(waitFor([&] { return !catalogue->qariList().isEmpty(); }));
        model.setLocalization(&l10n);
        model.setAudioProvider(&engine);
        model.setQariId(qariId);
        ASSERT_TRUE(model.found());
        ASSERT_TRUE(waitFor([&] { return model.ready(); }));
    }

    [[nodiscard]] QVariant row(int sura, int role) const { return model.index(sura - 1).data(role); }
    [[nodiscard]] bool downloaded(int sura) const { return row(sura, ReciterDownloadsModel::DownloadedRole).toBool(); }
    [[nodiscard]] bool downloading(int sura) const
    {
        return row(sura, ReciterDownloadsModel::DownloadingRole).toBool();
    }
    [[nodiscard]] QString file(int sura) const { return model.provider()->suraDownloadURLAndPath(sura).at(1); }

    ReciterDownloadsModel model;
};
} // namespace

// The rows are the suras as the sura list names them, none stored yet.
TEST_F(ReciterDownloadsModelTest, AFreshReciterHasEverySuraAndNothingStored)
{
    open(1);
    EXPECT_EQ(model.rowCount(), 114);
    EXPECT_EQ(model.reciterName(), u"Demo Timing Signal"_s);
    EXPECT_EQ(model.downloadedCount(), 0);
    EXPECT_EQ(model.downloadedText(), u"0 out of 114"_s);
    EXPECT_EQ(model.spaceUsed(), u"0 KB"_s) << "zero_kb";
    EXPECT_EQ(row(1, ReciterDownloadsModel::NameRole).toString(), u"Al-Fatihah"_s);
    EXPECT_EQ(row(114, ReciterDownloadsModel::SuraNumberRole).toInt(), 114);
    EXPECT_FALSE(downloaded(1));
    EXPECT_FALSE(downloading(1));
}

// A sura downloaded from the row shows as downloading with its progress while the file
// comes from the server, then as downloaded with the figures raised; deleting it lowers
// them again, and removing all leaves nothing.
TEST_F(ReciterDownloadsModelTest, RowsFollowARealDownloadAndDeletesLowerTheFigures)
{
    open(1);
    // What a view hears about row 2: the roles repainted, and the progress shown.
    QSet<int> repainted;
    QList<double> progress;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &top, const QModelIndex &bottom, const QList<int> &roles) {
                         if (top.row() > 1 || bottom.row() < 1)
                             return;
                         for (int role : roles)
                             repainted.insert(role);
                         if (downloading(2))
                             progress.append(row(2, ReciterDownloadsModel::ProgressRole).toDouble());
                     });

    model.download(2);
    EXPECT_TRUE(downloading(2)) << "the task is there from the start";
    repainted.clear(); // from here on, only what the running task tells
    ASSERT_TRUE(waitFor([&] { return downloaded(2); }));
    EXPECT_FALSE(downloading(2));
    EXPECT_TRUE(repainted.contains(ReciterDownloadsModel::DownloadingRole)) << "the end of the task is shown";
    EXPECT_TRUE(repainted.contains(ReciterDownloadsModel::DownloadedRole));
    EXPECT_TRUE(std::is_sorted(progress.cbegin(), progress.cend()));
    EXPECT_TRUE(std::all_of(progress.cbegin(), progress.cend(), [](double p) { return p >= 0 && p <= 1; }));
    ASSERT_TRUE(QFile::exists(file(2)));
    const qint64 sura2 = QFileInfo(file(2)).size();
    EXPECT_EQ(model.downloadedCount(), 1);
    EXPECT_EQ(model.downloadedText(), u"1 out of 114"_s);
    EXPECT_EQ(model.spaceUsed(), AudioDownloadProvider::sizeText(sura2));

    model.download(112);
    ASSERT_TRUE(waitFor([&] { return downloaded(112); }));
    const qint64 sura112 = QFileInfo(file(112)).size();
    EXPECT_EQ(model.downloadedCount(), 2);
    EXPECT_EQ(model.spaceUsed(), AudioDownloadProvider::sizeText(sura2 + sura112));

    model.deleteSura(2);
    ASSERT_TRUE(waitFor([&] { return !downloaded(2); }));
    EXPECT_FALSE(QFile::exists(file(2)));
    EXPECT_EQ(model.downloadedCount(), 1);
    EXPECT_EQ(model.spaceUsed(), AudioDownloadProvider::sizeText(sura112));

    // A second download of a sura replaces the manager's ended task with a new one, and
    // the row follows the new one.
    model.download(112);
    ASSERT_TRUE(waitFor([&] { return downloaded(112) && !downloading(112); }));
    waitFor([] { return false; }, 100); // the ended task is deleted later
    EXPECT_FALSE(downloading(112));

    ASSERT_TRUE(model.removeAll());
    ASSERT_TRUE(waitFor([&] { return model.downloadedCount() == 0; }));
    EXPECT_FALSE(downloaded(112));
    EXPECT_EQ(model.spaceUsed(), u"0 KB"_s);
}

// Download all on the partial demo reciter: the suras the host has end up downloaded, the
// rest fail, and no row is left downloading.
TEST_F(ReciterDownloadsModelTest, DownloadAllEndsWithEveryRowSettled)
{
    open(2);
    model.downloadAll();
    EXPECT_TRUE(downloading(1));
    ASSERT_TRUE(waitFor(
        [&] {
            for (int sura = 1; sura <= 114; ++sura) {
                if (downloading(sura))
                    return false;
            }
            return true;
        },
        120000));
    ASSERT_TRUE(waitFor([&] { return model.downloadedCount() == 41; })) << model.downloadedCount();
    for (int sura : {1, 36, 55, 67, 78, 114})
        EXPECT_TRUE(downloaded(sura)) << sura;
    for (int sura : {2, 54, 77})
        EXPECT_FALSE(downloaded(sura)) << sura;
}
