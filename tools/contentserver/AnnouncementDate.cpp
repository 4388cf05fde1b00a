#include "AnnouncementDate.h"

#include <QRegularExpression>

AnnouncementDate::AnnouncementDate(const QString &text, const QDateTime &instant)
    : m_text(text)
    , m_instant(instant)
{ }

std::optional<AnnouncementDate> AnnouncementDate::resolve(const QString &text, const QDateTime &now)
{
    const QString trimmed = text.trimmed();
    // Whole seconds, because that is all the written form keeps; two dates resolved against
    // the same request then compare exactly as their texts do.
    const QDateTime base = QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch(), Qt::UTC);
    std::optional<qint64> secondsBack;
    if (trimmed == QLatin1String("now")) {
        // The next whole second, so "now" is later than anything written during the current
        // one: a reader who started the app a moment ago asks for what changed after that.
        secondsBack = -1;
    } else {
        static const QRegularExpression relative(QStringLiteral("^-(\\d{1,6})([smhd])$"));
        const QRegularExpressionMatch match = relative.match(trimmed);
        if (match.hasMatch()) {
            const qint64 amount = match.captured(1).toLongLong();
            const QChar unit = match.captured(2).at(0);
            const qint64 unitSeconds = unit == QLatin1Char('s') ? 1
                : unit == QLatin1Char('m')                      ? 60
                : unit == QLatin1Char('h')                      ? 3600
                                                                : 86400;
            secondsBack = amount * unitSeconds;
        }
    }
    if (secondsBack) {
        const QDateTime instant = base.addSecs(-*secondsBack);
        return AnnouncementDate(instant.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")), instant);
    }
    const std::optional<QDateTime> absolute = parseDateTime(trimmed);
    if (!absolute)
        return std::nullopt;
    return AnnouncementDate(text, *absolute);
}

std::optional<QDateTime> AnnouncementDate::parseDateTime(const QString &text)
{
    QString iso = text.trimmed();
    // The reader writes its local time with a blank between date and time.
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    static const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}(:\\d{2}(\\.\\d{1,3})?)?"
                                                         "(Z|[+-]\\d{2}:?\\d{2})?$"));
    if (!shape.match(iso).hasMatch())
        return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(iso, Qt::ISODate);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}
