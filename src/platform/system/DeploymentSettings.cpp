/*
 * Builds the settings in layers, each overwriting the one before: defaults, the JSON file, the
 * environment variables, and last a local address for hosts still empty. One table ties each JSON
 * name and variable to its member, and both the file pass and the environment pass loop over it. A
 * missing or bad file does not stop loading; the later layers still apply.
 */
#include "platform/system/DeploymentSettings.h"

#include "platform/system/AppPaths.h"
#include "platform/system/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The member pointer lets one loop assign any of the settings through s.*field.member, so a new
// setting needs a row in the table and no code of its own.
struct Field {
    const char *json;
    const char *env;
    QString DeploymentSettings::*member;
};

const Field kFields[] = {
    {"dataServerUrl", "QURAN_DATA_SERVER_URL", &DeploymentSettings::dataServerUrl},
    {"dataServerKey", "QURAN_DATA_SERVER_KEY", &DeploymentSettings::dataServerKey},
    {"fileHostUrl", "QURAN_FILE_HOST_URL", &DeploymentSettings::fileHostUrl},
    {"analyticsUrl", "QURAN_ANALYTICS_URL", &DeploymentSettings::analyticsUrl},
    {"analyticsSite", "QURAN_ANALYTICS_SITE", &DeploymentSettings::analyticsSite},
    {"makerSiteUrl", "QURAN_MAKER_SITE_URL", &DeploymentSettings::makerSiteUrl},
    {"feedbackUrl", "QURAN_FEEDBACK_URL", &DeploymentSettings::feedbackUrl},
    {"appPageUrl", "QURAN_APP_PAGE_URL", &DeploymentSettings::appPageUrl},
    {"databaseKey", "QURAN_DATABASE_KEY", &DeploymentSettings::databaseKey},
};
} // namespace

DeploymentSettings DeploymentSettings::defaults()
{
    DeploymentSettings s;
    s.dataServerKey = QStringLiteral("Tq5Nw8RkLm2VxZ7bHc4PyJ9eFs3GdA6u");
    s.databaseKey = QStringLiteral("3815");
    return s;
}

QString DeploymentSettings::defaultConfigFile(const AppPaths &paths)
{
    const QByteArray env = qgetenv("QURAN_CONFIG");
    // A file named here wins without a check that it exists; if it is absent, loadFrom() passes
    // over it silently and does not try the other two places.
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    const QString inProfile = QDir(paths.appSupportDir()).filePath(QStringLiteral("config.json"));
    if (QFileInfo::exists(inProfile))
        return inProfile;
    return QDir(paths.exeDir()).filePath(QStringLiteral("config.json"));
}

DeploymentSettings DeploymentSettings::load(const AppPaths &paths)
{
    return loadFrom(defaultConfigFile(paths));
}

DeploymentSettings DeploymentSettings::loadFrom(const QString &configFile)
{
    DeploymentSettings s = defaults();
    QFile file(configFile);
    if (file.exists()) {
        if (file.open(QIODevice::ReadOnly)) {
            QJsonParseError error {};
            const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
            // A parse error gives a null document, and a valid top-level array is not an object
            // either; both end in the warning with the defaults kept.
            if (doc.isObject()) {
                const QJsonObject object = doc.object();
                for (const Field &field : kFields) {
                    const QJsonValue v = object.value(QLatin1String(field.json));
                    // A number, null or absent name keeps the default, while an empty string does
                    // replace it.
                    if (v.isString())
                        s.*field.member = v.toString();
                }
            } else {
                qCWarning(lcApp).noquote() << "Ignoring malformed configuration" << configFile << error.errorString();
            }
        } else {
            qCWarning(lcApp).noquote() << "Cannot read configuration" << configFile << file.errorString();
        }
    }
    for (const Field &field : kFields) {
        // The test is for being set, not for being non-empty, so a variable set to an empty text
        // clears what the file gave. For the two hosts, the local address below can then fill the
        // gap.
        if (qEnvironmentVariableIsSet(field.env))
            s.*field.member = qEnvironmentVariable(field.env);
    }
    // The content server the run script starts serves both the data and the files; it
    // stands in only for a host that nothing above named.
    const QString local = qEnvironmentVariable("QURAN_LOCAL_CONTENT_URL");
    if (!local.isEmpty()) {
        if (s.dataServerUrl.isEmpty())
            s.dataServerUrl = local;
        if (s.fileHostUrl.isEmpty())
            s.fileHostUrl = local;
    }
    return s;
}
