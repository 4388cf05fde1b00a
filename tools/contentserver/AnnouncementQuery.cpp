/*
 * Turns the query string of an announcement request into filters and a page window, then applies
 * them to a sorted list of records. A parameter that is absent leaves its default or an unset
 * filter, while a number, flag or date that cannot be read ends parsing with a reason for the
 * client. The page is cut only after filtering, so offsets count matching records, not files.
 */
#include "AnnouncementQuery.h"

#include "AnnouncementDate.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>

namespace {

// Only plain decimal digits: toLongLong would also take signs and blanks.
std::optional<qsizetype> parseCount(const QString &text)
{
    // Nine digits at most keep the value at or below 999999999, which fits even a 32-bit
    // qsizetype, so the conversion cannot overflow.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return qsizetype(text.toLongLong());
}

QString value(const QUrlQuery &query, const char *key)
{
    return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

} // namespace

std::optional<AnnouncementQuery> AnnouncementQuery::parse(const QUrlQuery &query, QString *problem)
{
    const auto fail = [problem](const QString &reason) -> std::optional<AnnouncementQuery> {
        if (problem)
            *problem = reason;
        return std::nullopt;
    };
    AnnouncementQuery parsed;
    for (const QString &tag : value(query, "tags").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!tag.trimmed().isEmpty())
            parsed.m_tags.append(tag.trimmed());
    }
    if (query.hasQueryItem(QStringLiteral("offset"))) {
        const std::optional<qsizetype> offset = parseCount(value(query, "offset"));
        if (!offset)
            return fail(QStringLiteral("offset must be a whole number of at least 0"));
        parsed.m_offset = *offset;
    }
    if (query.hasQueryItem(QStringLiteral("limit"))) {
        const std::optional<qsizetype> limit = parseCount(value(query, "limit"));
        if (!limit)
            return fail(QStringLiteral("limit must be a whole number of at least 0"));
        // A limit that is too high is lowered, not refused: 500 becomes 100. A limit of 0 is valid
        // and gives an empty page that still carries the full count.
        parsed.m_limit = std::min(*limit, maximumLimit);
    }
    if (query.hasQueryItem(QStringLiteral("last_modified__gt"))) {
        const QString text = value(query, "last_modified__gt");
        // Some clients encode the blank between date and time as '+'.
        std::optional<QDateTime> since = AnnouncementDate::parseDateTime(text);
        // Index 10 is the place right after "yyyy-MM-dd", so "2024-05-01+18:30:00" is tried again
        // with a blank there. QUrlQuery leaves a '+' as it is. A '+' further on, as in a zone
        // offset, is not touched.
        if (!since && text.size() > 10 && text.at(10) == QLatin1Char('+'))
            since = AnnouncementDate::parseDateTime(text.left(10) + QLatin1Char(' ') + text.mid(11));
        if (!since)
            return fail(QStringLiteral("last_modified__gt must be a date-time like 2024-05-01 18:30:00"));
        parsed.m_changedAfter = since;
    }
    if (query.hasQueryItem(QStringLiteral("is_featured"))) {
        const QString text = value(query, "is_featured").toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            parsed.m_featured = true;
        else if (text == QLatin1String("false") || text == QLatin1String("0"))
            parsed.m_featured = false;
        else
            return fail(QStringLiteral("is_featured must be true or false"));
    }
    return parsed;
}

AnnouncementQuery AnnouncementQuery::everything()
{
    AnnouncementQuery query;
    query.m_limit = std::numeric_limits<qsizetype>::max();
    return query;
}

// The filters are joined by "and", while within the tags one match is enough. The date test is
// strict: a record changed exactly at the given instant is left out, so a client can send the
// newest date it holds without getting that record again.
bool AnnouncementQuery::matches(const AnnouncementRecord &record) const
{
    if (!m_tags.isEmpty() && !record.hasAnyTag(m_tags))
        return false;
    // The first test asks whether the filter was given, not whether it is true: is_featured=false
    // selects the records that are not featured.
    if (m_featured && record.isFeatured() != *m_featured)
        return false;
    return !m_changedAfter || record.lastModified() > *m_changedAfter;
}

QJsonObject AnnouncementQuery::page(const QList<AnnouncementRecord> &records) const
{
    QJsonArray results;
    qsizetype count = 0;
    for (const AnnouncementRecord &record : records) {
        if (!matches(record))
            continue;
        // With offset 20 and limit 20, the matches numbered 20 to 39, counted from 0, are added.
        // The loop runs on after the page is full because count must cover all matches.
        if (count >= m_offset && count - m_offset < m_limit)
            results.append(record.publicObject());
        ++count;
    }
    return {{QStringLiteral("count"), count}, {QStringLiteral("results"), results}};
}
