#pragma once

#include "model/QariItem.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The reciter catalogue: a version text and the reciters, as the data server sends it and
// as it is kept on disk.
class QariData
{
public:
    // None when the object has no "lists" array, or when a reciter lacks its name or its
    // verse-by-verse flag (the list cannot be filtered and sorted without them).
    [[nodiscard]] static std::optional<QariData> fromJson(const QJsonObject &object);
    // {"version", "lists"} with every reciter's eleven keys in the published order.
    [[nodiscard]] QByteArray toJsonText() const;

    friend bool operator==(const QariData &, const QariData &) = default;

    QString version;
    QList<QariItem> lists;
};
