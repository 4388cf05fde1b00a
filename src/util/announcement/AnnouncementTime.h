#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The age of an announcement as its rows and details show it: "Just now" under 50
// minutes (a date in the future too), "1h ago" under 90, "<n>h ago" under a day,
// "Yesterday" under two days, then the posting date in the reader's language.
class AnnouncementTime
{
public:
    [[nodiscard]] static QString announcementTime(const QString &postedOn, const QDateTime &now, const QLocale &locale);
    // An ISO 8601 date-time as the server writes it ("2026-12-01T10:00:00Z", with an
    // offset, or without a zone, which is then local time); invalid when it is not one.
    [[nodiscard]] static QDateTime parse(const QString &isoText);
};
