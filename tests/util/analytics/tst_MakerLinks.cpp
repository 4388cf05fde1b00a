/*
 * Checks the addresses that MakerLinks builds from a site, a feedback form, an app page and a
 * system name. One parameterised test calls a different link method per row through a member
 * pointer and compares the whole URL, so path and campaign are verified together. The remaining
 * tests cover missing addresses, which must give invalid URLs, and a site that lies below a
 * folder.
 */
#include "support/PrintQString.h"
#include "util/analytics/MakerLinks.h"

#include <gtest/gtest.h>

namespace {
struct LinkCase {
    const char *label;
    QString os;
    // Lets a single test body cover all the links; a method fits only if it is const, takes no
    // arguments and returns a QUrl.
    QUrl (MakerLinks::*link)() const;
    QString expected;
};

// Names the row in failure messages and test lists.
[[maybe_unused]] void PrintTo(const LinkCase &c, std::ostream *out)
{
    *out << c.label;
}

class MakerLink : public ::testing::TestWithParam<LinkCase>
{
};

// The addresses differ in host or path, so an expected URL also shows which of the three a link
// was built from.
const QString kSite = QStringLiteral("https://maker.example");
const QString kFeedback = QStringLiteral("https://feedback.example/form/");
const QString kAppPage = QStringLiteral("https://maker.example/apps/quran");
} // namespace

TEST_P(MakerLink, PathAndCampaignFollowTheSystem)
{
    const LinkCase &c = GetParam();
    // The first three arguments are strings of the same type, so swapping two would compile and
    // show up only in the expected URLs.
    const MakerLinks links(kSite, kFeedback, kAppPage, c.os);
    EXPECT_EQ((links.*c.link)().toString(), c.expected);
}

// On Linux the rows expect utm_source=app and no utm_medium, while the other systems get
// quran-<system> plus the place of the link. The drawer's app page differs in its path too: on
// Android it is /apps/quran/, on Linux the site root. Feedback carries no campaign and appends
// "quran" to the form address.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakerLink,
    ::testing::Values(
        LinkCase {
            "RailAppLogoWindows", QStringLiteral("windows"), &MakerLinks::railAppLogo,
            QStringLiteral("https://maker.example/?utm_source=quran-windows&utm_medium=navigation-rail-app-logo")},
        LinkCase {
            "RailMakerLogoMacos", QStringLiteral("macos"), &MakerLinks::railMakerLogo,
            QStringLiteral("https://maker.example/?utm_source=quran-macos&utm_medium=navigation-rail-maker-logo")},
        LinkCase {"RailAppLogoLinux", QStringLiteral("linux"), &MakerLinks::railAppLogo,
                  QStringLiteral("https://maker.example/?utm_source=app")},
        LinkCase {"RailMakerLogoLinux", QStringLiteral("linux"), &MakerLinks::railMakerLogo,
                  QStringLiteral("https://maker.example/?utm_source=app")},
        LinkCase {"DrawerAppPageAndroid", QStringLiteral("android"), &MakerLinks::drawerAppPage,
                  QStringLiteral(
                      "https://maker.example/apps/quran/?utm_source=quran-android&utm_medium=menu-drawer-app-logo")},
        LinkCase {"DrawerAppPageLinuxGoesToRoot", QStringLiteral("linux"), &MakerLinks::drawerAppPage,
                  QStringLiteral("https://maker.example/?utm_source=app")},
        LinkCase {"SupportIos", QStringLiteral("ios"), &MakerLinks::drawerSupport,
                  QStringLiteral("https://maker.example/support?utm_source=quran-ios&utm_medium=menu-drawer-support")},
        LinkCase {"SupportLinux", QStringLiteral("linux"), &MakerLinks::drawerSupport,
                  QStringLiteral("https://maker.example/support?utm_source=app")},
        LinkCase {"DonateMacos", QStringLiteral("macos"), &MakerLinks::drawerDonate,
                  QStringLiteral("https://maker.example/donate?utm_source=quran-macos&utm_medium=menu-drawer-donate")},
        LinkCase {"DonateLinux", QStringLiteral("linux"), &MakerLinks::drawerDonate,
                  QStringLiteral("https://maker.example/donate?utm_source=app")},
        LinkCase {"FeedbackSameEverywhere", QStringLiteral("windows"), &MakerLinks::feedback,
                  QStringLiteral("https://feedback.example/form/quran")}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(MakerLinks, NoAddressNoLink)
{
    // The system is a known one, so the missing addresses alone have to make the links invalid. A
    // bare path or a lone query would be wrong here.
    const MakerLinks links(QString(), QString(), QString(), QStringLiteral("windows"));
    for (auto link :
         {&MakerLinks::railAppLogo, &MakerLinks::railMakerLogo, &MakerLinks::drawerAppPage, &MakerLinks::drawerSupport,
          &MakerLinks::drawerDonate, &MakerLinks::feedback, &MakerLinks::appPage})
        EXPECT_FALSE((links.*link)().isValid());
}

TEST(MakerLinks, SiteBelowAFolderKeepsIt)
{
    // Only the site is given. Links must extend its path, so /en plus support becomes /en/support;
    // resolving against the host root would lose /en.
    const MakerLinks links(QStringLiteral("https://maker.example/en"), QString(), QString(), QStringLiteral("linux"));
    EXPECT_EQ(links.drawerSupport().toString(), QStringLiteral("https://maker.example/en/support?utm_source=app"));
    // With no app page configured, the address is derived from the site by adding apps/quran.
    EXPECT_EQ(links.appPage().toString(), QStringLiteral("https://maker.example/en/apps/quran"));
}
