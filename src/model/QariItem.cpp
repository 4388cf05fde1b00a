/*
 * Reads and writes one reciter's catalogue entry and derives from it the display labels and
 * download addresses. Missing texts become null strings and go back out as JSON null, and the two
 * presence flags do the same for the required fields. The addresses share one join helper; the
 * sura address is first built as a pattern, whose number AudioPathInfo::forSura then fills in.
 */
#include "model/QariItem.h"

#include "model/SafePathSegment.h"

#include <QJsonValue>

namespace {
// A missing key and a value that is not a string both give a null QString.
QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// Only a null string becomes JSON null; one that is empty but not null is written as "".
QJsonValue orNull(const QString &value)
{
    return value.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

// Drops every trailing slash of the base, so "host", "host/" and "host//" with "a" all give
// "host/a". The path should come without a leading slash, since one is put in here.
QString joined(const QString &base, const QString &path)
{
    QString out = base;
    while (out.endsWith(QLatin1Char('/')))
        out.chop(1);
    return out + QLatin1Char('/') + path;
}
} // namespace

QariItem QariItem::fromJson(const QJsonObject &object)
{
    QariItem q;
    q.id = object.value(QLatin1String("id")).toInt();
    q.name = text(object, "name");
    // Records whether the name was really a string, which the text alone does not show.
    // QariData::fromJson refuses the catalogue when this is false.
    q.hasName = object.value(QLatin1String("name")).isString();
    q.lastModified = text(object, "lastModified");
    q.path = text(object, "path");
    q.language = text(object, "language");
    q.url = text(object, "url");
    q.isWordByWord = object.value(QLatin1String("isWordByWord")).toBool();
    q.isVerseByVerse = object.value(QLatin1String("isVerseByVerse")).toBool();
    // toBool gives false for a missing flag too, so this keeps "false" apart from "not given".
    q.hasVerseByVerse = object.value(QLatin1String("isVerseByVerse")).isBool();
    q.style = text(object, "style");
    q.speed = text(object, "speed");
    q.gaplessDB = text(object, "gaplessDB");
    return q;
}

QJsonObject QariItem::toJson() const
{
    // QJsonObject keeps its keys sorted; the catalogue file is written from this by
    // QariData, which puts them back in the published order.
    return QJsonObject {
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), hasName ? QJsonValue(name) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("lastModified"), orNull(lastModified)},
        {QStringLiteral("path"), orNull(path)},
        {QStringLiteral("language"), orNull(language)},
        {QStringLiteral("url"), orNull(url)},
        {QStringLiteral("isWordByWord"), isWordByWord},
        {QStringLiteral("isVerseByVerse"), hasVerseByVerse ? QJsonValue(isVerseByVerse) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("style"), orNull(style)},
        {QStringLiteral("speed"), orNull(speed)},
        {QStringLiteral("gaplessDB"), orNull(gaplessDB)},
    };
}

bool QariItem::isSafeSegment(const QString &name)
{
    return SafePathSegment::isSafe(name);
}

// The order is fixed: style, words found in the name, then WBW. Nothing removes near duplicates:
// style "Murattal" with a name containing "Murattal" gives both "MURATTAL" and "Murattal".
QStringList QariItem::tags() const
{
    QStringList out;
    if (!style.isEmpty())
        out.append(style.toUpper());
    for (const char *word : {"Mujawwad", "Murattal", "Muallim"}) {
        // The match is case-sensitive, so "murattal" in a name adds no label.
        if (name.contains(QLatin1String(word)))
            out.append(QLatin1String(word));
    }
    if (isWordByWord)
        out.append(QStringLiteral("WBW"));
    return out;
}

QString QariItem::qariUrlFormat(const QString &fileHostBase) const
{
    // "%03d" stays in the result as plain text; no number is formatted here.
    return joined(fileHostBase, QStringLiteral("v1/quran/audio-url/") + path + QStringLiteral("/%03d.mp3"));
}

QString QariItem::suraUrl(const QString &fileHostBase, int sura) const
{
    // With path "abc" and sura 2, the address ends in "abc/002.mp3".
    return AudioPathInfo::forSura(qariUrlFormat(fileHostBase), sura);
}

QString QariItem::dbUrl(const QString &fileHostBase) const
{
    return joined(fileHostBase, QStringLiteral("files/v1/database/gapless/") + gaplessDB + QStringLiteral(".zip"));
}

QString QariItem::toString() const
{
    // Name and path go in through one arg call, so a "%3" inside the name is left alone instead of
    // being replaced by the path.
    return QStringLiteral("Id: %1 | Name: %2 | DBPath: %3").arg(id).arg(name, path);
}
