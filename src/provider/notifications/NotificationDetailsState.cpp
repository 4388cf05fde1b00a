#include "provider/notifications/NotificationDetailsState.h"

#include "repository/db/DatabaseError.h"
#include "util/analytics/LunchURL.h"
#include "util/announcement/AnnouncementCta.h"
#include "util/announcement/AnnouncementTime.h"

NotificationDetailsState::NotificationDetailsState(QObject *parent)
    : QObject(parent)
{ }

void NotificationDetailsState::componentComplete()
{
    m_complete = true;
    if (m_analytics)
        m_analytics->forEvent(QStringLiteral("Announcement DetailsViewed"), QString());
    load();
}

void NotificationDetailsState::setDataProvider(DataProvider *data)
{
    if (m_data == data)
        return;
    m_data = data;
    Q_EMIT inputsChanged();
    load();
}

void NotificationDetailsState::setAnnouncementId(qint64 id)
{
    if (m_id == id)
        return;
    m_id = id;
    Q_EMIT inputsChanged();
    load();
}

void NotificationDetailsState::setFeatured(bool featured)
{
    if (m_featured == featured)
        return;
    m_featured = featured;
    Q_EMIT inputsChanged();
    load();
}

void NotificationDetailsState::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    if (m_localization)
        disconnect(m_localization, nullptr, this, nullptr);
    m_localization = localization;
    if (m_localization)
        connect(m_localization, &Localization::languageChanged, this, &NotificationDetailsState::changed);
    Q_EMIT inputsChanged();
}

void NotificationDetailsState::setAnalytics(AnalyticsManager *analytics)
{
    if (m_analytics == analytics)
        return;
    m_analytics = analytics;
    Q_EMIT inputsChanged();
}

void NotificationDetailsState::setUrlOpener(UrlOpener *opener)
{
    if (m_urlOpener == opener)
        return;
    m_urlOpener = opener;
    Q_EMIT inputsChanged();
}

QString NotificationDetailsState::timeLabel() const
{
    if (m_status != Status::Ready)
        return {};
    const QLocale locale = m_localization ? QLocale(m_localization->language()) : QLocale(QLocale::English);
    return AnnouncementTime::announcementTime(m_announcement.postedOn, QDateTime::currentDateTime(), locale);
}

QUrl NotificationDetailsState::thumbnail() const
{
    const QUrl url(m_announcement.thumbnail.trimmed());
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return url;
    return {};
}

void NotificationDetailsState::load()
{
    if (!m_complete || !m_data)
        return;
    m_status = Status::Loading;
    m_announcement = Announcement();
    Q_EMIT changed();
    if (m_featured) {
        const std::optional<Announcement> &featured = m_data->featuredAnnouncement();
        m_status = featured ? Status::Ready : Status::NotFound;
        if (featured)
            m_announcement = *featured;
        Q_EMIT changed();
        return;
    }
    const qint64 id = m_id;
    m_data->getAnnouncementById(id)
        .then(this,
              [this, id](const std::optional<Announcement> &found) {
                  if (id != m_id || m_featured)
                      return;
                  m_status = found ? Status::Ready : Status::NotFound;
                  if (found)
                      m_announcement = *found;
                  Q_EMIT changed();
              })
        .onFailed(this, [this](const std::exception &e) {
            m_status = Status::Failed;
            m_errorText = DatabaseError::reasonOf(e);
            Q_EMIT changed();
        });
}

bool NotificationDetailsState::runAction()
{
    return AnnouncementCta::execute(m_announcement, m_urlOpener, m_analytics);
}

bool NotificationDetailsState::openLink(const QString &address)
{
    return m_urlOpener && !LunchURL::launchAnnouncementLink(*m_urlOpener, address);
}
