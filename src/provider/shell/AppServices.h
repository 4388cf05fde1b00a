#pragma once

#include "platform/system/AppPaths.h"
#include "platform/system/DeploymentSettings.h"
#include "repository/db/StoreEnvironment.h"

#include <QString>

#include <functional>
#include <memory>

class ArbTranslator;
class AnalyticsManager;
class AnnouncementRepository;
class AudioPlayer;
class AudioProvider;
class BookmarkProvider;
class ContentDownloads;
class DownloadManager;
class ReciterCatalogue;
class DataProvider;
class DbWorker;
class Deployment;
class FileLogger;
class FontRegistry;
class WordShapeCache;
class Localization;
class MemorisationProgress;
class PreferenceStore;
class QuranData;
class QQmlEngine;
class Routes;
class ScrollProvider;
class ServerUtil;
class SettingsSaveNotice;
class SurahProvider;
class ThemeProvider;
class TranslationCatalogue;
class UrlOpener;
class UserDataProvider;

// The composition root: finds the directories of the run and loads its deployment
// settings, builds the preferences, the localisation, the fonts, the database worker and
// every state object once, wires them together and hands them to QML. The app, the view
// tests and the benchmarks all start from one of these, each with its own profile
// directory.
class AppServices
{
public:
    struct Options {
        // Where preferences and databases live (--profile); empty for QURAN_PROFILE_DIR,
        // else the platform's application-support directory.
        QString profileDir;
        // The run's file log (not owned); without one the root keeps its own beside the
        // executable.
        FileLogger *fileLog = nullptr;
        // The system locale the interface language starts from when none is saved.
        QString systemLocale = QStringLiteral("en_US");
        // Runs on the fresh preference store before anything reads it (tests and
        // benchmarks choose a script, translations or a font this way).
        std::function<void(PreferenceStore &)> seedPreferences;
        // The player recitations play through; empty for the media backend's (the view
        // tests give a fake with a clock they drive).
        std::function<std::unique_ptr<AudioPlayer>()> makePlayer;
    };

    explicit AppServices(const Options &options);
    ~AppServices();

    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

    // Prepares an engine for the views: the module import path and retranslation when
    // the interface language changes.
    void attach(QQmlEngine *engine) const;

    [[nodiscard]] const AppPaths &paths() const { return m_paths; }
    [[nodiscard]] const DeploymentSettings &deployment() const { return m_deployment; }
    [[nodiscard]] FileLogger &fileLog() const { return *m_fileLog; }
    // What the stores are made with: the profile's databases, the assets, the key, the log.
    [[nodiscard]] const StoreEnvironment &stores() const { return m_stores; }
    [[nodiscard]] PreferenceStore &preferences() const { return *m_prefs; }
    // Whether the reader has been told that the settings are not being kept.
    [[nodiscard]] SettingsSaveNotice &settingsSaveNotice() const { return *m_saveNotice; }
    [[nodiscard]] Localization &localization() const { return *m_localization; }
    [[nodiscard]] QuranData &quranData() const { return *m_quranData; }
    [[nodiscard]] FontRegistry &fonts() const { return *m_fonts; }
    [[nodiscard]] WordShapeCache &wordShapes() const { return *m_wordShapes; }
    [[nodiscard]] UrlOpener &urlOpener() const { return *m_urlOpener; }
    [[nodiscard]] AnalyticsManager &analytics() const { return *m_analytics; }
    [[nodiscard]] Routes &routes() const { return *m_routes; }
    [[nodiscard]] DbWorker &worker() const { return *m_worker; }
    [[nodiscard]] BookmarkProvider &bookmarks() const { return *m_bookmarks; }
    [[nodiscard]] MemorisationProgress &memorisation() const { return *m_memorisation; }
    [[nodiscard]] ThemeProvider &theme() const { return *m_theme; }
    [[nodiscard]] AudioProvider &audio() const { return *m_audio; }
    [[nodiscard]] DownloadManager &downloads() const { return *m_downloads; }
    [[nodiscard]] ReciterCatalogue &reciters() const { return *m_catalogue; }
    [[nodiscard]] TranslationCatalogue &translations() const { return *m_translations; }
    [[nodiscard]] DataProvider &data() const { return *m_data; }
    [[nodiscard]] UserDataProvider &userData() const { return *m_userData; }
    [[nodiscard]] ContentDownloads &contentDownloads() const { return *m_contentDownloads; }
    [[nodiscard]] SurahProvider &surah() const { return *m_surah; }
    [[nodiscard]] ScrollProvider &scroll() const { return *m_scroll; }

private:
    void createPlatform(const Options &options);
    void createStateObjects(const Options &options);
    void createRecitation(const Options &options);

    // The directories, settings and log of the run come first: everything else uses them.
    AppPaths m_paths;
    DeploymentSettings m_deployment;
    std::unique_ptr<FileLogger> m_ownFileLog;
    FileLogger *m_fileLog = nullptr;
    StoreEnvironment m_stores;
    std::unique_ptr<Deployment> m_deploymentForQml;
    std::unique_ptr<AnalyticsManager> m_analytics;
    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<Localization> m_localization;
    std::unique_ptr<ArbTranslator> m_translator;
    std::unique_ptr<SettingsSaveNotice> m_saveNotice;
    std::unique_ptr<QuranData> m_quranData;
    std::unique_ptr<FontRegistry> m_fonts;
    std::unique_ptr<WordShapeCache> m_wordShapes;
    std::unique_ptr<UrlOpener> m_urlOpener;
    std::unique_ptr<Routes> m_routes;
    // The state objects, in the order they are made; they live until the root goes.
    std::unique_ptr<DbWorker> m_worker;
    std::unique_ptr<BookmarkProvider> m_bookmarks;
    std::unique_ptr<MemorisationProgress> m_memorisation;
    std::unique_ptr<ThemeProvider> m_theme;
    std::unique_ptr<AudioProvider> m_audio;
    std::unique_ptr<TranslationCatalogue> m_translations;
    std::unique_ptr<DataProvider> m_data;
    std::shared_ptr<AnnouncementRepository> m_announcements;
    std::unique_ptr<ServerUtil> m_server;
    // The recitation engine's parts: one download manager for every download of the app.
    std::unique_ptr<DownloadManager> m_downloads;
    std::unique_ptr<AudioPlayer> m_player;
    std::unique_ptr<ReciterCatalogue> m_catalogue;
    std::unique_ptr<UserDataProvider> m_userData;
    std::unique_ptr<ContentDownloads> m_contentDownloads;
    std::unique_ptr<SurahProvider> m_surah;
    std::unique_ptr<ScrollProvider> m_scroll;
};
