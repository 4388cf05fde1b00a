#pragma once

#include "model/Announcement.h"
#include "platform/l10n/Localization.h"
#include "platform/system/UrlOpener.h"
#include "provider/content/DataProvider.h"
#include "util/analytics/AnalyticsManager.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The notifications list. Online (the data server answers) it pages the server's
// announcements into the store, 20 at a time; offline it shows what is stored and says
// so once. Either way the rows are the stored announcements the reader has not deleted,
// newest first, so read marks, deletions and the offline list agree.
class NotificationListModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    // The first-run time: the server is asked only for what changed after it.
    Q_PROPERTY(QDateTime since READ since WRITE setSince NOTIFY sinceChanged)
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY localizationChanged)
    Q_PROPERTY(AnalyticsManager *analytics READ analytics WRITE setAnalytics NOTIFY analyticsChanged)
    Q_PROPERTY(UrlOpener *urlOpener READ urlOpener WRITE setUrlOpener NOTIFY urlOpenerChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool offline READ offline NOTIFY statusChanged)
    // Why the list could not be shown (status Failed).
    Q_PROPERTY(QString errorText READ errorText NOTIFY statusChanged)
    Q_PROPERTY(bool showNewBar READ showNewBar NOTIFY showNewBarChanged)
    // "3 New Notifications" with the count in bold, as rich text.
    Q_PROPERTY(QString newBarText READ newBarText NOTIFY showNewBarChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY pagingChanged)
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY pagingChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum class Status { Loading, Ready, Failed };
    Q_ENUM(Status)
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, TimeRole, ReadRole, LabelRole };
    Q_ENUM(Role)

    explicit NotificationListModel(QObject *parent = nullptr);

    void classBegin() override { }
    void componentComplete() override;

    [[nodiscard]] DataProvider *dataProvider() const { return m_data; }
    void setDataProvider(DataProvider *data);
    [[nodiscard]] QDateTime since() const { return m_since; }
    void setSince(const QDateTime &since);
    [[nodiscard]] Localization *localization() const { return m_localization; }
    void setLocalization(Localization *localization);
    [[nodiscard]] AnalyticsManager *analytics() const { return m_analytics; }
    void setAnalytics(AnalyticsManager *analytics);
    [[nodiscard]] UrlOpener *urlOpener() const { return m_urlOpener; }
    void setUrlOpener(UrlOpener *opener);

    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] bool offline() const { return m_offline; }
    [[nodiscard]] QString errorText() const { return m_errorText; }
    [[nodiscard]] bool showNewBar() const { return m_showNewBar && m_unread > 0; }
    [[nodiscard]] QString newBarText() const;
    [[nodiscard]] bool loadingMore() const { return m_loadingPage; }
    [[nodiscard]] bool canLoadMore() const { return !m_offline && m_nextOffset >= 0; }
    [[nodiscard]] int count() const { return int(m_rows.size()); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Starts again from the first page (pull to refresh, the refresh key), asking the
    // server whether it answers first.
    Q_INVOKABLE void refresh();
    // The next page, when the last one was full.
    Q_INVOKABLE void fetchMoreRows();
    // The reader opens a row: it is marked read and the click reported; the id to open.
    Q_INVOKABLE qint64 open(int row);
    // Hides the row at once and marks it deleted (and read) for good.
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void markAllRead();
    // The row's call to action.
    Q_INVOKABLE bool runAction(int row);

    [[nodiscard]] const QList<Announcement> &rows() const { return m_rows; }

Q_SIGNALS:
    void dataProviderChanged();
    void sinceChanged();
    void localizationChanged();
    void analyticsChanged();
    void urlOpenerChanged();
    void statusChanged();
    void showNewBarChanged();
    void pagingChanged();
    void countChanged();
    // A short notice for the reader ("No Internet Connection").
    void toast(const QString &text);

private:
    void start();
    void loadPage(int offset);
    void reloadStored();
    void checkRead();
    void setStatus(Status status, const QString &errorText = {});
    void setPaging(bool loading, int nextOffset);
    [[nodiscard]] QString timeLabel(const Announcement &announcement) const;

    QPointer<DataProvider> m_data;
    QDateTime m_since;
    QPointer<Localization> m_localization;
    QPointer<AnalyticsManager> m_analytics;
    QPointer<UrlOpener> m_urlOpener;
    bool m_complete = false;
    bool m_started = false;
    Status m_status = Status::Loading;
    bool m_offline = false;
    QString m_errorText;
    // Why the last page failed; the list shows it only when nothing is stored.
    QString m_pageError;
    bool m_showNewBar = true;
    int m_unread = 0;
    bool m_loadingPage = false;
    int m_nextOffset = -1;
    // Bumped by refresh, so the answers of an older start are dropped.
    int m_generation = 0;
    QList<Announcement> m_rows;
};
