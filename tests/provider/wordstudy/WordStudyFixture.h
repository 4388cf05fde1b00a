#pragma once

#include "platform/l10n/ArbTranslator.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "provider/content/DataProvider.h"
#include "provider/shell/Routes.h"
#include "repository/db/DbWorker.h"
#include "support/BuiltAssets.h"
#include "support/BuiltTables.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"
#include "util/quran/QuranData.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

// The real stores of the build (text, corpus, glosses) behind one content state, the
// English interface texts, and routes that record what they are asked to open.
class WordStudyFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!QFile::exists(builtAssetPath(QStringLiteral("corpus.db"))))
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
        waitFor([] { return data->loaded(); });
    }
    static void TearDownTestSuite()
    {
        data.reset();
        worker.reset();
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
        routes = std::make_unique<Routes>(nullptr);
        for (const char *name : {"SurahViewTokenResultPage", "CorpusDetailPage", "verseList"})
            routes->declare(QString::fromLatin1(name),
                            QUrl(QStringLiteral("qrc:/test/%1.qml").arg(QLatin1String(name))));
        opened = std::make_unique<QSignalSpy>(routes.get(), &Routes::routeRequested);
    }

    // The name and the properties of the last screen opened.
    [[nodiscard]] std::pair<QString, QVariantMap> lastOpened() const
    {
        if (opened->isEmpty())
            return {};
        const QList<QVariant> last = opened->last();
        return {last.at(2).toString(), last.at(1).toMap()};
    }

    static inline std::unique_ptr<TempProfile> profile;
    static inline std::unique_ptr<QuranData> layout;
    static inline std::unique_ptr<PreferenceStore> prefs;
    static inline std::unique_ptr<Localization> l10n;
    static inline std::unique_ptr<ArbTranslator> translator;
    static inline std::unique_ptr<DbWorker> worker;
    static inline std::unique_ptr<DataProvider> data;
    std::unique_ptr<Routes> routes;
    std::unique_ptr<QSignalSpy> opened;
};
