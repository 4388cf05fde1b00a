/*
 * Builds the text that is shared when a verse is copied, and holds small helpers for cleaning,
 * dating and translating text. copyText() flattens the models into title and text pairs, lets
 * buildCopyText() lay them out, and reports to analytics only after the clipboard has taken the
 * result. The helpers keep no state between calls.
 */
#include "util/text/Util.h"

#include "model/Translation.h"
#include "model/Verse.h"
#include "platform/l10n/Localization.h"
#include "platform/system/Clipboard.h"
#include "util/analytics/AnalyticsManager.h"

#include <QLocale>

QString Util::buildCopyText(int sura, int ayah, const QString &arabicText,
                            const QList<QPair<QString, QString>> &translations, const QString &appPageUrl)
{
    // The numbers are filled in before the Arabic text is appended, so a percent sign in that text
    // cannot be taken for a placeholder. Sura 2, ayah 255 starts with "Al-Quran 2:255".
    QString text = QStringLiteral("Al-Quran %1:%2\n\n").arg(sura).arg(ayah) + arabicText;
    for (const auto &[title, body] : translations)
        text += QStringLiteral("\n\n\n") + title + QStringLiteral("\n\n") + body;
    text += QStringLiteral("\n\n");
    // Without an address of the app page (none is configured) the invitation would end
    // in nothing, so it is left out; the tag stays.
    if (!appPageUrl.trimmed().isEmpty())
        text += QStringLiteral("Get Quran App: ") + appPageUrl + QStringLiteral("\n");
    text += QStringLiteral("#OrvaneApps");
    return text;
}

bool Util::copyText(const Verse &arabic, const QList<Translation> &translations, const QString &appPageUrl,
                    AnalyticsManager *analytics)
{
    QList<QPair<QString, QString>> parts;
    parts.reserve(translations.size());
    for (const Translation &translation : translations)
        parts.append({translation.title, translation.verse.text});
    const QString text = buildCopyText(arabic.sura, arabic.ayah, arabic.text, parts, appPageUrl);
    if (!Clipboard::setText(text))
        return false;
    if (analytics) {
        analytics->forEvent(QStringLiteral("Ayah Copied"), QStringLiteral("3 Dot Options Viewed"),
                            {{QStringLiteral("sura"), QString::number(arabic.sura)},
                             {QStringLiteral("ayah"), QString::number(arabic.ayah)}});
    }
    return true;
}

// Only the bracket characters go; what they enclose stays, so "(the) Lord [of]" becomes "the Lord
// of".
QString Util::removeBrackets(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'(':
        case u')':
        case u'[':
        case u']':
        case u'{':
        case u'}':
            break;
        default:
            out.append(c);
        }
    }
    return out;
}

QString Util::prefix(const QString &text)
{
    return text.left(15);
}

QMap<QString, QString> Util::toStringMap(const QVariantMap &map)
{
    QMap<QString, QString> out;
    // A value that QVariant cannot turn into text, such as a nested map, gives an empty string,
    // but its key is kept.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out.insert(it.key(), it.value().toString());
    return out;
}

QString Util::announcementDate(const QDateTime &time)
{
    return QLocale::c().toString(time, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString Util::toUTCString(const QDateTime &time)
{
    QString text = QLocale::c().toString(time, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    // No conversion takes place: a time in another spec keeps its own clock reading and gets no
    // suffix.
    if (time.timeSpec() == Qt::UTC)
        text += QLatin1Char('Z');
    return text.trimmed().replace(QLatin1Char(' '), QLatin1Char('T'));
}

QString Util::trWithDefaultQariName(const Localization *l10n, const QString &key, const QString &fallback)
{
    return trWithDefault(l10n, key, fallback);
}

QString Util::trWithDefault(const Localization *l10n, const QString &key, const QString &fallback)
{
    if (!l10n || key.isEmpty())
        return fallback;
    const QString text = l10n->lookup(key);
    // Only a null string counts as missing; an empty text that is not null is returned as it is.
    return text.isNull() ? fallback : text;
}
