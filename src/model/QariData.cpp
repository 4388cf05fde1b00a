/*
 * Reads the reciter catalogue from JSON and writes it back as compact text with a fixed key order.
 * Reading is all or nothing, while writing builds the object syntax by hand and leaves the
 * encoding of values to Qt.
 */
#include "model/QariData.h"

#include <QJsonArray>
#include <QJsonDocument>

std::optional<QariData> QariData::fromJson(const QJsonObject &object)
{
    const QJsonValue lists = object.value(QLatin1String("lists"));
    if (!lists.isArray())
        return std::nullopt;
    QariData data;
    data.version = object.value(QLatin1String("version")).toString();
    for (const QJsonValue &entry : lists.toArray()) {
        // One entry that is not an object, or lacks a required field, rejects the whole catalogue.
        // An empty "lists" array is accepted and gives no reciters.
        if (!entry.isObject())
            return std::nullopt;
        QariItem item = QariItem::fromJson(entry.toObject());
        if (!item.hasName || !item.hasVerseByVerse)
            return std::nullopt;
        data.lists.append(item);
    }
    return data;
}

QByteArray QariData::toJsonText() const
{
    // QJsonObject sorts its keys; the file keeps the catalogue's own order, so a reader of
    // it (or a diff) sees what the server sent.
    static const char *const kKeys[] = {"id",           "name",           "lastModified", "path",  "language", "url",
                                        "isWordByWord", "isVerseByVerse", "style",        "speed", "gaplessDB"};
    // QJsonDocument takes only an array or object at the top, so the value is wrapped in an array
    // and the brackets are cut off: ["a"] becomes "a", with quotes and escapes done.
    const auto value = [](const QJsonValue &v) {
        return QJsonDocument(QJsonArray {v}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    };
    QByteArray out = "{\"version\":" + value(version) + ",\"lists\":[";
    for (qsizetype i = 0; i < lists.size(); ++i) {
        const QJsonObject item = lists.at(i).toJson();
        out += i == 0 ? "{" : ",{";
        for (size_t k = 0; k < std::size(kKeys); ++k) {
            if (k > 0)
                out += ',';
            // Each name in kKeys must match a key from QariItem::toJson; one without a match would
            // be written as null.
            out += '"' + QByteArray(kKeys[k]) + "\":" + value(item.value(QLatin1String(kKeys[k])));
        }
        out += '}';
    }
    return out + "]}";
}
