/*
 * Opens an announcement's link and then reports the click, using helpers that the caller lends and
 * may leave out.
 */
#include "util/announcement/AnnouncementCta.h"

#include "model/Announcement.h"
#include "platform/system/UrlOpener.h"
#include "util/analytics/AnalyticsManager.h"
#include "util/analytics/LunchURL.h"

bool AnnouncementCta::execute(const Announcement &announcement, const UrlOpener *opener, AnalyticsManager *analytics)
{
    if (announcement.data.isEmpty())
        return false;
    // The launch returns an error text on failure, so an empty result means opened; without an
    // opener this is false.
    const bool opened = opener && !LunchURL::launchAnnouncementLink(*opener, announcement.data);
    // Reported even when the link was refused or failed to open.
    if (analytics)
        analytics->forEvent(QStringLiteral("Announcement CTA Clicked"), QStringLiteral("Announcement Viewed"),
                            {{QStringLiteral("item_id"), QString::number(announcement.id)},
                             {QStringLiteral("item_name"), announcement.data},
                             {QStringLiteral("item_variant"), announcement.title}});
    return opened;
}
