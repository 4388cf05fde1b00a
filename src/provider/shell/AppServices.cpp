/*
 * Builds the long-lived objects of the app in one fixed order and lends them to each other as raw
 * pointers, while this class keeps the ownership. The constructor resolves paths and settings,
 * then the platform layer (log, preferences, language, fonts), then the state objects on top of
 * it, with the recitation parts made midway. Objects that QML uses are registered as soon as they
 * exist. Because a pointer is copied at the moment of wiring, moving a step above the object it
 * borrows from would pass null. The destructor releases borrowers before what they borrow.
 */
#include "provider/shell/AppServices.h"

#include "audio/AudioProvider.h"
#include "audio/catalogue/ReciterCatalogue.h"
#include "audio/player/LazyAudioPlayer.h"
#include "audio/player/MediaAudioPlayer.h"
#include "platform/download/DownloadManager.h"
#include "platform/l10n/ArbTranslator.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/Deployment.h"
#include "platform/system/DeploymentSettings.h"
#include "platform/system/FileLogger.h"
#include "platform/system/FileUtil.h"
#include "platform/system/FontRegistry.h"
#include "platform/system/LogCategories.h"
#include "platform/system/PackageInfo.h"
#include "platform/system/UrlOpener.h"
#include "provider/content/ContentDownloads.h"
#include "provider/content/DataProvider.h"
#include "provider/content/TranslationCatalogue.h"
#include "provider/library/BookmarkProvider.h"
#include "provider/memorisation/MemorisationProgress.h"
#include "provider/reading/ScrollProvider.h"
#include "provider/reading/SurahProvider.h"
#include "provider/settings/SettingsSaveNotice.h"
#include "provider/settings/ThemeProvider.h"
#include "provider/settings/UserDataProvider.h"
#include "provider/shell/Routes.h"
#include "repository/announcement/AnnouncementRepository.h"
#include "repository/db/DbWorker.h"
#include "repository/remote/ServerUtil.h"
#include "util/analytics/AnalyticsManager.h"
#include "util/quran/QuranData.h"
#include "util/quran/QuranTables.h"
#include "util/reading/WordShapeCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QQmlEngine>

// The paths are declared before the settings in the class, so they are resolved first and can be
// passed to the load. The platform step has to come before the state objects, which take the
// preferences, localisation, Quran data and file log from it.
AppServices::AppServices(const Options &options)
    : m_paths(AppPaths::resolve(options.profileDir))
    , m_deployment(DeploymentSettings::load(m_paths))
{
    createPlatform(options);
    createStateObjects(options);
}

AppServices::~AppServices()
{
    // Views are gone before the root: they hold references to the state objects. The
    // worker goes last, after every job the state objects handed it has finished.
    m_scroll.reset();
    m_surah.reset();
    // It was given the data provider, translations, user data, download manager, worker and
    // analytics, so it goes before all of them.
    m_contentDownloads.reset();
    m_userData.reset();
    m_data.reset();
    m_translations.reset();
    // Audio was made before its catalogue, player and download manager but borrows all three
    // through start(), so here it goes ahead of them.
    m_audio.reset();
    m_catalogue.reset();
    m_player.reset();
    m_downloads.reset();
    m_theme.reset();
    // Released before the bookmarks, whose pointer it was made with.
    m_memorisation.reset();
    m_bookmarks.reset();
    m_worker.reset();
    m_wordShapes.reset();
    m_fonts.reset();
    m_routes.reset();
    m_analytics.reset();
    m_urlOpener.reset();
    m_deploymentForQml.reset();
    // The preferences outlive this notice. Qt drops the writeFailed connection when the receiver
    // is destroyed, so a write that fails later reaches nobody.
    m_saveNotice.reset();
    // The translator leaves the application while it and its Localization still exist. Both go
    // after this body with the other members not reset here, in reverse order of declaration, so
    // the translator goes first. Preferences and Quran data likewise outlast the state objects
    // that point to them.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

void AppServices::createPlatform(const Options &options)
{
    m_fileLog = options.fileLog;
    // From here on m_fileLog is set, which fileLog() relies on when it dereferences without a
    // check. A log passed in by the caller has to outlive this object.
    if (!m_fileLog) {
        m_ownFileLog = std::make_unique<FileLogger>(m_paths.exeDir());
        m_fileLog = m_ownFileLog.get();
    }
    m_deploymentForQml = std::make_unique<Deployment>(m_deployment);
    Deployment::setQmlInstance(m_deploymentForQml.get());
    m_analytics = std::make_unique<AnalyticsManager>(m_deployment);
    AnalyticsManager::setQmlInstance(m_analytics.get());

    const QString support = m_paths.appSupportDir();
    // The folder comes first because the preference store keeps its file directly inside it.
    FileUtil::createDirIfNotExists(support);
    m_prefs = std::make_unique<PreferenceStore>(QDir(support).filePath(QStringLiteral("preferences.json")));
    // An empty std::function would throw if called, hence the test. Seeding at this point lets a
    // chosen script reach QuranData and a chosen font reach the registry further down.
    if (options.seedPreferences)
        options.seedPreferences(*m_prefs);

    m_localization = std::make_unique<Localization>(m_paths.assetPath(QStringLiteral("l10n")), m_prefs.get());
    m_localization->start(options.systemLocale);
    Localization::setQmlInstance(m_localization.get());
    // The script is fixed from the preferences here, and with nothing stored the value 0 is
    // converted. The tables are read from the assets during startup and shared as constant data.
    m_quranData = std::make_unique<QuranData>(
        std::make_shared<const QuranTables>(
            QuranTables::fromFile(m_paths.assetPath(QLatin1String(QuranTables::kFileName)))),
        quranScriptFromStored(m_prefs->getInt(QLatin1String(UserDataProvider::kQuranScript)).value_or(0)));
    // Installed after the localisation has started, so tr() lookups made from the next line on go
    // through it.
    m_translator = std::make_unique<ArbTranslator>(m_localization.get());
    QCoreApplication::installTranslator(m_translator.get());

    // Made once the interface texts are in, so its words are in the reader's language.
    // A file that could not be read is not written in this run either.
    m_saveNotice = std::make_unique<SettingsSaveNotice>();
    SettingsSaveNotice::setQmlInstance(m_saveNotice.get());
    // The signal covers writes that fail from now on. A failed load came before there was a notice
    // to connect, so it is asked for separately just below.
    QObject::connect(m_prefs.get(), &PreferenceStore::writeFailed, m_saveNotice.get(), &SettingsSaveNotice::report);
    if (!m_prefs->writable())
        m_saveNotice->report(m_prefs->loadError());

    // Only the icons and the Arabic face of the stored font are on the first screen;
    // other fonts are registered when first asked for.
    const QString fontsDir = m_paths.assetPath(QStringLiteral("fonts"));
    // Qt returns a font id from 0 upwards, or -1 on failure. A missing icon font is logged and
    // startup goes on.
    if (QFontDatabase::addApplicationFont(QDir(fontsDir).filePath(QStringLiteral("MaterialIcons-Regular.ttf"))) < 0)
        qCWarning(lcApp) << "The icon font is missing from" << fontsDir;
    // The family() call below is made for its side effect and its result is dropped. It asks for
    // the stored Arabic font, or HAFS when none is stored.
    m_fonts = std::make_unique<FontRegistry>(fontsDir);
    FontRegistry::setQmlInstance(m_fonts.get());
    m_wordShapes = std::make_unique<WordShapeCache>();
    WordShapeCache::setQmlInstance(m_wordShapes.get());
    (void)m_fonts->family(
        m_prefs->getString(QLatin1String(UserDataProvider::kArabicFont)).value_or(QStringLiteral("HAFS")));

    m_urlOpener = std::make_unique<UrlOpener>(UrlOpener::Handler {}, nullptr);
    UrlOpener::setQmlInstance(m_urlOpener.get());
    m_routes = std::make_unique<Routes>(nullptr);
    Routes::setQmlInstance(m_routes.get());
}

void AppServices::createStateObjects(const Options &options)
{
    // Each starts its own loading without waiting; views show a loading state until it signals.
    m_worker = std::make_unique<DbWorker>();
    // Filled in before the bookmarks, the first object to receive it. Until this point stores()
    // would return an environment with none of these values.
    m_stores = StoreEnvironment {
        .databasesDir = m_paths.dirDatabases(),
        .filesDir = m_paths.dirFiles(),
        .assetsDir = m_paths.assetsDir(),
        .databaseKey = m_deployment.databaseKey,
        .fileLog = m_fileLog,
    };
    m_bookmarks = std::make_unique<BookmarkProvider>(m_prefs.get(), m_worker.get(), m_stores);
    BookmarkProvider::setQmlInstance(m_bookmarks.get());
    // Kept in the library's file, and read in again when a backup is merged into it.
    m_memorisation = std::make_unique<MemorisationProgress>(m_bookmarks.get(), m_worker.get(), m_localization.get());
    MemorisationProgress::setQmlInstance(m_memorisation.get());
    m_theme = std::make_unique<ThemeProvider>(m_prefs.get());
    ThemeProvider::setQmlInstance(m_theme.get());
    // Made empty and registered with QML now; its services arrive in createRecitation(), because
    // the reciter catalogue among them needs the server client, which does not exist yet.
    m_audio = std::make_unique<AudioProvider>(nullptr);
    AudioProvider::setQmlInstance(m_audio.get());
    // Comes before the data provider, which takes a pointer to it, as does ContentDownloads later.
    m_translations = std::make_unique<TranslationCatalogue>(m_prefs.get(), m_stores);
    TranslationCatalogue::setQmlInstance(m_translations.get());
    m_data = std::make_unique<DataProvider>(m_prefs.get(), m_worker.get(), m_stores, m_quranData.get(),
                                            m_translations.get());
    DataProvider::setQmlInstance(m_data.get());
    // One announcement store for the process: the server client writes the pages into it
    // and the screens read it, all through the database worker.
    m_announcements = std::make_shared<AnnouncementRepository>(m_stores);
    m_server = std::make_unique<ServerUtil>(m_deployment.dataServerUrl, m_deployment.dataServerKey, m_worker.get(),
                                            m_announcements);
    // The data provider gets the same announcement store as the server client, so pages written by
    // one are seen by the other.
    m_data->attachServer(m_server.get(), m_announcements, PackageInfo::current().buildNumber);
    // This has to stay between the server client, which the reciter catalogue borrows, and the
    // content downloads below, which borrow the download manager made inside.
    createRecitation(options);
    m_userData = std::make_unique<UserDataProvider>(m_prefs.get(), m_paths.appSupportDir());
    UserDataProvider::setQmlInstance(m_userData.get());
    // The bundle takes plain pointers, so each object named in it must already exist; one made
    // later would be passed as null.
    ContentDownloads::Services downloads;
    downloads.data = m_data.get();
    downloads.catalogue = m_translations.get();
    downloads.userData = m_userData.get();
    downloads.downloads = m_downloads.get();
    downloads.worker = m_worker.get();
    downloads.analytics = m_analytics.get();
    downloads.stores = m_stores;
    downloads.fileHostUrl = m_deployment.fileHostUrl;
    m_contentDownloads = std::make_unique<ContentDownloads>(downloads);
    ContentDownloads::setQmlInstance(m_contentDownloads.get());
    m_surah = std::make_unique<SurahProvider>(nullptr);
    SurahProvider::setQmlInstance(m_surah.get());
    m_scroll = std::make_unique<ScrollProvider>(nullptr);
    ScrollProvider::setQmlInstance(m_scroll.get());
}

void AppServices::createRecitation(const Options &options)
{
    // The same manager serves recitation here and the content downloads afterwards.
    m_downloads = std::make_unique<DownloadManager>();
    // The media backend is chosen before the first multimedia object exists.
    MediaAudioPlayer::selectBackend();
    // The backend choice above is made even when the caller supplies a player. Otherwise the
    // lambda puts off building the real media player until LazyAudioPlayer calls it.
    if (options.makePlayer)
        m_player = options.makePlayer();
    else
        m_player = std::make_unique<LazyAudioPlayer>([] { return std::make_unique<MediaAudioPlayer>(); });
    m_catalogue
        = std::make_unique<ReciterCatalogue>(m_prefs.get(), m_server.get(), m_paths.appSupportDir(), m_analytics.get());
    AudioProvider::Services services;
    services.prefs = m_prefs.get();
    services.worker = m_worker.get();
    services.catalogue = m_catalogue.get();
    services.downloads = m_downloads.get();
    services.player = m_player.get();
    services.analytics = m_analytics.get();
    // The folder is worked out on each call, so a changed preference counts from the next call.
    // The lambda captures this object, and the destructor releases audio while the paths and
    // preferences it reads are still alive.
    services.audioDirectory = [this] { return m_paths.dirAudio(*m_prefs); };
    services.fileHostUrl = m_deployment.fileHostUrl;
    // Comes last, once the bundle is complete, and finishes the audio provider that was registered
    // earlier.
    m_audio->start(services);
}

// Call it for each engine before loading QML, since imports are resolved against the path added
// here. The engine must not be null. It is the receiver of the connection, so Qt removes the link
// if the engine is destroyed first.
void AppServices::attach(QQmlEngine *engine) const
{
    engine->addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(m_localization.get(), &Localization::languageChanged, engine, &QQmlEngine::retranslate);
}
