// A reading view over an installation or a profile that cannot give it the Quran text
// ends in an error with a way forward, never in a load that does not end.
#include "platform/l10n/ArbTranslator.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "provider/content/DataProvider.h"
#include "provider/reading/SuraVersesModel.h"
#include "repository/db/DbWorker.h"
#include "support/BuiltAssets.h"
#include "support/BuiltTables.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"
#include "util/quran/QuranData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

enum class Damage {
    EmptyAssetsFolder, // the installation's content folder is there but empty
    ArabicAssetMissing, // everything but the Arabic text was installed
    ProfileIsAFile, // the profile path names a regular file
};

struct FailureCase {
    const char *name;
    Damage damage;
};

void PrintTo(const FailureCase &c, std::ostream *out)
{
    *out << c.name;
}

class ReadingFailure : public ::testing::TestWithParam<FailureCase>
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(builtAssetPath(QStringLiteral("quran.db"))))
            GTEST_SKIP() << "shipped databases are not built";
        l10n.start(QStringLiteral("en_US"));
        QCoreApplication::installTranslator(&translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    // The stores of a run with the damage in place.
    StoreEnvironment damaged(Damage damage)
    {
        switch (damage) {
        case Damage::EmptyAssetsFolder:
            return profile.stores(assets.path());
        case Damage::ArabicAssetMissing:
            for (const char *name : {"quran_tables.json", "translation_listv2.json", "en_sahih.db", "words_en.db"})
                EXPECT_TRUE(QFile::copy(builtAssetPath(QLatin1String(name)), assets.filePath(QLatin1String(name))));
            return profile.stores(assets.path());
        case Damage::ProfileIsAFile: {
            QFile file(profile.filePath(QStringLiteral("profile")));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            StoreEnvironment stores = profile.stores();
            stores.databasesDir = QDir(file.fileName()).filePath(QStringLiteral("databases"));
            stores.filesDir = QDir(file.fileName()).filePath(QStringLiteral("files"));
            return stores;
        }
        }
        return profile.stores();
    }

    TempProfile profile;
    QTemporaryDir assets;
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    Localization l10n {builtAssetPath(QStringLiteral("l10n")), &prefs};
    ArbTranslator translator {&l10n};
    DbWorker worker;
    QuranData layout {builtTables()};
};

TEST_P(ReadingFailure, EndsInAnErrorThatSaysWhatToDo)
{
    DataProvider data(&prefs, &worker, damaged(GetParam().damage), &layout);
    SuraVersesModel model;
    model.classBegin();
    model.setDataProvider(&data);
    model.setSura(1);
    model.componentComplete();

    ASSERT_TRUE(waitFor([&] { return data.loaded() && !model.loading(); })) << "the load never ended";
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(data.error().isEmpty());
    const QString error = model.error();
    EXPECT_TRUE(error.contains(QStringLiteral("could not be read"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("reinstall"))) << error.toStdString();

    // A retry over the same damage fails the same way instead of hanging.
    model.retry();
    ASSERT_TRUE(waitFor([&] { return !model.loading(); })) << "the retry never ended";
    EXPECT_FALSE(model.error().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Damages, ReadingFailure,
                         ::testing::Values(FailureCase {"EmptyAssetsFolder", Damage::EmptyAssetsFolder},
                                           FailureCase {"ArabicAssetMissing", Damage::ArabicAssetMissing},
                                           FailureCase {"ProfileIsAFile", Damage::ProfileIsAFile}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
