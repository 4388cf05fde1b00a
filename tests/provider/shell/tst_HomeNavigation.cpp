/*
 * Checks the home screen's navigation: which area an index means, how the tile grid is sized, and
 * what a tap reports and opens. The layout functions are static and tested with tables of numbers.
 * The fixture connects HomeNavigation to a local analytics server and to a Routes object, so one
 * action can be followed both as a received event and as a requested route. The last test replaces
 * the fixture with its own link opener to see which addresses the logos open.
 */
#include "platform/system/DeploymentSettings.h"
#include "platform/system/UrlOpener.h"
#include "provider/shell/HomeNavigation.h"
#include "provider/shell/Routes.h"
#include "support/AnalyticsTestServer.h"
#include "util/analytics/AnalyticsManager.h"
#include "util/analytics/MakerLinks.h"
#include "util/quran/QuranData.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The same index can mean another area in the wide layout than in the narrow one, so a case needs
// both.
struct AreaCase {
    int index;
    bool wide;
    HomeNavigation::Area area;
    const char *event;
};

void PrintTo(const AreaCase &c, std::ostream *out)
{
    *out << c.index << (c.wide ? " wide" : " narrow");
}

class AreaAtIndex : public ::testing::TestWithParam<AreaCase>
{
};

TEST_P(AreaAtIndex, FollowsTheLayout)
{
    const AreaCase &c = GetParam();
    EXPECT_EQ(HomeNavigation::areaAt(c.index, c.wide), c.area);
    EXPECT_EQ(HomeNavigation::areaEvent(c.index, c.wide), QString::fromLatin1(c.event));
}

// Only index 1 depends on the layout: Notifications when wide, Search when narrow. The sura list
// has an empty event name, which means that choosing it is not reported.
INSTANTIATE_TEST_SUITE_P(Areas, AreaAtIndex,
                         ::testing::Values(AreaCase {0, true, HomeNavigation::SuraList, ""},
                                           AreaCase {0, false, HomeNavigation::SuraList, ""},
                                           AreaCase {1, true, HomeNavigation::Notifications, "Announcement Viewed"},
                                           AreaCase {1, false, HomeNavigation::Search, "Search Viewed"},
                                           AreaCase {2, true, HomeNavigation::Library, "Library"},
                                           AreaCase {2, false, HomeNavigation::Library, "Library"},
                                           AreaCase {3, true, HomeNavigation::DailyAyah, "Daily Ayah Viewed"},
                                           AreaCase {3, false, HomeNavigation::DailyAyah, "Daily Ayah Viewed"}));

struct GridCase {
    double width;
    double spacing;
};

class GridGeometry : public ::testing::TestWithParam<GridCase>
{
};

TEST_P(GridGeometry, SpacingFollowsTheWindowWidth)
{
    EXPECT_DOUBLE_EQ(HomeNavigation::gridSpacingFor(GetParam().width), GetParam().spacing);
}

// Up to and including 600 the spacing is 2.5 percent of the width, so 600 gives 15. Above that it
// is 1.5 percent, so 601 drops to 9.015 and 1300 gives 19.5.
INSTANTIATE_TEST_SUITE_P(Widths, GridGeometry,
                         ::testing::Values(GridCase {360, 9}, GridCase {600, 15}, GridCase {601, 9.015},
                                           GridCase {1200, 18}, GridCase {1300, 19.5}));

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct ColumnCase {
    const char *name;
    double gridWidth;
    double gap;
    double tileWidth;
    int columns;
};

void PrintTo(const ColumnCase &c, std::ostream *out)
{
    *out << c.name;
}

class GridColumns : public ::testing::TestWithParam<ColumnCase>
{
};

// Every tile gets at least the width asked for: columns * (tile + gap) + gap fits the grid.
TEST_P(GridColumns, FitTilesOfTheWidthTheyNeed)
{
    const ColumnCase &c = GetParam();
    const int columns = HomeNavigation::gridColumnsFor(c.gridWidth, c.gap, c.tileWidth);
    EXPECT_EQ(columns, c.columns);
    // When not even one tile fits with a gap on both sides, the answer is still one column and the
    // tile has to be narrower, so the width promise is not checked.
    if (c.tileWidth + 2 * c.gap <= c.gridWidth) {
        EXPECT_GE((c.gridWidth - c.gap) / columns - c.gap, c.tileWidth);
    }
}

// The count is (grid - gap) / (tile + gap), rounded down and at least 1. For 840, 20 and 390 that
// is 820 / 410 = 2; one pixel less gives 819 / 410, which rounds down to 1. A grid of width 0, not
// laid out yet, also gives 1.
INSTANTIATE_TEST_SUITE_P(Widths, GridColumns,
                         ::testing::Values(ColumnCase {"one_fits", 500, 12.5, 400, 1},
                                           ColumnCase {"two_fit_exactly", 840, 20, 390, 2},
                                           ColumnCase {"a_pixel_short_of_two", 839, 20, 390, 1},
                                           ColumnCase {"three", 1228, 19.5, 380, 3},
                                           ColumnCase {"tile_wider_than_the_grid", 360, 9, 500, 1},
                                           ColumnCase {"not_laid_out", 0, 0, 400, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

// Events go to a real analytics endpoint on 127.0.0.1; pages open through Routes.
class HomeNavigationTest : public ::testing::Test
{
protected:
    // The server has to run before the manager is made from it. If it does not start, the ASSERT
    // ends the set-up and the test body is skipped.
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        analytics = server.makeManager();
        nav.setAnalytics(analytics.get());
        nav.setRoutes(&routes);
    }

    // (event, page, props) of every request received so far, sorted: each event travels
    // on its own connection, so they may arrive in any order.
    [[nodiscard]] QList<QStringList> events() const
    {
        QList<QStringList> out;
        for (const QJsonObject &body : server.events()) {
            out.append({body.value(QStringLiteral("url")).toString().remove(QStringLiteral("app://localhost/")),
                        body.value(QStringLiteral("referrer")).toString().remove(QStringLiteral("app://localhost/")),
                        body.value(QStringLiteral("props")).toString()});
        }
        // Lists are compared entry by entry: by event first, then page, then props. Expected lists
        // in the tests must be written in that order.
        std::sort(out.begin(), out.end());
        return out;
    }

    // nav is given plain pointers to analytics and routes, so it is declared last and destroyed
    // first.
    AnalyticsTestServer server;
    std::unique_ptr<AnalyticsManager> analytics;
    Routes routes {nullptr};
    HomeNavigation nav {QUrl(), QUrl()};
};

TEST_F(HomeNavigationTest, SelectingAnAreaKeepsTheIndexAndReportsAllButTheSuraList)
{
    QSignalSpy tabChanges(&nav, &HomeNavigation::currentTabChanged);
    nav.selectArea(2, true);
    nav.selectArea(0, true);
    nav.selectArea(1, false);
    // An index without an area must leave the tab at 1 and send neither a signal nor an event.
    nav.selectArea(4, false); // no such area
    EXPECT_EQ(nav.currentTab(), 1);
    EXPECT_EQ(tabChanges.count(), 3);
    ASSERT_TRUE(server.waitForEvents(2));
    // Waiting a little for a third event shows that the sura list and the unknown index reported
    // nothing; without the wait a late event would go unseen.
    EXPECT_FALSE(server.waitForEvents(3, 300));
    EXPECT_EQ(
        events(),
        (QList<QStringList> {{QStringLiteral("Library"), QStringLiteral("Home Viewed"), QStringLiteral("{}")},
                             {QStringLiteral("Search Viewed"), QStringLiteral("Home Viewed"), QStringLiteral("{}")}}));
}

TEST_F(HomeNavigationTest, AGridTapIsReportedAndOpensItsView)
{
    // The screens a views module would declare.
    const QUrl verseList(QStringLiteral("qrc:/views/Verses.qml"));
    const QUrl pageView(QStringLiteral("qrc:/views/Pages.qml"));
    routes.declare(QLatin1String(Routes::kVerseList), verseList);
    routes.declare(QLatin1String(Routes::kPageView), pageView);
    QSignalSpy opened(&routes, &Routes::routeRequested);
    // Sura and page numbers count from 1, but the views receive indexes from 0: openSura(2) passes
    // suraIndex 1, and openPage(3) passes pageIndex 2. The events keep the numbers as given.
    // showPageList() reports an event but requests no route, hence three events and two routes.
    nav.openSura(2);
    nav.openPage(3);
    nav.showPageList();
    ASSERT_TRUE(server.waitForEvents(3));
    EXPECT_EQ(events(),
              (QList<QStringList> {
                  {QStringLiteral("Jump Ayah Viewed"), QStringLiteral("Home Viewed"),
                   QStringLiteral(R"({"ayah":"1","surah":"2"})")},
                  {QStringLiteral("Page Viewed"), QStringLiteral("Page List Viewed"), QStringLiteral("{}")},
                  {QStringLiteral("Page Viewed"), QStringLiteral("Page Viewed"), QStringLiteral(R"({"page":"3"})")},
              }));
    // The lines below index into the spy, so a wrong count must end the test here. The signal's
    // arguments are the url, the parameters and the route name, in that order.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0][0].toUrl(), verseList);
    EXPECT_EQ(opened[0][2].toString(), QLatin1String(Routes::kVerseList));
    EXPECT_EQ(opened[0][1].toMap(), (QVariantMap {{QStringLiteral("suraIndex"), 1}, {QStringLiteral("ayahIndex"), 0}}));
    EXPECT_EQ(opened[1][0].toUrl(), pageView);
    EXPECT_EQ(opened[1][1].toMap(), (QVariantMap {{QStringLiteral("pageIndex"), 2}}));
}

TEST_F(HomeNavigationTest, AnAreaWithoutItsScreenShowsTheSuraListAndIsNotOffered)
{
    // No views declared any area's screen yet.
    EXPECT_EQ(nav.shownArea(2, true), HomeNavigation::SuraList);
    const QVariantList destinations = nav.destinations(false);
    ASSERT_EQ(destinations.size(), 4);
    EXPECT_EQ(destinations[1].toMap().value(QStringLiteral("label")).toString(), QStringLiteral("Search"));
    EXPECT_EQ(destinations[3].toMap().value(QStringLiteral("label")).toString(), QStringLiteral("Daily SuraAyah"));
    // An area without a screen stays in the list, marked as not available, so the indexes of the
    // other entries do not shift.
    EXPECT_FALSE(destinations[2].toMap().value(QStringLiteral("available")).toBool());

    // Attached just before the declaration, so the one signal counted comes from it.
    QSignalSpy offered(&nav, &HomeNavigation::routesChanged);
    routes.declare(HomeNavigation::areaRoute(HomeNavigation::Library), QUrl(QStringLiteral("qrc:/views/Library.qml")));
    EXPECT_EQ(offered.count(), 1) << "the areas on offer follow the declared screens";
    EXPECT_EQ(nav.shownArea(2, true), HomeNavigation::Library);
    EXPECT_TRUE(nav.destinations(true)[2].toMap().value(QStringLiteral("available")).toBool());
    EXPECT_EQ(nav.urlOf(HomeNavigation::Library), QStringLiteral("qrc:/views/Library.qml"));
    EXPECT_FALSE(routes.openNamed(QStringLiteral("nowhere")));
}

TEST(HomeNavigationLinks, RailLogosOpenTheMakersSiteOrAreHidden)
{
    QList<QUrl> opened;
    // Records the address in place of opening a browser. Returning true reports success, which
    // openAppLogoLink() passes on below.
    UrlOpener opener(
        [&](const QUrl &url) {
            opened.append(url);
            return true;
        },
        nullptr);
    // Builds the navigation as the settings dictate: the two logo links are fixed when it is
    // constructed, so other settings need a new object. It uses the opener by pointer, and the
    // opener outlives it.
    const auto navigationFor = [&opener](const DeploymentSettings &settings) {
        const MakerLinks links = MakerLinks::fromSettings(settings);
        auto nav = std::make_unique<HomeNavigation>(links.railAppLogo(), links.railMakerLogo());
        nav->setUrlOpener(&opener);
        return nav;
    };
    DeploymentSettings settings = DeploymentSettings::defaults();
    settings.makerSiteUrl = QStringLiteral("https://maker.example");
    {
        const auto nav = navigationFor(settings);
        EXPECT_TRUE(nav->openAppLogoLink());
        EXPECT_TRUE(nav->openMakerLogoLink());
    }
    {
        const auto nav = navigationFor(DeploymentSettings::defaults());
        // The default settings give no maker address, so the link is invalid and the call must
        // return false without reaching the opener. The count of two opened links below confirms
        // this.
        EXPECT_FALSE(nav->appLogoLink().isValid());
        EXPECT_FALSE(nav->openAppLogoLink());
    }
#if defined(Q_OS_LINUX)
    // Systems without their own campaign tag get the fallback link for both logos.
    const QUrl fallback(QStringLiteral("https://maker.example/?utm_source=app"));
    EXPECT_EQ(opened, (QList<QUrl> {fallback, fallback}));
#else
    // The campaign tag differs by system, so elsewhere only the number of opened links is checked.
    EXPECT_EQ(opened.size(), 2);
#endif
}

} // namespace
