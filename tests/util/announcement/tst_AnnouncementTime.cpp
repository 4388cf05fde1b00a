/*
 * Checks the wording of an announcement's age for posting times set against a fixed "now", then
 * the date forms accepted and the language used for full dates.
 */
#include "support/PrintQString.h"
#include "util/announcement/AnnouncementTime.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AnnouncementTime, AgeLabels)
{
    const QDateTime now = QDateTime::fromString(u"2026-12-15T12:00:00Z"_s, Qt::ISODate);
    const QLocale english(QLocale::English);
    struct Case {
        qint64 minutesAgo;
        QString expected;
    };
    // The rows sit on the edges: 49 minutes is still "Just now", 50 already counts as an hour.
    // Hours are cut off, not rounded, so 23 h 59 min gives 23h. That moment already lies on the
    // previous calendar day, so the elapsed time decides when "Yesterday" begins.
    const Case cases[] = {
        {-30, u"Just now"_s}, // a clock behind the server's
        {0, u"Just now"_s},
        {49, u"Just now"_s},
        {50, u"1h ago"_s},
        {89, u"1h ago"_s},
        {90, u"1h ago"_s},
        {5 * 60, u"5h ago"_s},
        {23 * 60 + 59, u"23h ago"_s},
        {30 * 60, u"Yesterday"_s},
        {3 * 24 * 60, u"December 12, 2026"_s},
    };
    for (const Case &c : cases) {
        // A negative age moves the time forward: -30 gives 12:30, half an hour after now.
        const QString posted = now.addSecs(-c.minutesAgo * 60).toString(Qt::ISODate);
        EXPECT_EQ(AnnouncementTime::announcementTime(posted, now, english), c.expected) << c.minutesAgo;
    }
}

TEST(AnnouncementTime, ServerDateFormsAndLanguages)
{
    const QDateTime now = QDateTime::fromString(u"2026-12-15T12:00:00Z"_s, Qt::ISODate);
    EXPECT_EQ(AnnouncementTime::announcementTime(u"2026-12-15T11:30:00.123456Z"_s, now, QLocale(QLocale::English)),
              u"Just now"_s)
        << "microseconds as the server writes them";
    // 14:00 at +05:00 is 09:00 UTC, three hours before noon.
    EXPECT_EQ(AnnouncementTime::announcementTime(u"2026-12-15T14:00:00+05:00"_s, now, QLocale(QLocale::English)),
              u"3h ago"_s)
        << "an offset is honoured";
    // Unreadable input gives an empty label and no error.
    EXPECT_EQ(AnnouncementTime::announcementTime(u"not a date"_s, now, QLocale(QLocale::English)), QString());
    EXPECT_EQ(AnnouncementTime::announcementTime(u"2026-11-01T12:00:00Z"_s, now, QLocale(QLocale::French)),
              u"1 novembre 2026"_s);
}
