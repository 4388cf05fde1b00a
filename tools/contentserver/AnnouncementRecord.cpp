/*
 * Checks the JSON object of one announcement and splits it in two: typed values for sorting and
 * filtering, and a rewritten object for the client. The id, the change date, the tags and the
 * featured flag can each cause a refusal with a reason, whereas the publication date and the
 * thumbnail never do. All checks that can refuse come before the public object is built.
 */
#include "AnnouncementRecord.h"

#include "AnnouncementDate.h"

#include <QJsonArray>

#include <cmath>

namespace {

const QString idKey = QStringLiteral("id");
const QString postedOnKey = QStringLiteral("posted_on");
const QString lastModifiedKey = QStringLiteral("last_modified");
const QString thumbnailKey = QStringLiteral("thumbnail");
const QString actionKey = QStringLiteral("action");
const QString tagsKey = QStringLiteral("tags");
const QString featuredKey = QStringLiteral("is_featured");

bool fail(QString *problem, const QString &reason)
{
    if (problem)
        *problem = reason;
    return false;
}

} // namespace

std::optional<AnnouncementRecord> AnnouncementRecord::fromFileObject(const QJsonObject &object, const QDateTime &now,
                                                                     const QString &origin, QString *problem)
{
    AnnouncementRecord record;
    // A missing id becomes NaN, and isDouble also refuses an id written as text, such as "7". The
    // floor test refuses 12.5. The bound of 9.0e15 lies below 2^53, so whole numbers within it are
    // exact as a double and the cast to qint64 loses nothing.
    const double id = object.value(idKey).toDouble(std::nan(""));
    if (!object.value(idKey).isDouble() || id != std::floor(id) || std::abs(id) > 9.0e15) {
        fail(problem, QStringLiteral("\"id\" is not an integer"));
        return std::nullopt;
    }
    record.m_id = qint64(id);

    // The instant is kept for sorting and filtering, the text for the client. A missing or
    // non-text value arrives here as an empty string, so the record is refused.
    const std::optional<AnnouncementDate> lastModified
        = AnnouncementDate::resolve(object.value(lastModifiedKey).toString(), now);
    if (!lastModified) {
        fail(problem, QStringLiteral("\"last_modified\" is not a date"));
        return std::nullopt;
    }
    record.m_lastModified = lastModified->instant();

    // Only a missing key counts as undefined. An explicit null is a value of the wrong type and is
    // refused, here and for "is_featured" below.
    const QJsonValue tags = object.value(tagsKey);
    if (!tags.isUndefined() && !tags.isArray()) {
        fail(problem, QStringLiteral("\"tags\" is not an array"));
        return std::nullopt;
    }
    for (const QJsonValue tag : tags.toArray()) {
        if (!tag.isString()) {
            fail(problem, QStringLiteral("\"tags\" holds something other than texts"));
            return std::nullopt;
        }
        record.m_tags.append(tag.toString());
    }
    const QJsonValue featured = object.value(featuredKey);
    if (!featured.isUndefined() && !featured.isBool()) {
        fail(problem, QStringLiteral("\"is_featured\" is not true or false"));
        return std::nullopt;
    }
    record.m_featured = featured.toBool();

    // Starting from a copy lets keys this code does not know reach the client unchanged.
    QJsonObject shown = object;
    shown.remove(tagsKey);
    shown.remove(featuredKey);
    shown.insert(lastModifiedKey, lastModified->text());
    if (object.contains(postedOnKey)) {
        // A publication date we cannot read is still shown as written.
        const std::optional<AnnouncementDate> postedOn
            = AnnouncementDate::resolve(object.value(postedOnKey).toString(), now);
        if (postedOn)
            shown.insert(postedOnKey, postedOn->text());
    }
    // The client reads both keys; a file may leave them out when there is nothing to say.
    if (!shown.contains(actionKey))
        shown.insert(actionKey, QJsonValue::Null);
    const QString thumbnail = object.value(thumbnailKey).toString();
    if (thumbnail.isEmpty())
        shown.insert(thumbnailKey, QJsonValue::Null);
    else if (thumbnail.startsWith(QLatin1Char('/')) && !thumbnail.startsWith(QLatin1String("//")) && !origin.isEmpty())
        shown.insert(thumbnailKey, origin + thumbnail);
    record.m_public = shown;
    return record;
}

bool AnnouncementRecord::hasAnyTag(const QStringList &tags) const
{
    for (const QString &tag : tags) {
        if (m_tags.contains(tag))
            return true;
    }
    return false;
}

bool AnnouncementRecord::newerFirst(const AnnouncementRecord &a, const AnnouncementRecord &b)
{
    // Files with the same relative date, say "-3d", resolve to the same instant within one
    // request. The id then decides, which keeps their order, and so the pages, the same from one
    // request to the next.
    if (a.m_lastModified != b.m_lastModified)
        return a.m_lastModified > b.m_lastModified;
    return a.m_id > b.m_id;
}
