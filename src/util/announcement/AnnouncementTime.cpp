/*
 * Parses the posting time and turns the whole minutes elapsed until now into a short label or a
 * date.
 */
#include "util/announcement/AnnouncementTime.h"

QDateTime AnnouncementTime::parse(const QString &isoText)
{
    QDateTime parsed = QDateTime::fromString(isoText.trimmed(), Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(isoText.trimmed(), Qt::ISODate);
    return parsed;
}

QString AnnouncementTime::announcementTime(const QString &postedOn, const QDateTime &now, const QLocale &locale)
{
    const QDateTime posted = parse(postedOn);
    if (!posted.isValid())
        return QString();
    // Part minutes are dropped, and a future posting gives a negative number, which falls under
    // the first limit.
    const qint64 minutes = posted.secsTo(now) / 60;
    if (minutes < 50)
        return QStringLiteral("Just now");
    if (minutes < 90)
        return QStringLiteral("1h ago");
    // Hours are rounded down: 119 minutes gives "1h ago", 120 gives "2h ago".
    if (minutes < 24 * 60)
        return QString::number(minutes / 60) + QStringLiteral("h ago");
    // Counts elapsed time, not calendar days.
    if (minutes < 48 * 60)
        return QStringLiteral("Yesterday");
    // Month spelled out, in the order the language writes dates ("December 1, 2026").
    const QDate date = posted.toLocalTime().date();
    const QString pattern
        = locale.language() == QLocale::English ? QStringLiteral("MMMM d, yyyy") : QStringLiteral("d MMMM yyyy");
    return locale.toString(date, pattern);
}
