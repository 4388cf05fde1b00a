/*
 * Carries the entry of one gloss database between JSON and a map, and derives its file name and
 * download address from the language code. fileName and url insert that code unchanged, so
 * hasSafeLanguage is the check to make before using either.
 */
#include "model/WBWDB.h"

#include <QJsonDocument>

WBWDB WBWDB::fromJson(const QJsonObject &json)
{
    // The values fill the members in declaration order; one that is not a JSON string reads as
    // empty text.
    return {json.value(QLatin1String("name")).toString(), json.value(QLatin1String("language")).toString(),
            json.value(QLatin1String("lastModified")).toString()};
}

QVariantMap WBWDB::toMap() const
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("language"), language},
            {QStringLiteral("lastModified"), lastModified}};
}

QByteArray WBWDB::toJson() const
{
    // QJsonObject sorts the keys, so they come out as language, lastModified, name.
    return QJsonDocument(QJsonObject::fromVariantMap(toMap())).toJson(QJsonDocument::Compact);
}

QString WBWDB::toString() const
{
    return QStringLiteral("WBW > ") + name + QStringLiteral(" - ") + language + QStringLiteral(" <");
}

bool WBWDB::hasSafeLanguage() const
{
    if (language.isEmpty() || language.size() > 16)
        return false;
    // Comparing with ASCII ranges refuses accented letters and other scripts, which a general
    // letter test would accept.
    for (const QChar c : language) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-'
            || u == u'_';
        if (!plain)
            return false;
    }
    return true;
}

QString WBWDB::fileNameOf(const QString &language)
{
    return QStringLiteral("words_") + language + QStringLiteral(".db");
}

QString WBWDB::url(const QString &fileHostUrl) const
{
    QString base = fileHostUrl;
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("v1/quran/static/wbw-db/") + fileName();
}
