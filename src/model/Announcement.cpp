/*
 * Converts announcements from and to generic maps. Both readers share commonFields() and differ in
 * where type, data and label come from. toMap() takes those three from the action and not from the
 * top-level members, so an announcement without an action writes them as null whatever the members
 * hold.
 */
#include "model/Announcement.h"

namespace {
QString optionalText(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

QVariant orNull(const QString &text)
{
    // An invalid QVariant stands for absence; wrapping a null QString would still give a valid
    // variant of string type. An empty but non-null text is kept as text.
    return text.isNull() ? QVariant() : QVariant(text);
}

Announcement commonFields(const QVariantMap &map)
{
    Announcement a;
    const QVariant action = map.value(QStringLiteral("action"));
    // Any other type under "action", such as a string or a null, leaves the optional empty instead
    // of giving an Action whose texts are all null.
    if (action.typeId() == QMetaType::QVariantMap)
        a.action = Action::fromMap(action.toMap());
    a.details = optionalText(map, QStringLiteral("details"));
    // A missing or non-numeric id becomes 0.
    a.id = map.value(QStringLiteral("id")).toLongLong();
    a.lastModified = optionalText(map, QStringLiteral("last_modified"));
    a.postedOn = optionalText(map, QStringLiteral("posted_on"));
    a.status = optionalText(map, QStringLiteral("status"));
    a.thumbnail = optionalText(map, QStringLiteral("thumbnail"));
    a.title = optionalText(map, QStringLiteral("title"));
    // Only 1 sets a mark: 2 or a missing key reads as false, while a boolean true converts to 1
    // and counts.
    a.isRead = map.value(QStringLiteral("is_read")).toInt() == 1;
    a.isDeleted = map.value(QStringLiteral("is_deleted")).toInt() == 1;
    return a;
}
} // namespace

Announcement Announcement::fromMap(const QVariantMap &map)
{
    Announcement a = commonFields(map);
    a.type = optionalText(map, QStringLiteral("type"));
    a.data = optionalText(map, QStringLiteral("data"));
    a.label = optionalText(map, QStringLiteral("label"));
    return a;
}

Announcement Announcement::fromServerMap(const QVariantMap &map)
{
    Announcement a = commonFields(map);
    if (a.action) {
        a.type = a.action->type;
        a.data = a.action->data;
        a.label = a.action->label;
    }
    return a;
}

QVariantMap Announcement::toMap() const
{
    QVariantMap map {
        {QStringLiteral("data"), action ? orNull(action->data) : QVariant()},
        {QStringLiteral("label"), action ? orNull(action->label) : QVariant()},
        {QStringLiteral("type"), action ? orNull(action->type) : QVariant()},
        {QStringLiteral("details"), orNull(details)},
        {QStringLiteral("id"), id},
        {QStringLiteral("last_modified"), orNull(lastModified)},
        {QStringLiteral("posted_on"), orNull(postedOn)},
        {QStringLiteral("status"), orNull(status)},
        {QStringLiteral("title"), orNull(title)},
    };
    // Null and empty are treated alike here and leave the key out, whereas the other texts always
    // have their key, with a null value when absent.
    if (!thumbnail.isEmpty())
        map.insert(QStringLiteral("thumbnail"), thumbnail);
    return map;
}
