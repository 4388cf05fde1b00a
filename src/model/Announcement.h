#pragma once

#include "model/Action.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// One announcement of the data server, as sent and as stored, with the reader's read and
// deleted marks. Texts the server may leave out (thumbnail, the action's fields) are null
// when absent.
class Announcement
{
public:
    // A database row or a record of an announcement page: the action from the key
    // "action" when it is an object, the action's texts from the top-level keys "type",
    // "data" and "label", and the marks from "is_read"/"is_deleted" (1 means true).
    [[nodiscard]] static Announcement fromMap(const QVariantMap &map);
    // The featured record: as fromMap, except that type, data and label come from the
    // "action" object (null without one).
    [[nodiscard]] static Announcement fromServerMap(const QVariantMap &map);
    // The stored columns: "data", "label", "type" from the action (null without one),
    // "details", "id", "last_modified", "posted_on", "status", "title", and "thumbnail"
    // only when there is one. The marks are not part of it.
    [[nodiscard]] QVariantMap toMap() const;

    [[nodiscard]] bool hasLabel() const { return !label.isEmpty(); }

    friend bool operator==(const Announcement &, const Announcement &) = default;

    std::optional<Action> action;
    QString details;
    qint64 id = 0;
    QString lastModified;
    QString postedOn;
    QString status;
    QString thumbnail;
    QString title;
    QString data;
    QString label;
    QString type;
    bool isRead = false;
    bool isDeleted = false;
};
