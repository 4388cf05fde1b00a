/*
 * Builds one loaded DataProvider and what it depends on once per suite, and lets each case start
 * only when that state is usable. The objects are static and shared, so a change made by one case
 * is seen by the next. They are created in order of dependency and destroyed in the reverse order.
 */
#pragma once

#include "platform/l10n/ArbTranslator.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "provider/content/DataProvider.h"
#include "repository/db/DbWorker.h"
#include "support/BuiltAssets.h"
#include "support/BuiltTables.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"
#include "util/quran/QuranData.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

// One content state over the stores of the build (text, corpus, glosses, the shipped
// translation) for a whole suite, with the English interface texts installed. Its cases
// skip when the shipped databases are not built.
class ContentFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // An early return leaves every pointer null; SetUp() recognises this by the missing data
        // and skips.
        if (!QFile::exists(builtAssetPath(QStringLiteral("quran_ar.db")))
            || !QFile::exists(builtAssetPath(QStringLiteral("corpus.db"))))
            return;
        profile = std::make_unique<TempProfile>();
        layout = std::make_unique<QuranData>(builtTables());
        prefs = std::make_unique<PreferenceStore>(profile->filePath(QStringLiteral("preferences.json")));
        l10n = std::make_unique<Localization>(builtAssetPath(QStringLiteral("l10n")), prefs.get());
        l10n->start(QStringLiteral("en_US"));
        translator = std::make_unique<ArbTranslator>(l10n.get());
        QCoreApplication::installTranslator(translator.get());
        worker = std::make_unique<DbWorker>();
        data = std::make_unique<DataProvider>(prefs.get(), worker.get(), profile->stores(), layout.get());
        // The result of the wait is not used here, because SetUp() asserts that loading finished.
        waitFor([] { return data->loaded(); });
    }
    static void TearDownTestSuite()
    {
        // Goes first because it was given raw pointers to the preferences, the worker and the
        // layout.
        data.reset();
        worker.reset();
        // Null when the setup returned early. Otherwise the application must let go of the
        // translator before it is destroyed.
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
        translator.reset();
        l10n.reset();
        prefs.reset();
        layout.reset();
        profile.reset();
    }
    void SetUp() override
    {
        if (!data)
            GTEST_SKIP() << "shipped databases are not built";
        ASSERT_TRUE(data->loaded());
        ASSERT_TRUE(data->error().isEmpty());
    }

    static inline std::unique_ptr<TempProfile> profile;
    static inline std::unique_ptr<QuranData> layout;
    static inline std::unique_ptr<PreferenceStore> prefs;
    static inline std::unique_ptr<Localization> l10n;
    static inline std::unique_ptr<ArbTranslator> translator;
    static inline std::unique_ptr<DbWorker> worker;
    static inline std::unique_ptr<DataProvider> data;
};
