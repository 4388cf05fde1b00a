#pragma once

#include <QString>

class AppPaths;

// Where the application talks to: data server, static file host, analytics server,
// the maker's web pages, and the database key. Read from a JSON configuration file
// ("config.json" in the application-support directory, else beside the executable,
// or the file named by QURAN_CONFIG); every value can be overridden by its
// environment variable. No host is built in: an empty address means the feature is off.
class DeploymentSettings
{
public:
    QString dataServerUrl; // QURAN_DATA_SERVER_URL   "dataServerUrl"
    QString dataServerKey; // QURAN_DATA_SERVER_KEY   "dataServerKey"
    QString fileHostUrl; // QURAN_FILE_HOST_URL     "fileHostUrl"
    QString analyticsUrl; // QURAN_ANALYTICS_URL     "analyticsUrl"
    QString analyticsSite; // QURAN_ANALYTICS_SITE    "analyticsSite"
    QString makerSiteUrl; // QURAN_MAKER_SITE_URL    "makerSiteUrl"
    QString feedbackUrl; // QURAN_FEEDBACK_URL      "feedbackUrl"
    QString appPageUrl; // QURAN_APP_PAGE_URL      "appPageUrl"
    QString databaseKey; // QURAN_DATABASE_KEY      "databaseKey"

    // The defaults: no hosts; the keys as the data server and the databases expect them.
    [[nodiscard]] static DeploymentSettings defaults();
    // Defaults, then the configuration file of this run (if any), then the environment.
    // The composition root loads them once and hands them to whoever talks to a server.
    [[nodiscard]] static DeploymentSettings load(const AppPaths &paths);
    // Defaults, then the given file, then the environment; last, QURAN_LOCAL_CONTENT_URL
    // (the local content server of the run script) for the data server and the file host
    // when neither named one.
    [[nodiscard]] static DeploymentSettings loadFrom(const QString &configFile);
    // QURAN_CONFIG, else config.json in the application-support directory when it is
    // there, else config.json beside the executable.
    [[nodiscard]] static QString defaultConfigFile(const AppPaths &paths);
};
