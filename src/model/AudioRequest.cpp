/*
 * Derives changed recitation requests from existing ones and renders a request as a parameter map
 * or a line of text. Both renderings take the reciters from the same helper, so they list them
 * alike, in list order.
 */
#include "model/AudioRequest.h"

#include <QStringList>

AudioRequest AudioRequest::copyWith(std::optional<SuraAyah> start, std::optional<SuraAyah> end,
                                    std::optional<QList<QariItem>> qariItems, std::optional<int> repeatInfo,
                                    std::optional<int> rangeRepeatInfo) const
{
    AudioRequest copy = *this;
    copy.start = start.value_or(this->start);
    copy.end = end.value_or(this->end);
    // Assigned only when given, so the list already copied stays otherwise. A given but empty list
    // is not the same as none: it removes all reciters.
    if (qariItems)
        copy.qariItems = *qariItems;
    copy.repeatInfo = repeatInfo.value_or(this->repeatInfo);
    copy.rangeRepeatInfo = rangeRepeatInfo.value_or(this->rangeRepeatInfo);
    return copy;
}

std::optional<QariItem> AudioRequest::qari() const
{
    // first() must not be called on an empty list, so that case returns early.
    if (qariItems.isEmpty())
        return std::nullopt;
    return qariItems.first();
}

namespace {
QString qariText(const QList<QariItem> &items)
{
    QStringList out;
    for (const QariItem &q : items)
        out.append(q.toString());
    return out.join(QStringLiteral(", "));
}
} // namespace

QVariantMap AudioRequest::toMap() const
{
    // Verses and reciters go in as text, but the two repeat counts stay integers, -1 included.
    return {{QStringLiteral("start"), start.toString()},
            {QStringLiteral("end"), end.toString()},
            {QStringLiteral("qari"), qariText(qariItems)},
            {QStringLiteral("repeat_verse"), repeatInfo},
            {QStringLiteral("repeat_selection"), rangeRepeatInfo}};
}

QString AudioRequest::toString() const
{
    // The three texts fill %1 to %3 in one call; the numbers then take the lowest marker left, so
    // their order matters.
    return QStringLiteral("Start %1 | End: %2 | Qaris %3 | Repeat Verse %4 | Repeat Selection: %5  ")
        .arg(start.toString(), end.toString(), qariText(qariItems))
        .arg(repeatInfo)
        .arg(rangeRepeatInfo);
}
