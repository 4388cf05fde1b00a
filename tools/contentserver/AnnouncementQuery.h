#pragma once

#include "AnnouncementRecord.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QUrlQuery>

#include <optional>

// The filters and the page a client asks the announcement list for.
class AnnouncementQuery
{
public:
    static constexpr qsizetype defaultLimit = 20;
    static constexpr qsizetype maximumLimit = 100;

    // Nothing, with the reason in `problem`, when a number, flag or date cannot be read.
    [[nodiscard]] static std::optional<AnnouncementQuery> parse(const QUrlQuery &query, QString *problem);

    // Every record, in one page.
    [[nodiscard]] static AnnouncementQuery everything();

    [[nodiscard]] bool matches(const AnnouncementRecord &record) const;
    // {"count": records matching, "results": [the page of them]}; `records` are sorted.
    [[nodiscard]] QJsonObject page(const QList<AnnouncementRecord> &records) const;

private:
    AnnouncementQuery() = default;

    QStringList m_tags;
    qsizetype m_offset = 0;
    qsizetype m_limit = defaultLimit;
    std::optional<QDateTime> m_changedAfter;
    std::optional<bool> m_featured;
};
