#pragma once

#include <QString>

#include <optional>

class UrlOpener;

// Opens web addresses in the system's browser, optionally tagged with the campaign
// keys that tell the maker's site which app sent the visitor.
class LunchURL
{
public:
    // Campaign source for a system name ("android", "ios", "macos", "windows", "linux"); none for others.
    [[nodiscard]] static std::optional<QString> utmSource(const QString &osName);

    // Opens the address; on failure returns (and logs) "Could not launch " + address.
    static std::optional<QString> urlLaunch(const UrlOpener &opener, const QString &address);
    // Tags the address for the running system (withCampaign), then opens it as urlLaunch does.
    static std::optional<QString> launchURL(const UrlOpener &opener, const QString &address);

    // Whether an address from an announcement may be opened: web pages and mail only.
    // Anything else (file:, javascript:, a custom scheme that starts a program) is refused.
    [[nodiscard]] static bool isAnnouncementLink(const QString &address);
    // Opens an announcement's link, tagged (web pages only) for the running system;
    // refuses and logs any other scheme. Returns the failure as urlLaunch does.
    static std::optional<QString> launchAnnouncementLink(const UrlOpener &opener, const QString &address);

    // The address with "utm_source" set to the system's source and "utm_medium" to
    // "announcement", other query parameters kept; unchanged for a system without a source.
    [[nodiscard]] static QString withCampaign(const QString &address, const QString &osName);
};
