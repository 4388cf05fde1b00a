#pragma once

#include <QString>
#include <QVariantMap>

// The call to action of an announcement: a button caption and the address it opens.
// Absent texts are null, so "absent" and "empty" stay apart through the store.
class Action
{
public:
    // Reads the keys "data", "label" and "type".
    [[nodiscard]] static Action fromMap(const QVariantMap &map);

    friend bool operator==(const Action &, const Action &) = default;

    QString data;
    QString label;
    QString type;
};
