#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// A date of an announcement file, either absolute or relative to the moment of the request
// ("now", "-45m", "-5h", "-3d", "-30s"), so demo content always looks recent. Relative dates
// are written out as ISO 8601 UTC; absolute ones are passed through as written.
class AnnouncementDate
{
public:
    // Nothing when the text is neither a relative date nor a date-time we can read.
    [[nodiscard]] static std::optional<AnnouncementDate> resolve(const QString &text, const QDateTime &now);

    // A date-time as a client sends it in a query: "yyyy-MM-dd HH:mm:ss" or ISO 8601;
    // without a zone it is read in this machine's local time.
    [[nodiscard]] static std::optional<QDateTime> parseDateTime(const QString &text);

    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QDateTime instant() const { return m_instant; }

private:
    AnnouncementDate(const QString &text, const QDateTime &instant);

    QString m_text;
    QDateTime m_instant;
};
