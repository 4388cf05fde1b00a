/*
 * Turns a home index and a layout width into an area, its screen address and its analytics event,
 * and passes choices on to Routes. Index, area and event are tied together by the switches in
 * areaAt(), areaInfo() and areaEvent(), which have to be changed together. The selected index is
 * stored apart from the area shown, so falling back to the sura list does not lose the selection.
 * Routes, link opener and analytics are optional and held weakly, so each use checks for null
 * first.
 */
#include "provider/shell/HomeNavigation.h"

#include "platform/system/Deployment.h"
#include "platform/system/UrlOpener.h"
#include "provider/shell/Routes.h"
#include "util/analytics/AnalyticsManager.h"
#include "util/analytics/MakerLinks.h"

#include <cmath>

namespace {
// The page sent along with events that begin on the home screen: choosing an area and opening a
// sura.
const QString kHomeViewed = QStringLiteral("Home Viewed");

// The pointers refer to string literals, which last for the whole run, so copies can be passed
// around freely.
struct AreaInfo {
    const char *label;
    const char *icon;
    const char *route; // the name the views module declares the area's screen under
};

// There is no default case, so compilers can warn when a new area is left out. The final return
// catches numbers outside the enum, which urlOf() can pass in from QML, and gives them an empty
// route.
AreaInfo areaInfo(HomeNavigation::Area area)
{
    switch (area) {
    case HomeNavigation::SuraList:
        return {"Home", "home", "area/home"};
    case HomeNavigation::Notifications:
        return {"Notification", "notifications", "area/notifications"};
    case HomeNavigation::Search:
        return {"Search", "search", "area/search"};
    case HomeNavigation::Library:
        return {"Library", "bookmark", "area/library"};
    case HomeNavigation::DailyAyah:
        return {"Daily SuraAyah", "today", "area/dailyAyah"};
    }
    return {"", "", ""};
}

} // namespace

// The links stay empty until componentComplete() fills them.
HomeNavigation::HomeNavigation(QObject *parent)
    : QObject(parent)
    , m_linksFromEngine(true)
{ }

// The flag keeps its default of false, so componentComplete() leaves the given links alone.
HomeNavigation::HomeNavigation(const QUrl &appLogoLink, const QUrl &makerLogoLink, QObject *parent)
    : QObject(parent)
    , m_appLogoLink(appLogoLink)
    , m_makerLogoLink(makerLogoLink)
{ }

// QML calls this after the bindings are set; the settings are looked up here because an object has
// no engine yet in its constructor. An object made in C++ gets no such call by itself.
void HomeNavigation::componentComplete()
{
    if (!m_linksFromEngine)
        return;
    const MakerLinks links = MakerLinks::fromSettings(Deployment::settingsFor(this));
    m_appLogoLink = links.railAppLogo();
    m_makerLogoLink = links.railMakerLogo();
    Q_EMIT linksChanged();
}

// The index is stored without a range check; 7, say, is kept and areaAt() shows the sura list for
// it. Returning early on an equal value keeps two-way bindings from signalling in circles.
void HomeNavigation::changeTab(int index)
{
    if (index == m_currentTab)
        return;
    m_currentTab = index;
    Q_EMIT currentTabChanged();
}

void HomeNavigation::setUrlOpener(UrlOpener *opener)
{
    if (m_urlOpener == opener)
        return;
    m_urlOpener = opener;
    Q_EMIT urlOpenerChanged();
}

void HomeNavigation::setRoutes(Routes *routes)
{
    if (m_routes == routes)
        return;
    // Without this, screens declared on the old router would go on triggering updates here.
    if (m_routes)
        disconnect(m_routes, nullptr, this, nullptr);
    m_routes = routes;
    // The areas on offer follow the screens the views declare.
    if (m_routes)
        connect(m_routes, &Routes::screensChanged, this, &HomeNavigation::routesChanged);
    // The same signal announces a new router and a change of its screens, so bindings that read
    // routes are evaluated again in both cases.
    Q_EMIT routesChanged();
}

AnalyticsManager *HomeNavigation::analytics() const
{
    return m_analytics;
}

void HomeNavigation::setAnalytics(AnalyticsManager *analytics)
{
    if (m_analytics == analytics)
        return;
    m_analytics = analytics;
    Q_EMIT analyticsChanged();
}

// Indexes outside 1 to 3 give the sura list, so -1 and 9 act like 0.
HomeNavigation::Area HomeNavigation::areaAt(int index, bool wide)
{
    switch (index) {
    case 1:
        return wide ? Notifications : Search;
    case 2:
        return Library;
    case 3:
        return DailyAyah;
    default:
        return SuraList;
    }
}

QString HomeNavigation::areaRoute(Area area)
{
    return QString::fromLatin1(areaInfo(area).route);
}

QString HomeNavigation::areaUrl(Area area) const
{
    return m_routes ? m_routes->screen(areaRoute(area)).toString() : QString();
}

bool HomeNavigation::isAreaAvailable(Area area) const
{
    return m_routes && m_routes->hasScreen(areaRoute(area));
}

// Returns four entries even when some screens are missing; the view tells them apart by
// "available". In the narrow layout, index 1 gives area 2 with the label "Search".
QVariantList HomeNavigation::destinations(bool wide) const
{
    QVariantList out;
    for (int index = 0; index < 4; ++index) {
        const Area area = areaAt(index, wide);
        const AreaInfo info = areaInfo(area);
        out.append(QVariantMap {
            {QStringLiteral("index"), index},
            {QStringLiteral("area"), static_cast<int>(area)},
            {QStringLiteral("label"), QString::fromLatin1(info.label)},
            {QStringLiteral("icon"), QString::fromLatin1(info.icon)},
            {QStringLiteral("url"), areaUrl(area)},
            {QStringLiteral("available"), isAreaAvailable(area)},
        });
    }
    return out;
}

// With index 1 on a wide window and no notifications screen, this returns 0 while currentTab stays
// 1. Narrowing the window then gives 2, if search is declared.
int HomeNavigation::shownArea(int index, bool wide) const
{
    const Area area = areaAt(index, wide);
    return isAreaAvailable(area) ? area : SuraList;
}

QString HomeNavigation::areaEvent(int index, bool wide)
{
    switch (index) {
    case 1:
        return wide ? QStringLiteral("Announcement Viewed") : QStringLiteral("Search Viewed");
    case 2:
        return QStringLiteral("Library");
    case 3:
        return QStringLiteral("Daily Ayah Viewed");
    default:
        return {};
    }
}

// Choosing the current index again emits no change signal but is still reported. Index 0 switches
// the tab without an event.
void HomeNavigation::selectArea(int index, bool wide)
{
    if (index < 0 || index > 3)
        return;
    changeTab(index);
    const QString event = areaEvent(index, wide);
    if (!event.isEmpty())
        report(event, kHomeViewed);
}

// Sura 2 is reported as "2" with ayah "1" and opened as indexes 1 and 0. The event is sent even
// when no router is set.
void HomeNavigation::openSura(int suraNumber)
{
    report(QStringLiteral("Jump Ayah Viewed"), kHomeViewed,
           {{QStringLiteral("surah"), QString::number(suraNumber)}, {QStringLiteral("ayah"), QStringLiteral("1")}});
    if (m_routes)
        m_routes->openVerseList(suraNumber - 1, 0);
}

// Reported from 1 and opened from 0, so page 1 becomes index 0.
void HomeNavigation::openPage(int pageNumber)
{
    report(QStringLiteral("Page Viewed"), QStringLiteral("Page Viewed"),
           {{QStringLiteral("page"), QString::number(pageNumber)}});
    if (m_routes)
        m_routes->openPage(pageNumber - 1);
}

// Shares its event name with openPage(); the page argument tells the two apart. Nothing is opened
// here.
void HomeNavigation::showPageList()
{
    report(QStringLiteral("Page Viewed"), QStringLiteral("Page List Viewed"));
}

// Uses the same event name as openSura(), but with an empty page and no parameters.
void HomeNavigation::goToOpened()
{
    report(QStringLiteral("Jump Ayah Viewed"), QString());
}

// The indexes go through unchanged, and unlike openSura() no event is reported.
void HomeNavigation::openVerse(int suraIndex, int ayahIndex)
{
    if (m_routes)
        m_routes->openVerseList(suraIndex, ayahIndex);
}

// An empty QUrl is not valid, so an unset link returns false before the opener is asked.
bool HomeNavigation::openAppLogoLink() const
{
    return m_appLogoLink.isValid() && m_urlOpener && m_urlOpener->open(m_appLogoLink);
}

bool HomeNavigation::openMakerLogoLink() const
{
    return m_makerLogoLink.isValid() && m_urlOpener && m_urlOpener->open(m_makerLogoLink);
}

int HomeNavigation::gridColumnsFor(double gridWidth, double gap, double minimumTileWidth)
{
    // The grid keeps half a gap at either side and each tile half a gap within its cell:
    // n tiles need n * (tile + gap) + gap.
    const double perTile = minimumTileWidth + gap;
    // Guards the division, and covers a grid with no room beyond its outer gap.
    if (perTile <= 0 || gridWidth <= gap)
        return 1;
    // Width 620, gap 20 and tiles of 180 give 600 / 200 = 3 columns; at 619 the result 2.995
    // rounds down to 2. A grid narrower than one tile would give 0, so it is raised to 1.
    return std::max(1, static_cast<int>(std::floor((gridWidth - gap) / perTile)));
}

// The threshold itself counts as narrow: 600 gives a gap of 15, while 601 gives about 9.
double HomeNavigation::gridSpacingFor(double windowWidth)
{
    return windowWidth * (isWideWidth(windowWidth) ? 0.015 : 0.025);
}

void HomeNavigation::report(const QString &name, const QString &page, const QVariantMap &parameters) const
{
    if (m_analytics)
        m_analytics->forEvent(name, page, parameters);
}
