// Runner for the view tests: the same QML modules as the app, with fresh state
// objects in a temporary profile for every run.
#include "ArbTranslator.h"
#include "AssetLocator.h"
#include "AudioProvider.h"
#include "DataProvider.h"
#include "DbWorker.h"
#include "FileUtil.h"
#include "Localization.h"
#include "PreferenceStore.h"
#include "QuranData.h"
#include "QuranInfo.h"
#include "ScrollProvider.h"
#include "SurahProvider.h"
#include "ThemeProvider.h"
#include "UserDataProvider.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Quran_CorePlugin)
Q_IMPORT_QML_PLUGIN(Quran_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quran_TestFixturesPlugin)

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        FileUtil::setAppSupportDirOverride(m_profile.path());
        m_prefs = std::make_unique<PreferenceStore>(m_profile.filePath(QStringLiteral("preferences.json")));
        m_l10n = std::make_unique<Localization>(AssetLocator::assetPath(QStringLiteral("l10n")), m_prefs.get());
        m_l10n->start(QStringLiteral("en_US"));
        Localization::setQmlInstance(m_l10n.get());
        QuranInfo::setLocalization(m_l10n.get());
        m_translator = std::make_unique<ArbTranslator>(m_l10n.get());
        QCoreApplication::installTranslator(m_translator.get());
        createStateObjects();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        connect(m_l10n.get(), &Localization::languageChanged, engine, &QQmlEngine::retranslate);
    }

    void cleanupTestCase()
    {
        ScrollProvider::setQmlInstance(nullptr);
        SurahProvider::setQmlInstance(nullptr);
        UserDataProvider::setQmlInstance(nullptr);
        DataProvider::setQmlInstance(nullptr);
        AudioProvider::setQmlInstance(nullptr);
        ThemeProvider::setQmlInstance(nullptr);
        m_scroll.reset();
        m_surah.reset();
        m_userData.reset();
        m_data.reset();
        m_audio.reset();
        m_theme.reset();
        m_worker.reset();
        QCoreApplication::removeTranslator(m_translator.get());
        Localization::setQmlInstance(nullptr);
    }

private:
    // The state objects of the app, made the way the root makes them, in the test profile.
    void createStateObjects()
    {
        QuranData::installScript(QuranScript::uthmani);
        m_worker = std::make_unique<DbWorker>();
        m_theme = std::make_unique<ThemeProvider>(m_prefs.get());
        ThemeProvider::setQmlInstance(m_theme.get());
        m_audio = std::make_unique<AudioProvider>(nullptr);
        AudioProvider::setQmlInstance(m_audio.get());
        m_data = std::make_unique<DataProvider>(m_prefs.get(), m_worker.get());
        DataProvider::setQmlInstance(m_data.get());
        m_userData = std::make_unique<UserDataProvider>(m_prefs.get());
        UserDataProvider::setQmlInstance(m_userData.get());
        m_surah = std::make_unique<SurahProvider>(nullptr);
        SurahProvider::setQmlInstance(m_surah.get());
        m_scroll = std::make_unique<ScrollProvider>(nullptr);
        ScrollProvider::setQmlInstance(m_scroll.get());
    }

    QTemporaryDir m_profile;
    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<Localization> m_l10n;
    std::unique_ptr<ArbTranslator> m_translator;
    std::unique_ptr<DbWorker> m_worker;
    std::unique_ptr<ThemeProvider> m_theme;
    std::unique_ptr<AudioProvider> m_audio;
    std::unique_ptr<DataProvider> m_data;
    std::unique_ptr<UserDataProvider> m_userData;
    std::unique_ptr<SurahProvider> m_surah;
    std::unique_ptr<ScrollProvider> m_scroll;
};

QUICK_TEST_MAIN_WITH_SETUP(quran_views, Setup)

#include "tst_qml.moc"
