#pragma once

class AnalyticsManager;
class Announcement;
class UrlOpener;

// Runs an announcement's call to action: opens its address (web pages and mail only,
// tagged for the running system) and reports the click. An announcement without an
// address does nothing and reports nothing.
class AnnouncementCta
{
public:
    // True when the address was opened. Either helper may be null (then nothing opens or
    // nothing is reported).
    static bool execute(const Announcement &announcement, const UrlOpener *opener, AnalyticsManager *analytics);
};
