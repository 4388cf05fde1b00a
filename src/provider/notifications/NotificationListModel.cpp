#include "provider/notifications/NotificationListModel.h"

#include "platform/system/LogCategories.h"
#include "repository/db/DatabaseError.h"
#include "repository/remote/ServerError.h"
#include "repository/remote/ServerUtil.h"
#include "util/announcement/AnnouncementCta.h"
#include "util/announcement/AnnouncementTime.h"

NotificationListModel::NotificationListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void NotificationListModel::componentComplete()
{
    m_complete = true;
    start();
}

void NotificationListModel::setDataProvider(DataProvider *data)
{
    if (m_data == data)
        return;
    if (m_data)
        disconnect(m_data, nullptr, this, nullptr);
    m_data = data;
    if (m_data)
        connect(m_data, &DataProvider::unreadCountChanged, this, [this] {
            m_unread = m_data->unreadCount();
            Q_EMIT showNewBarChanged();
        });
    Q_EMIT dataProviderChanged();
    start();
}

void NotificationListModel::setSince(const QDateTime &since)
{
    if (m_since == since)
        return;
    m_since = since;
    Q_EMIT sinceChanged();
}

void NotificationListModel::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    if (m_localization)
        disconnect(m_localization, nullptr, this, nullptr);
    m_localization = localization;
    if (m_localization)
        connect(m_localization, &Localization::languageChanged, this, [this] {
            if (!m_rows.isEmpty())
                Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {TimeRole});
        });
    Q_EMIT localizationChanged();
}

void NotificationListModel::setAnalytics(AnalyticsManager *analytics)
{
    if (m_analytics == analytics)
        return;
    m_analytics = analytics;
    Q_EMIT analyticsChanged();
}

void NotificationListModel::setUrlOpener(UrlOpener *opener)
{
    if (m_urlOpener == opener)
        return;
    m_urlOpener = opener;
    Q_EMIT urlOpenerChanged();
}

QString NotificationListModel::newBarText() const
{
    const QString noun = m_unread == 1 ? QStringLiteral(" Notification") : QStringLiteral(" Notifications");
    return QStringLiteral("<b>%1 New</b>%2").arg(m_unread).arg(noun);
}

int NotificationListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant NotificationListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Announcement &a = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return a.id;
    case TitleRole:
        return a.title;
    case TimeRole:
        return timeLabel(a);
    case ReadRole:
        return a.isRead;
    case LabelRole:
        return a.label;
    default:
        return {};
    }
}

QHash<int, QByteArray> NotificationListModel::roleNames() const
{
    return {{IdRole, "announcementId"},
            {TitleRole, "title"},
            {TimeRole, "timeLabel"},
            {ReadRole, "isRead"},
            {LabelRole, "label"}};
}

QString NotificationListModel::timeLabel(const Announcement &announcement) const
{
    const QLocale locale = m_localization ? QLocale(m_localization->language()) : QLocale(QLocale::English);
    return AnnouncementTime::announcementTime(announcement.postedOn, QDateTime::currentDateTime(), locale);
}

void NotificationListModel::start()
{
    if (!m_complete || !m_data || m_started)
        return;
    m_started = true;
    if (m_analytics)
        m_analytics->forEvent(QStringLiteral("Announcement Viewed"), QString());
    refresh();
}

void NotificationListModel::refresh()
{
    if (!m_data)
        return;
    const int generation = ++m_generation;
    m_pageError.clear();
    setPaging(false, -1);
    if (m_rows.isEmpty())
        setStatus(Status::Loading);
    ServerUtil *server = m_data->server();
    if (!server || !server->hasServer()) {
        m_offline = true;
        reloadStored();
        return;
    }
    server->checkConnection().then(this, [this, generation](bool answers) {
        if (generation != m_generation)
            return;
        const bool wasOffline = m_offline;
        m_offline = !answers;
        if (m_offline) {
            if (!wasOffline)
                Q_EMIT toast(QStringLiteral("No Internet Connection"));
            reloadStored();
        } else {
            loadPage(0);
        }
    });
}

void NotificationListModel::fetchMoreRows()
{
    if (canLoadMore() && !m_loadingPage)
        loadPage(m_nextOffset);
}

void NotificationListModel::loadPage(int offset)
{
    const int generation = m_generation;
    setPaging(true, m_nextOffset);
    m_data->server()
        ->getAnnouncement(offset, m_since)
        .then(this,
              [this, generation, offset](const QList<Announcement> &page) {
                  if (generation != m_generation)
                      return;
                  // A full page may have more behind it; a shorter one is the last.
                  setPaging(false, page.size() > ServerUtil::kPageSize - 1 ? offset + int(page.size()) : -1);
                  reloadStored();
              })
        .onFailed(this, [this, generation](const ServerError &e) {
            if (generation != m_generation)
                return;
            setPaging(false, -1);
            m_pageError = e.message();
            reloadStored();
        });
}

void NotificationListModel::reloadStored()
{
    const int generation = m_generation;
    m_data->getAnnouncementsFromBothTable()
        .then(this,
              [this, generation](const QList<Announcement> &stored) {
                  if (generation != m_generation)
                      return;
                  QList<Announcement> shown;
                  for (const Announcement &a : stored) {
                      if (!a.isDeleted)
                          shown.append(a);
                  }
                  const bool countChanges = shown.size() != m_rows.size();
                  beginResetModel();
                  m_rows = shown;
                  endResetModel();
                  if (countChanges)
                      Q_EMIT countChanged();
                  // A page that failed leaves the list as stored; with nothing stored the
                  // failure is the list's state.
                  if (!m_pageError.isEmpty() && m_rows.isEmpty())
                      setStatus(Status::Failed, m_pageError);
                  else
                      setStatus(Status::Ready);
                  checkRead();
              })
        .onFailed(this, [this](const std::exception &e) { setStatus(Status::Failed, DatabaseError::reasonOf(e)); });
}

void NotificationListModel::checkRead()
{
    m_data->checkIfAllAnnouncementsAreRead().then(this, [this](bool allRead) {
        m_unread = m_data ? m_data->unreadCount() : 0;
        if (allRead)
            m_showNewBar = false;
        Q_EMIT showNewBarChanged();
    });
}

qint64 NotificationListModel::open(int row)
{
    if (row < 0 || row >= m_rows.size() || !m_data)
        return -1;
    Announcement &a = m_rows[row];
    const bool wasRead = a.isRead;
    a.isRead = true;
    if (!wasRead)
        Q_EMIT dataChanged(index(row), index(row), {ReadRole});
    m_data->updateAnnouncementStatusById({a.id, true, a.isDeleted}).then(this, [this] { checkRead(); });
    if (m_analytics)
        m_analytics->forEvent(QStringLiteral("Announcement CTA Clicked"), QStringLiteral("Announcement Viewed"),
                              {{QStringLiteral("title"), a.title}});
    return a.id;
}

void NotificationListModel::remove(int row)
{
    if (row < 0 || row >= m_rows.size() || !m_data)
        return;
    const qint64 id = m_rows.at(row).id;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    Q_EMIT countChanged();
    m_data->updateAnnouncementStatusById({id, true, true}).then(this, [this] { checkRead(); });
}

void NotificationListModel::markAllRead()
{
    if (!m_data)
        return;
    m_showNewBar = false;
    for (Announcement &a : m_rows)
        a.isRead = true;
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {ReadRole});
    Q_EMIT showNewBarChanged();
    m_data->updateAnnouncementStatus().then(this, [this] { checkRead(); });
}

bool NotificationListModel::runAction(int row)
{
    if (row < 0 || row >= m_rows.size())
        return false;
    return AnnouncementCta::execute(m_rows.at(row), m_urlOpener, m_analytics);
}

void NotificationListModel::setStatus(Status status, const QString &errorText)
{
    if (m_status == status && m_errorText == errorText)
        return;
    m_status = status;
    m_errorText = errorText;
    Q_EMIT statusChanged();
}

void NotificationListModel::setPaging(bool loading, int nextOffset)
{
    if (m_loadingPage == loading && m_nextOffset == nextOffset)
        return;
    m_loadingPage = loading;
    m_nextOffset = nextOffset;
    Q_EMIT pagingChanged();
}
