#pragma once

#include <QString>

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
    // Defaults, then the configuration file (if any), then the environment.
    [[nodiscard]] static DeploymentSettings load();
    // Defaults, then the given file, then the environment.
    [[nodiscard]] static DeploymentSettings loadFrom(const QString &configFile);
    [[nodiscard]] static QString defaultConfigFile();

    // The process-wide settings used by stores and clients; tests replace them.
    [[nodiscard]] static const DeploymentSettings &current();
    static void setCurrent(const DeploymentSettings &settings);
};
