#include "provider/shell/HomeNavigation.h"

#include "platform/system/Deployment.h"
#include "platform/system/UrlOpener.h"
#include "provider/shell/Routes.h"
#include "util/analytics/AnalyticsManager.h"
#include "util/analytics/MakerLinks.h"

#include <QDirIterator>
#include <QHash>

#include <cmath>

namespace {
const QString kHomeViewed = QStringLiteral("Home Viewed");

struct AreaInfo {
    const char *label;
    const char *icon;
    const char *screen; // file name of the area's screen in the views module
};

AreaInfo areaInfo(HomeNavigation::Area area)
{
    switch (area) {
    case HomeNavigation::SuraList:
        return {"Home", "home", "HomeSuraListPage.qml"};
    case HomeNavigation::Notifications:
        return {"Notification", "notifications", "NotificationPage.qml"};
    case HomeNavigation::Search:
        return {"Search", "search", "SearchPage.qml"};
    case HomeNavigation::Library:
        return {"Library", "bookmark", "Library.qml"};
    case HomeNavigation::DailyAyah:
        return {"Daily SuraAyah", "today", "AyahOfTheDayPage.qml"};
    }
    return {"", "", ""};
}

// The screens of the areas are found by file name wherever their area keeps them, so an
// area appears in the rail and the bar as soon as its screen is built in.
QString findScreen(const QString &fileName)
{
    static const QHash<QString, QString> screens = [] {
        QHash<QString, QString> found;
        QDirIterator it(QStringLiteral(":/Quran/Ui/pages"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            found.insert(path.section(QLatin1Char('/'), -1), QStringLiteral("qrc") + path);
        }
        return found;
    }();
    return screens.value(fileName);
}
} // namespace

HomeNavigation::HomeNavigation(QObject *parent)
    : QObject(parent)
    , m_linksFromEngine(true)
{ }

HomeNavigation::HomeNavigation(const QUrl &appLogoLink, const QUrl &makerLogoLink, QObject *parent)
    : QObject(parent)
    , m_appLogoLink(appLogoLink)
    , m_makerLogoLink(makerLogoLink)
{ }

void HomeNavigation::componentComplete()
{
    if (!m_linksFromEngine)
        return;
    const MakerLinks links = MakerLinks::fromSettings(Deployment::settingsFor(this));
    m_appLogoLink = links.railAppLogo();
    m_makerLogoLink = links.railMakerLogo();
    Q_EMIT linksChanged();
}

void HomeNavigation::changeTab(int index)
{
    if (index == m_currentTab)
        return;
    m_currentTab = index;
    Q_EMIT currentTabChanged();
}

void HomeNavigation::setRoutes(Routes *routes)
{
    if (m_routes == routes)
        return;
    m_routes = routes;
    Q_EMIT routesChanged();
}

AnalyticsManager *HomeNavigation::analytics() const
{
    return m_analytics ? m_analytics.data() : &AnalyticsManager::monitor();
}

void HomeNavigation::setAnalytics(AnalyticsManager *analytics)
{
    if (m_analytics == analytics)
        return;
    m_analytics = analytics;
    Q_EMIT analyticsChanged();
}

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

QString HomeNavigation::areaUrl(Area area)
{
    return findScreen(QString::fromLatin1(areaInfo(area).screen));
}

bool HomeNavigation::isAreaAvailable(Area area)
{
    return !areaUrl(area).isEmpty();
}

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

void HomeNavigation::selectArea(int index, bool wide)
{
    if (index < 0 || index > 3)
        return;
    changeTab(index);
    const QString event = areaEvent(index, wide);
    if (!event.isEmpty())
        report(event, kHomeViewed);
}

void HomeNavigation::openSura(int suraNumber)
{
    report(QStringLiteral("Jump Ayah Viewed"), kHomeViewed,
           {{QStringLiteral("surah"), QString::number(suraNumber)}, {QStringLiteral("ayah"), QStringLiteral("1")}});
    if (m_routes)
        m_routes->openVerseList(suraNumber - 1, 0);
}

void HomeNavigation::openPage(int pageNumber)
{
    report(QStringLiteral("Page Viewed"), QStringLiteral("Page Viewed"),
           {{QStringLiteral("page"), QString::number(pageNumber)}});
    if (m_routes)
        m_routes->openPage(pageNumber - 1);
}

void HomeNavigation::showPageList()
{
    report(QStringLiteral("Page Viewed"), QStringLiteral("Page List Viewed"));
}

void HomeNavigation::goToOpened()
{
    report(QStringLiteral("Jump Ayah Viewed"), QString());
}

void HomeNavigation::openVerse(int suraIndex, int ayahIndex)
{
    if (m_routes)
        m_routes->openVerseList(suraIndex, ayahIndex);
}

bool HomeNavigation::openAppLogoLink() const
{
    return m_appLogoLink.isValid() && UrlOpener::open(m_appLogoLink);
}

bool HomeNavigation::openMakerLogoLink() const
{
    return m_makerLogoLink.isValid() && UrlOpener::open(m_makerLogoLink);
}

int HomeNavigation::gridColumnsFor(double windowWidth)
{
    return std::max(1, static_cast<int>(std::ceil(windowWidth / 600.0)));
}

double HomeNavigation::gridSpacingFor(double windowWidth)
{
    return windowWidth * (isWideWidth(windowWidth) ? 0.015 : 0.025);
}

void HomeNavigation::report(const QString &name, const QString &page, const QVariantMap &parameters) const
{
    analytics()->forEvent(name, page, parameters);
}
