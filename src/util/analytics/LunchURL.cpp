/*
 * Checks, tags and opens addresses through a UrlOpener that the caller lends. An announcement's
 * link must pass the scheme check first; mail then goes straight to the opener, while a web page
 * goes through the tagging step and the plain launch. Each launch returns an empty optional on
 * success and the logged error text on failure, so a result that holds a value means nothing was
 * opened. No state is kept between calls.
 */
#include "util/analytics/LunchURL.h"

#include "platform/system/Constants.h"
#include "platform/system/LogCategories.h"
#include "platform/system/UrlOpener.h"

#include <QUrl>
#include <QUrlQuery>

std::optional<QString> LunchURL::utmSource(const QString &osName)
{
    // The comparison is case-sensitive, so "macOS" gets no source while "macos" gives
    // "quran-macos".
    static const char *const kSystems[] = {"android", "ios", "macos", "windows", "linux"};
    for (const char *system : kSystems) {
        if (osName == QLatin1String(system))
            return QStringLiteral("quran-") + osName;
    }
    return std::nullopt;
}

std::optional<QString> LunchURL::urlLaunch(const UrlOpener &opener, const QString &address)
{
    const QUrl url(address);
    // canOpen is asked first, so an address it turns down never reaches open. Both failures give
    // the same text, built from the address as passed in rather than from the parsed URL.
    if (!UrlOpener::canOpen(url) || !opener.open(url)) {
        QString error = QStringLiteral("Could not launch ") + address;
        qCWarning(lcApp).noquote() << error;
        return error;
    }
    return std::nullopt;
}

std::optional<QString> LunchURL::launchURL(const UrlOpener &opener, const QString &address)
{
    return urlLaunch(opener, withCampaign(address, QString::fromLatin1(Constants::osName())));
}

bool LunchURL::isAnnouncementLink(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A scheme alone is not enough: mail needs something after "mailto:", and a web page needs a
    // host.
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

std::optional<QString> LunchURL::launchAnnouncementLink(const UrlOpener &opener, const QString &address)
{
    if (!isAnnouncementLink(address)) {
        // The quoted address is cut to 200 characters, so a very long one cannot flood the log.
        QString error = QStringLiteral("Refused to open an announcement link that is not a web page or mail: ")
            + address.left(200);
        qCWarning(lcApp).noquote() << error;
        return error;
    }
    const QUrl url(address.trimmed());
    // Mail skips launchURL because withCampaign would write the utm keys into the mail link's own
    // query, next to fields such as the subject.
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0) {
        if (!opener.open(url)) {
            QString error = QStringLiteral("Could not launch ") + address;
            qCWarning(lcApp).noquote() << error;
            return error;
        }
        return std::nullopt;
    }
    return launchURL(opener, address.trimmed());
}

QString LunchURL::withCampaign(const QString &address, const QString &osName)
{
    const std::optional<QString> source = utmSource(osName);
    if (!source)
        return address;
    QUrl url(address);
    // Values are taken fully decoded here, which is why the percent signs have to be escaped again
    // when the query is rebuilt below.
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);

    // One value per key, where the key first appeared: what a map of the query gives.
    QList<QPair<QString, QString>> merged;
    // Overwrites in place, so "a=1&b=2&a=3" becomes "a=3&b=2", and a utm_source already in the
    // address is replaced, not doubled.
    auto set = [&merged](const QString &key, const QString &value) {
        for (auto &item : merged) {
            if (item.first == key) {
                item.second = value;
                return;
            }
        }
        merged.append({key, value});
    };
    for (const auto &[key, value] : items)
        set(key, value);
    set(QStringLiteral("utm_source"), *source);
    set(QStringLiteral("utm_medium"), QStringLiteral("announcement"));

    QUrlQuery query;
    // QUrlQuery reads "%" plus two hex digits as an escape. A query value "%2541" decodes to
    // "%41"; added back as it is, it would turn into "A", while doubling the escape restores
    // "%2541".
    for (const auto &[key, value] : merged)
        query.addQueryItem(QString(key).replace(QLatin1Char('%'), QStringLiteral("%25")),
                           QString(value).replace(QLatin1Char('%'), QStringLiteral("%25")));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}
