/*
 * Builds the content state over an assets folder that holds a chosen manifest, or none, and
 * compares the notice it gives with the expected text. The cases come from the table at the end,
 * and each runs with its own profile, assets folder and translator. The translator is installed
 * for the whole application, so it is removed again after each case.
 */
#include "platform/l10n/ArbTranslator.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "provider/content/DataProvider.h"
#include "repository/db/DbWorker.h"
#include "support/BuiltAssets.h"
#include "support/BuiltTables.h"
#include "support/TempProfile.h"
#include "util/quran/QuranData.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct NoticeCase {
    const char *name;
    const char *manifest; // null: no manifest in the assets folder
    const char *expected; // a part of the notice; empty: no notice
};

class ContentNotice : public ::testing::TestWithParam<NoticeCase>
{
protected:
    void SetUp() override
    {
        // The locale is fixed because the expected texts are English.
        l10n.start(QStringLiteral("en_US"));
        QCoreApplication::installTranslator(&translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    TempProfile profile;
    QTemporaryDir assets;
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    Localization l10n {builtAssetPath(QStringLiteral("l10n")), &prefs};
    ArbTranslator translator {&l10n};
    DbWorker worker;
    QuranData layout {builtTables()};
};

// The notice names what the build left out; an assets folder without its manifest is
// an installation that lost its content.
TEST_P(ContentNotice, NamesWhatIsMissing)
{
    if (GetParam().manifest) {
        QFile file(assets.filePath(QStringLiteral("content_manifest.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file closes at the end of this block, so the manifest is on disk before the provider
        // is built.
        file.write(GetParam().manifest);
    }
    DataProvider data(&prefs, &worker, profile.stores(assets.path()), &layout);
    const QString notice = data.contentNotice();
    // Empty needs its own branch: every string contains the empty string, so the search below
    // would accept any notice.
    if (*GetParam().expected == 0)
        EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    else
        EXPECT_TRUE(notice.contains(QString::fromUtf8(GetParam().expected))) << notice.toStdString();
}

// The first field of each case becomes the test's name, so it must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Manifests, ContentNotice,
    ::testing::Values(NoticeCase {"Complete", R"({"files": ["quran.db"], "missing": []})", ""},
                      NoticeCase {"PackLeftOut",
                                  R"({"missing": [{"asset": "quran_indo.db", "reason": "content pack not found"},
                                                   {"asset": "corpus.db", "reason": "content pack not found"}]})",
                                  "Not included in this installation: quran_indo.db, corpus.db."},
                      NoticeCase {"NoManifest", nullptr, "was not found in"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
