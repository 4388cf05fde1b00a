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
    EXPECT_EQ(d.dataServerKey.size(), 32);
}

TEST(DeploymentSettings, FileThenEnvironmentOverride)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.json"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"fileHostUrl": "http://files.example", "analyticsSite": "reader", "databaseKey": 12})");
    f.close();

    qputenv("QURAN_ANALYTICS_SITE", "from-env");
    const DeploymentSettings s = DeploymentSettings::loadFrom(path);
    qunsetenv("QURAN_ANALYTICS_SITE");
    EXPECT_EQ(s.fileHostUrl, QStringLiteral("http://files.example"));
    EXPECT_EQ(s.analyticsSite, QStringLiteral("from-env"));
    EXPECT_EQ(s.databaseKey, QStringLiteral("3815")) << "a value of the wrong type keeps the default";

    const DeploymentSettings missing = DeploymentSettings::loadFrom(dir.filePath(QStringLiteral("absent.json")));
    EXPECT_EQ(missing.databaseKey, QStringLiteral("3815"));
}
