/*
 * Brings the application up in dependency order and takes it down again. Starting goes from the
 * preference store to the language and script, then the fonts, the state objects and finally the
 * QML engine, which loads the frame once the instances it may ask for are registered. Later steps
 * use what earlier ones made, such as stored preferences, so the order matters. The destructor
 * begins with the engine and works back.
 */
#include "RootApp.h"

#include "ArbTranslator.h"
#include "AssetLocator.h"
#include "AudioProvider.h"
#include "DataProvider.h"
#include "DbWorker.h"
#include "FileUtil.h"
#include "FontRegistry.h"
#include "Localization.h"
#include "LogCategories.h"
#include "PreferenceStore.h"
#include "QuranData.h"
#include "QuranInfo.h"
#include "ScrollProvider.h"
#include "SurahProvider.h"
#include "ThemeProvider.h"
#include "UserDataProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QUrl>

RootApp::RootApp(QObject *parent)
    : QObject(parent)
{ }

RootApp::~RootApp()
{
    // The views go first: they hold references to the state objects. The worker goes
    // last, after every job the state objects handed it has finished.
    m_engine.reset();
    // From here the state objects go in the reverse of the order in which they were made.
    m_scrollProvider.reset();
    m_surahProvider.reset();
    m_userDataProvider.reset();
    m_dataProvider.reset();
    m_audioProvider.reset();
    m_themeProvider.reset();
    m_dbWorker.reset();
    // The font registry and the localisation are still alive here; their QML pointers are cleared
    // before the members are destroyed after this body, the registry first and the store last.
    FontRegistry::setQmlInstance(nullptr);
    // Null when start() never ran.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    Localization::setQmlInstance(nullptr);
}

bool RootApp::start(const QString &systemLocaleName)
{
    // The folder has to exist before the store is given a file inside it.
    const QString support = FileUtil::appSupportDir();
    FileUtil::createDirIfNotExists(support);
    m_prefs = std::make_unique<PreferenceStore>(QDir(support).filePath(QStringLiteral("preferences.json")));

    m_localization = std::make_unique<Localization>(AssetLocator::assetPath(QStringLiteral("l10n")), m_prefs.get());
    m_localization->start(systemLocaleName);
    Localization::setQmlInstance(m_localization.get());
    QuranInfo::setLocalization(m_localization.get());
    // With no script stored, the value 0 is converted instead.
    QuranData::installScript(
        quranScriptFromStored(m_prefs->getInt(QLatin1String(UserDataProvider::kQuranScript)).value_or(0)));
    m_translator = std::make_unique<ArbTranslator>(m_localization.get());
    // Installed before the frame loads, so its first texts already pass through the translator.
    QCoreApplication::installTranslator(m_translator.get());

    // Only the icons and the Arabic face of the stored font are on the first screen;
    // other fonts are registered when first asked for.
    const QString fontsDir = AssetLocator::assetPath(QStringLiteral("fonts"));
    // addApplicationFont returns -1 on failure. That is only logged, and the start goes on without
    // the icons.
    if (QFontDatabase::addApplicationFont(QDir(fontsDir).filePath(QStringLiteral("MaterialIcons-Regular.ttf"))) < 0)
        qCWarning(lcApp) << "The icon font is missing from" << fontsDir;
    m_fonts = std::make_unique<FontRegistry>(fontsDir);
    FontRegistry::setQmlInstance(m_fonts.get());
    (void)m_fonts->family(
        m_prefs->getString(QLatin1String(UserDataProvider::kArabicFont)).value_or(QStringLiteral("HAFS")));

    createStateObjects();

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    // A language change makes the engine evaluate bindings with translated strings again, so open
    // screens follow without a reload.
    connect(m_localization.get(), &Localization::languageChanged, m_engine.get(), &QQmlEngine::retranslate);
    m_engine->load(QUrl(QStringLiteral("qrc:/Quran/Ui/MainApp.qml")));
    // load() returns no result; an empty list of root objects is the sign that it failed.
    if (m_engine->rootObjects().isEmpty()) {
        qCCritical(lcApp) << "The application frame failed to load";
        return false;
    }
    return true;
}

void RootApp::createStateObjects()
{
    // Each starts its own loading without waiting; views show a loading state until it signals.
    m_dbWorker = std::make_unique<DbWorker>();
    // The theme and user data objects read the same store as the localisation, so m_prefs must be
    // set before this function runs.
    m_themeProvider = std::make_unique<ThemeProvider>(m_prefs.get());
    ThemeProvider::setQmlInstance(m_themeProvider.get());
    m_audioProvider = std::make_unique<AudioProvider>(nullptr);
    AudioProvider::setQmlInstance(m_audioProvider.get());
    m_dataProvider = std::make_unique<DataProvider>(m_prefs.get(), m_dbWorker.get());
    DataProvider::setQmlInstance(m_dataProvider.get());
    m_userDataProvider = std::make_unique<UserDataProvider>(m_prefs.get());
    UserDataProvider::setQmlInstance(m_userDataProvider.get());
    m_surahProvider = std::make_unique<SurahProvider>(nullptr);
    SurahProvider::setQmlInstance(m_surahProvider.get());
    m_scrollProvider = std::make_unique<ScrollProvider>(nullptr);
    ScrollProvider::setQmlInstance(m_scrollProvider.get());
}
