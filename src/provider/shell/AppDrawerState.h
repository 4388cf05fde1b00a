#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AnalyticsManager;
class Routes;
class UrlOpener;

// The side drawer of the home screen: the app's version and the entries that lead to the
// secondary screens and the maker's pages, each reported as it is used. Which entries
// show follows the system: the donation page only on macOS, sharing never on a desktop
// (there is no share sheet). A link without a configured address is hidden.
class AppDrawerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("provider/shell/Routes.h")
    Q_MOC_INCLUDE("util/analytics/AnalyticsManager.h")
    Q_MOC_INCLUDE("platform/system/UrlOpener.h")
    Q_PROPERTY(Routes *routes READ routes WRITE setRoutes NOTIFY inputChanged)
    Q_PROPERTY(AnalyticsManager *analytics READ analytics WRITE setAnalytics NOTIFY inputChanged)
    Q_PROPERTY(UrlOpener *urlOpener READ urlOpener WRITE setUrlOpener NOTIFY inputChanged)
    // "v 1.2.0"; empty until the package is known.
    Q_PROPERTY(QString versionText READ versionText NOTIFY shown)
    Q_PROPERTY(bool showsDonation READ showsDonation CONSTANT)
    Q_PROPERTY(bool showsShare READ showsShare CONSTANT)
    Q_PROPERTY(bool hasFeedback READ hasFeedback NOTIFY inputChanged)
    Q_PROPERTY(bool hasHelp READ hasHelp NOTIFY inputChanged)
    // The entries shown, in order: {key, glyph, title}; the title is an interface text key
    // (or the app's own words, "Give Feedback").
    Q_PROPERTY(QVariantList entries READ entries NOTIFY inputChanged)

public:
    explicit AppDrawerState(QObject *parent = nullptr);
    ~AppDrawerState() override;

    [[nodiscard]] Routes *routes() const;
    void setRoutes(Routes *routes);
    [[nodiscard]] AnalyticsManager *analytics() const;
    void setAnalytics(AnalyticsManager *analytics);
    [[nodiscard]] UrlOpener *urlOpener() const;
    void setUrlOpener(UrlOpener *opener);

    [[nodiscard]] QString versionText() const { return m_version; }
    [[nodiscard]] static bool showsDonation();
    [[nodiscard]] static bool showsShare();
    [[nodiscard]] bool hasFeedback() const;
    [[nodiscard]] bool hasHelp() const;
    // The width of the drawer in a window this wide: three quarters of it, at most 440.
    Q_INVOKABLE static double drawerWidth(double windowWidth);

    [[nodiscard]] QVariantList entries() const;
    // An entry chosen (but "jump", whose dialog the view opens): reported, then opened.
    Q_INVOKABLE void activate(const QString &key);

    // The drawer is shown: reported the first time, and the version read.
    Q_INVOKABLE void open();
    Q_INVOKABLE void openAppPage();
    // The go-to dialog's answer (indices from 0): the verse list opens there.
    Q_INVOKABLE void jumpChosen(int suraIndex, int ayahIndex);
    Q_INVOKABLE void reportJump();
    Q_INVOKABLE void openFeedback();
    Q_INVOKABLE void openTopics();
    Q_INVOKABLE void openDictionary();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void openDonation();
    Q_INVOKABLE void openHelp();

Q_SIGNALS:
    void inputChanged();
    void shown();

private:
    void report(const QString &event, const QString &page, const QVariantMap &parameters = {});
    void openLink(const QUrl &url);

    QPointer<Routes> m_routes;
    QPointer<AnalyticsManager> m_analytics;
    QPointer<UrlOpener> m_opener;
    QString m_version;
    bool m_reported = false;
};
