#pragma once

#include "platform/system/UrlOpener.h"
#include "provider/shell/Routes.h"
#include "util/analytics/AnalyticsManager.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The decisions of the home screen: which area each index shows in the wide (rail) and
// narrow (bottom bar) layouts, which areas exist in this build, the events of choosing
// an area or a sura or page of the lists, the rail's links, and the grid's geometry.
// Views bind to it and call it; it keeps the selected index (which survives layout
// changes) and opens pages through Routes.
class HomeNavigation : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The selected home index, kept whatever the layout shows for it.
    Q_PROPERTY(int currentTab READ currentTab WRITE changeTab NOTIFY currentTabChanged)
    Q_PROPERTY(Routes *routes READ routes WRITE setRoutes NOTIFY routesChanged)
    // Opens the rail's links; without one they open nothing.
    Q_PROPERTY(UrlOpener *urlOpener READ urlOpener WRITE setUrlOpener NOTIFY urlOpenerChanged)
    // Where events are reported; unset, nothing is.
    Q_PROPERTY(AnalyticsManager *analytics READ analytics WRITE setAnalytics NOTIFY analyticsChanged)
    // Made by a view: the maker's site of the deployment settings the root handed to QML,
    // known once the view has set the object up.
    Q_PROPERTY(QUrl appLogoLink READ appLogoLink NOTIFY linksChanged)
    Q_PROPERTY(QUrl makerLogoLink READ makerLogoLink NOTIFY linksChanged)

public:
    enum Area { SuraList, Notifications, Search, Library, DailyAyah };
    Q_ENUM(Area)

    static constexpr double kWideThreshold = 600.0;
    static constexpr double kGridCellAspect = 60.0 / 13.0;

    // The rail links come from the deployment settings of the engine that makes it.
    explicit HomeNavigation(QObject *parent = nullptr);
    // The rail links as given.
    HomeNavigation(const QUrl &appLogoLink, const QUrl &makerLogoLink, QObject *parent = nullptr);

    void classBegin() override { }
    void componentComplete() override;

    [[nodiscard]] int currentTab() const { return m_currentTab; }
    Q_INVOKABLE void changeTab(int index);
    [[nodiscard]] Routes *routes() const { return m_routes; }
    void setRoutes(Routes *routes);
    [[nodiscard]] UrlOpener *urlOpener() const { return m_urlOpener; }
    void setUrlOpener(UrlOpener *opener);
    [[nodiscard]] AnalyticsManager *analytics() const;
    void setAnalytics(AnalyticsManager *analytics);
    [[nodiscard]] QUrl appLogoLink() const { return m_appLogoLink; }
    [[nodiscard]] QUrl makerLogoLink() const { return m_makerLogoLink; }

    [[nodiscard]] static bool isWideWidth(double windowWidth) { return windowWidth > kWideThreshold; }
    Q_INVOKABLE bool isWide(double windowWidth) const { return isWideWidth(windowWidth); }

    // The area at a home index in a layout; index 1 is notifications on wide windows
    // and search on narrow ones.
    [[nodiscard]] static Area areaAt(int index, bool wide);
    // The route name the views declare an area's screen under ("area/home", ...).
    [[nodiscard]] static QString areaRoute(Area area);
    // Address of an area's screen as the views declared it; empty without one.
    [[nodiscard]] QString areaUrl(Area area) const;
    // An area is offered only once the views declare its screen.
    [[nodiscard]] bool isAreaAvailable(Area area) const;
    // The destinations of a layout in index order: {index, area, label, icon, url, available}.
    Q_INVOKABLE QVariantList destinations(bool wide) const;
    // The area shown for the selected index: its own when available, else the sura list,
    // keeping the index itself so a later layout change can show it again.
    Q_INVOKABLE int shownArea(int index, bool wide) const;
    Q_INVOKABLE QString urlOf(int area) const { return areaUrl(static_cast<Area>(area)); }

    // The analytics event of choosing an index ("" for none) and its page.
    [[nodiscard]] static QString areaEvent(int index, bool wide);
    // Selects the area at index in the layout and reports it.
    Q_INVOKABLE void selectArea(int index, bool wide);

    // Sura n (from 1) chosen in the grid: reported, and the verse list opens at its first verse.
    Q_INVOKABLE void openSura(int suraNumber);
    // Page (from 1) chosen in the grid.
    Q_INVOKABLE void openPage(int pageNumber);
    // The page segment of the lists was chosen.
    Q_INVOKABLE void showPageList();
    // The go-to dialog was opened from the home screen.
    Q_INVOKABLE void goToOpened();
    // A verse of the recently-read strip or the quick links; both indexes from 0.
    Q_INVOKABLE void openVerse(int suraIndex, int ayahIndex);

    // Opens the rail links in the browser; false when none is configured.
    Q_INVOKABLE bool openAppLogoLink() const;
    Q_INVOKABLE bool openMakerLogoLink() const;

    // Grid of suras or pages: as many columns as tiles of at least the given width fit
    // across the grid with a gap around each (at least one), and the gap for a window width.
    [[nodiscard]] static int gridColumnsFor(double gridWidth, double gap, double minimumTileWidth);
    [[nodiscard]] static double gridSpacingFor(double windowWidth);
    Q_INVOKABLE int gridColumns(double gridWidth, double gap, double minimumTileWidth) const
    {
        return gridColumnsFor(gridWidth, gap, minimumTileWidth);
    }
    Q_INVOKABLE double gridSpacing(double windowWidth) const { return gridSpacingFor(windowWidth); }

Q_SIGNALS:
    void currentTabChanged();
    void routesChanged();
    void urlOpenerChanged();
    void analyticsChanged();
    void linksChanged();

private:
    void report(const QString &name, const QString &page, const QVariantMap &parameters = {}) const;

    int m_currentTab = 0;
    QPointer<Routes> m_routes;
    QPointer<UrlOpener> m_urlOpener;
    QPointer<AnalyticsManager> m_analytics;
    QUrl m_appLogoLink;
    QUrl m_makerLogoLink;
    bool m_linksFromEngine = false;
};
