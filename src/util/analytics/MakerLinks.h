#pragma once

#include <QString>
#include <QUrl>

class DeploymentSettings;

// The maker's web pages the rail and the drawer link to, tagged with the campaign keys
// that tell the site where the visitor came from. Systems other than android, ios, macos
// and windows get the plain "utm_source=app" tag. With no address configured a link is
// an invalid QUrl, and the view hides its control.
class MakerLinks
{
public:
    MakerLinks(const QString &makerSiteUrl, const QString &feedbackUrl, const QString &appPageUrl,
               const QString &osName);
    [[nodiscard]] static MakerLinks fromSettings(const DeploymentSettings &settings, const QString &osName);
    // For the running system.
    [[nodiscard]] static MakerLinks fromSettings(const DeploymentSettings &settings);

    // Navigation rail.
    [[nodiscard]] QUrl railAppLogo() const;
    [[nodiscard]] QUrl railMakerLogo() const;
    // Drawer.
    [[nodiscard]] QUrl drawerAppPage() const;
    [[nodiscard]] QUrl drawerSupport() const;
    [[nodiscard]] QUrl drawerDonate() const;
    [[nodiscard]] QUrl feedback() const;
    // The application's page, untagged: share and copy footers, the update screen.
    [[nodiscard]] QUrl appPage() const;

private:
    [[nodiscard]] bool knownSystem() const;
    // The site with path appended to its own path, tagged with medium for a known
    // system, else "utm_source=app" at fallbackPath.
    [[nodiscard]] QUrl siteLink(const QString &path, const QString &medium, const QString &fallbackPath) const;

    QString m_site;
    QString m_feedback;
    QString m_appPage;
    QString m_os;
};
