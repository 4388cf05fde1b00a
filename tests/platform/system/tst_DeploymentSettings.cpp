/*
 * Checks how DeploymentSettings builds its values in layers: built-in defaults, then a JSON file,
 * then environment variables, and last a local content server for hosts still without a name.
 * loadFrom reads the file it is given, while load chooses one from the QURAN_CONFIG variable, the
 * profile or the executable's directory. The variables are process-wide, so the tests unset them
 * after loading; the settings objects keep what they read.
 */
#include "platform/system/AppPaths.h"
#include "platform/system/DeploymentSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DeploymentSettings, DefaultsHaveNoHostsAndTheKnownKeys)
{
    const DeploymentSettings d = DeploymentSettings::defaults();
    EXPECT_TRUE(d.dataServerUrl.isEmpty());
    EXPECT_TRUE(d.fileHostUrl.isEmpty());
    EXPECT_TRUE(d.analyticsUrl.isEmpty());
    EXPECT_TRUE(d.makerSiteUrl.isEmpty());
    EXPECT_EQ(d.databaseKey, QStringLiteral("3815"));
    // Only the length of this key is checked, not its content.
    EXPECT_EQ(d.dataServerKey.size(), 32);
}

TEST(DeploymentSettings, FileThenEnvironmentOverride)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.json"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each entry probes a different rule: fileHostUrl is named only here, analyticsSite is also
    // set in the environment, and databaseKey is a JSON number where a string is expected.
    f.write(R"({"fileHostUrl": "http://files.example", "analyticsSite": "reader", "databaseKey": 12})");
    // Closing flushes what QFile has buffered; loadFrom opens the path on its own and could
    // otherwise find the file empty.
    f.close();

    qputenv("QURAN_ANALYTICS_SITE", "from-env");
    const DeploymentSettings s = DeploymentSettings::loadFrom(path);
    qunsetenv("QURAN_ANALYTICS_SITE");
    EXPECT_EQ(s.fileHostUrl, QStringLiteral("http://files.example"));
    EXPECT_EQ(s.analyticsSite, QStringLiteral("from-env"));
    EXPECT_EQ(s.databaseKey, QStringLiteral("3815")) << "a value of the wrong type keeps the default";

    // A file that does not exist is no error: the defaults stand.
    const DeploymentSettings missing = DeploymentSettings::loadFrom(dir.filePath(QStringLiteral("absent.json")));
    EXPECT_EQ(missing.databaseKey, QStringLiteral("3815"));
}

TEST(DeploymentSettings, ARunReadsTheConfigurationOfItsProfileElseTheOneBesideTheExecutable)
{
    QTemporaryDir profile;
    QTemporaryDir exeDir;
    // The file closes, and so is flushed, when the lambda returns. A failed ASSERT_TRUE leaves
    // only the lambda, not the test around it.
    const auto write = [](const QString &path, const QByteArray &site) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"makerSiteUrl": ")" + site + R"("})");
    };
    const AppPaths paths(profile.path(), QString(), exeDir.path());
    // A QURAN_CONFIG inherited from the shell would win over both directories below.
    qunsetenv("QURAN_CONFIG");

    // The sources are added from the weakest to the strongest and the earlier files stay in place,
    // so each later result shows what the new source overrides. With no file at all the default,
    // an empty address, remains.
    EXPECT_TRUE(DeploymentSettings::load(paths).makerSiteUrl.isEmpty());

    write(exeDir.filePath(QStringLiteral("config.json")), "https://beside.example");
    EXPECT_EQ(DeploymentSettings::load(paths).makerSiteUrl, QStringLiteral("https://beside.example"));

    write(profile.filePath(QStringLiteral("config.json")), "https://profile.example");
    EXPECT_EQ(DeploymentSettings::load(paths).makerSiteUrl, QStringLiteral("https://profile.example"));

    QTemporaryDir elsewhere;
    const QString named = elsewhere.filePath(QStringLiteral("named.json"));
    write(named, "https://named.example");
    // Both config.json files still exist, so the named file has to win over the two of them.
    qputenv("QURAN_CONFIG", named.toUtf8());
    EXPECT_EQ(DeploymentSettings::load(paths).makerSiteUrl, QStringLiteral("https://named.example"));
    qunsetenv("QURAN_CONFIG");
}

TEST(DeploymentSettings, TheLocalContentServerStandsInOnlyForHostsNothingNamed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.json"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"fileHostUrl": "https://cdn.example"})");
    f.close();

    qputenv("QURAN_LOCAL_CONTENT_URL", "http://127.0.0.1:4321");
    const DeploymentSettings named = DeploymentSettings::loadFrom(path);
    const DeploymentSettings none = DeploymentSettings::loadFrom(dir.filePath(QStringLiteral("absent.json")));
    // Set only after the first two loads, so it reaches fromEnv alone.
    qputenv("QURAN_DATA_SERVER_URL", "https://data.example");
    const DeploymentSettings fromEnv = DeploymentSettings::loadFrom(path);
    qunsetenv("QURAN_DATA_SERVER_URL");
    qunsetenv("QURAN_LOCAL_CONTENT_URL");

    EXPECT_EQ(named.fileHostUrl, QStringLiteral("https://cdn.example"));
    // The file names a file host but no data server, so the local address fills in just the data
    // server. With no file, both hosts take it.
    EXPECT_EQ(named.dataServerUrl, QStringLiteral("http://127.0.0.1:4321"));
    EXPECT_EQ(none.fileHostUrl, QStringLiteral("http://127.0.0.1:4321"));
    EXPECT_EQ(none.dataServerUrl, QStringLiteral("http://127.0.0.1:4321"));
    EXPECT_EQ(fromEnv.dataServerUrl, QStringLiteral("https://data.example"));
    EXPECT_EQ(fromEnv.fileHostUrl, QStringLiteral("https://cdn.example"));
}
