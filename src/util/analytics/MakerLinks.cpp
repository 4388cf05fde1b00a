/*
 * Builds the links from the configured addresses and the system name, which are set at
 * construction and only read afterwards. Site links pass through siteLink, which chooses path and
 * tags by whether the system is known, and then through below, which joins the path to the base
 * address. An unusable base gives an empty QUrl, and that is handed on to the caller untagged. The
 * feedback and application page links bypass the tagging.
 */
#include "util/analytics/MakerLinks.h"

#include "platform/system/Constants.h"
#include "platform/system/DeploymentSettings.h"

#include <QUrlQuery>

namespace {
// base's own path followed by path, so a site below a folder keeps its folder.
QUrl below(const QString &base, const QString &path)
{
    if (base.trimmed().isEmpty())
        return {};
    QUrl url(base.trimmed());
    // A base written without a scheme parses as a bare path with no host, so it is treated like an
    // unset one.
    if (!url.isValid() || url.host().isEmpty())
        return {};
    // The slash is added only when missing: "/app" and "/app/" both give "/app/support" for
    // "support". A bare host has an empty path, which becomes "/", since a path after a host must
    // start with a slash.
    QString basePath = url.path();
    if (!basePath.endsWith(QLatin1Char('/')))
        basePath += QLatin1Char('/');
    url.setPath(basePath + path);
    return url;
}
} // namespace

MakerLinks::MakerLinks(const QString &makerSiteUrl, const QString &feedbackUrl, const QString &appPageUrl,
                       const QString &osName)
    : m_site(makerSiteUrl)
    , m_feedback(feedbackUrl)
    , m_appPage(appPageUrl)
    , m_os(osName)
{ }

MakerLinks MakerLinks::fromSettings(const DeploymentSettings &settings)
{
    return fromSettings(settings, QString::fromLatin1(Constants::osName()));
}

MakerLinks MakerLinks::fromSettings(const DeploymentSettings &settings, const QString &osName)
{
    return MakerLinks(settings.makerSiteUrl, settings.feedbackUrl, settings.appPageUrl, osName);
}

// "linux" counts as unknown here, although LunchURL::utmSource has a source for it.
bool MakerLinks::knownSystem() const
{
    return m_os == QLatin1String("android") || m_os == QLatin1String("ios") || m_os == QLatin1String("macos")
        || m_os == QLatin1String("windows");
}

QUrl MakerLinks::siteLink(const QString &path, const QString &medium, const QString &fallbackPath) const
{
    const bool known = knownSystem();
    // On an unknown system both path and medium are ignored; only fallbackPath decides the page.
    QUrl url = below(m_site, known ? path : fallbackPath);
    if (url.isEmpty())
        return {};
    QUrlQuery query;
    if (known) {
        query.addQueryItem(QStringLiteral("utm_source"), QStringLiteral("quran-") + m_os);
        query.addQueryItem(QStringLiteral("utm_medium"), medium);
    } else {
        query.addQueryItem(QStringLiteral("utm_source"), QStringLiteral("app"));
    }
    // Replaces any query the configured site address carried.
    url.setQuery(query);
    return url;
}

QUrl MakerLinks::railAppLogo() const
{
    return siteLink(QString(), QStringLiteral("navigation-rail-app-logo"), QString());
}

QUrl MakerLinks::railMakerLogo() const
{
    return siteLink(QString(), QStringLiteral("navigation-rail-maker-logo"), QString());
}

QUrl MakerLinks::drawerAppPage() const
{
    // Unknown systems get an empty fallback path, so they land on the site's root instead of the
    // application's page.
    return siteLink(QStringLiteral("apps/quran/"), QStringLiteral("menu-drawer-app-logo"), QString());
}

QUrl MakerLinks::drawerSupport() const
{
    return siteLink(QStringLiteral("support"), QStringLiteral("menu-drawer-support"), QStringLiteral("support"));
}

QUrl MakerLinks::drawerDonate() const
{
    return siteLink(QStringLiteral("donate"), QStringLiteral("menu-drawer-donate"), QStringLiteral("donate"));
}

QUrl MakerLinks::feedback() const
{
    return below(m_feedback, QStringLiteral("quran"));
}

QUrl MakerLinks::appPage() const
{
    // A configured page is used as written apart from trimming, without the host check in below.
    // Otherwise the page is derived from the site address, and is empty when that is unusable too.
    if (!m_appPage.trimmed().isEmpty())
        return QUrl(m_appPage.trimmed());
    return below(m_site, QStringLiteral("apps/quran"));
}
