/*
 * Reads catalogue entries from JSON, writes them back, and derives from an entry its display
 * parts, its local database path and its download address. fromJson passes the values through the
 * lenient converters toInt, toBool and toText, so a missing key becomes 0, false or empty text.
 * toJson assembles its text by hand, and toJsonObject parses that text again.
 */
#include "model/Translations.h"

#include "model/SafePathSegment.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>

#include <utility>

namespace {
int toInt(const QJsonValue &value)
{
    return value.toVariant().toInt();
}

// Values that are not booleans go through int, so 1 and "1" are true and a missing value is false.
bool toBool(const QJsonValue &value)
{
    return value.isBool() ? value.toBool() : value.toVariant().toInt() != 0;
}

QString toText(const QJsonValue &value)
{
    return value.isString() ? value.toString() : value.toVariant().toString();
}

QByteArray serialize(const QJsonValue &value)
{
    // QJsonDocument holds an array or an object at its top level, so a lone value is wrapped in an
    // array and the brackets are cut off again: [7] becomes 7.
    const QByteArray wrapped = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}
} // namespace

Translations Translations::fromJson(const QJsonObject &json)
{
    Translations t;
    t.name = toText(json.value(QLatin1String("Name")));
    t.lastModified = toText(json.value(QLatin1String("lastModified")));
    t.downloadType = toInt(json.value(QLatin1String("downloadType")));
    t.fileName = toText(json.value(QLatin1String("fileName")));
    t.isZip = toBool(json.value(QLatin1String("isZip")));
    t.id = toInt(json.value(QLatin1String("id")));
    t.language = toText(json.value(QLatin1String("language")));
    t.translator = toText(json.value(QLatin1String("translator")));
    return t;
}

QByteArray Translations::toJson() const
{
    // QJsonObject sorts its keys, so this array is what keeps the catalogue order. The keys are
    // written without escaping and must stay plain literals.
    const std::pair<const char *, QJsonValue> fields[] = {
        {"Name", name},
        {"lastModified", lastModified},
        {"downloadType", downloadType},
        {"fileName", fileName},
        {"isZip", isZip},
        {"id", id},
        {"language", language},
        {"translator", translator},
    };
    QByteArray out = "{";
    for (const auto &[key, value] : fields) {
        if (out.size() > 1)
            out += ',';
        out += '"';
        out += key;
        out += "\":";
        out += serialize(value);
    }
    out += '}';
    return out;
}

QJsonObject Translations::toJsonObject() const
{
    return QJsonDocument::fromJson(toJson()).object();
}

bool Translations::hasSafeFile() const
{
    // An id missing or unreadable in the JSON was read as 0, which is refused here.
    return SafePathSegment::isSafe(fileName) && id > 0;
}

QString Translations::languageOnly() const
{
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    return blank < 0 ? name : name.left(blank);
}

QString Translations::translationOnly() const
{
    // Without a dash the index is -1, so mid(0) takes the whole name.
    const qsizetype dash = name.lastIndexOf(QLatin1Char('-'));
    return name.mid(dash + 1).trimmed();
}

QString Translations::getFilePath(const QString &dir) const
{
    return QDir(dir).filePath(databaseName());
}

QString Translations::fileUrl(const QString &fileHostUrl) const
{
    QString base = fileHostUrl;
    // An empty host stays empty, which leaves a relative path.
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("v1/quran/static/translation-db/") + QString::number(id);
}
