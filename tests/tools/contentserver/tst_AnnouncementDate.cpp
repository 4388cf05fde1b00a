/*
 * Checks without a server how date texts resolve and how a key is matched. Each date is resolved
 * against one fixed request time and must give both the text to send out and the instant to
 * compare by. The key is tried with near misses before the exact value.
 */
#include "AnnouncementDate.h"
#include "ApiKey.h"

#include <gtest/gtest.h>

namespace {

TEST(AnnouncementDateTest, ResolvesRelativeDatesAgainstTheRequestAndKeepsAbsoluteOnesAsWritten)
{
    // Milliseconds are dropped, as the written form has none; "now" is the next second.
    const QDateTime now = QDateTime::fromString(QStringLiteral("2025-06-10T12:00:00.750Z"), Qt::ISODate);
    const struct {
        const char *text;
        const char *written; // nullptr: not a date
        const char *instant;
    } cases[] = {
        {"now", "2025-06-10T12:00:01Z", "2025-06-10T12:00:01Z"},
        {" -30s ", "2025-06-10T11:59:30Z", "2025-06-10T11:59:30Z"},
        {"-45m", "2025-06-10T11:15:00Z", "2025-06-10T11:15:00Z"},
        {"-5h", "2025-06-10T07:00:00Z", "2025-06-10T07:00:00Z"},
        {"-3d", "2025-06-07T12:00:00Z", "2025-06-07T12:00:00Z"},
        {"2024-01-02T03:04:05Z", "2024-01-02T03:04:05Z", "2024-01-02T03:04:05Z"},
        {"2024-01-02T08:04:05+05:00", "2024-01-02T08:04:05+05:00", "2024-01-02T03:04:05Z"},
        {"-5", nullptr, nullptr},
        {"5m", nullptr, nullptr},
        {"-5w", nullptr, nullptr},
        {"+5h", nullptr, nullptr},
        {"yesterday", nullptr, nullptr},
        {"2024-02-30T00:00:00Z", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto &date : cases) {
        const std::optional<AnnouncementDate> resolved = AnnouncementDate::resolve(QLatin1String(date.text), now);
        // A refused text has to yield no value at all, so there is nothing to compare after it.
        if (!date.written) {
            EXPECT_FALSE(resolved) << date.text;
            continue;
        }
        ASSERT_TRUE(resolved) << date.text;
        EXPECT_EQ(resolved->text(), QLatin1String(date.written)) << date.text;
        // For the date with +05:00 the text keeps 08:04:05, while the instant equals 03:04:05Z.
        EXPECT_EQ(resolved->instant(), QDateTime::fromString(QLatin1String(date.instant), Qt::ISODate)) << date.text;
    }
}

TEST(ApiKeyTest, AcceptsOnlyTheWholeKey)
{
    const ApiKey key("abcdef");
    for (const char *offered : {"", "abcde", "abcdefabcdef", "abcdeg", "Abcdef", "bcdefa", "abcdef "})
        EXPECT_FALSE(key.accepts(offered)) << offered;
    EXPECT_TRUE(key.accepts("abcdef"));
    // An empty key refuses even an equally empty offer, so equal bytes alone are not enough.
    EXPECT_FALSE(ApiKey(QByteArray()).accepts(QByteArray()));
}

} // namespace
