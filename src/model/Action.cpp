/*
 * Builds an Action from a generic map; a missing key and a null value both give a null string,
 * while an empty text stays empty.
 */
#include "model/Action.h"

namespace {
QString optionalText(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}
} // namespace

Action Action::fromMap(const QVariantMap &map)
{
    Action action;
    action.data = optionalText(map, QStringLiteral("data"));
    action.label = optionalText(map, QStringLiteral("label"));
    action.type = optionalText(map, QStringLiteral("type"));
    return action;
}
