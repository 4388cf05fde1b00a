#pragma once

#include "model/Announcement.h"
#include "platform/l10n/Localization.h"
#include "platform/system/UrlOpener.h"
#include "provider/content/DataProvider.h"
#include "util/analytics/AnalyticsManager.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// One announcement in full: a stored one by its id, or the featured one the content state
// holds. An id that is not stored ends in NotFound, never in an endless wait. Links in the
// body and the call to action open only web pages and mail.
class NotificationDetailsState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY inputsChanged)
    Q_PROPERTY(qint64 announcementId READ announcementId WRITE setAnnouncementId NOTIFY inputsChanged)
    // Show the content state's featured announcement instead of a stored one.
    Q_PROPERTY(bool featured READ featured WRITE setFeatured NOTIFY inputsChanged)
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY inputsChanged)
    Q_PROPERTY(AnalyticsManager *analytics READ analytics WRITE setAnalytics NOTIFY inputsChanged)
    Q_PROPERTY(UrlOpener *urlOpener READ urlOpener WRITE setUrlOpener NOTIFY inputsChanged)
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString details READ details NOTIFY changed)
    Q_PROPERTY(QString timeLabel READ timeLabel NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    // The picture's address when it is a web address; empty otherwise.
    Q_PROPERTY(QUrl thumbnail READ thumbnail NOTIFY changed)
    Q_PROPERTY(bool hasThumbnail READ hasThumbnail NOTIFY changed)

public:
    enum class Status { Loading, Ready, NotFound, Failed };
    Q_ENUM(Status)

    explicit NotificationDetailsState(QObject *parent = nullptr);

    void classBegin() override { }
    void componentComplete() override;

    [[nodiscard]] DataProvider *dataProvider() const { return m_data; }
    void setDataProvider(DataProvider *data);
    [[nodiscard]] qint64 announcementId() const { return m_id; }
    void setAnnouncementId(qint64 id);
    [[nodiscard]] bool featured() const { return m_featured; }
    void setFeatured(bool featured);
    [[nodiscard]] Localization *localization() const { return m_localization; }
    void setLocalization(Localization *localization);
    [[nodiscard]] AnalyticsManager *analytics() const { return m_analytics; }
    void setAnalytics(AnalyticsManager *analytics);
    [[nodiscard]] UrlOpener *urlOpener() const { return m_urlOpener; }
    void setUrlOpener(UrlOpener *opener);

    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] QString errorText() const { return m_errorText; }
    [[nodiscard]] QString title() const { return m_announcement.title; }
    [[nodiscard]] QString details() const { return m_announcement.details; }
    [[nodiscard]] QString timeLabel() const;
    [[nodiscard]] QString label() const { return m_announcement.label; }
    [[nodiscard]] QUrl thumbnail() const;
    [[nodiscard]] bool hasThumbnail() const { return !thumbnail().isEmpty(); }

    // Reads the announcement again (the retry of a failed read).
    Q_INVOKABLE void reload() { load(); }
    Q_INVOKABLE bool runAction();
    // A link of the body: tagged for this system and opened when it is a web page or mail.
    Q_INVOKABLE bool openLink(const QString &address);

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    void load();

    QPointer<DataProvider> m_data;
    qint64 m_id = -1;
    bool m_featured = false;
    QPointer<Localization> m_localization;
    QPointer<AnalyticsManager> m_analytics;
    QPointer<UrlOpener> m_urlOpener;
    bool m_complete = false;
    Status m_status = Status::Loading;
    QString m_errorText;
    Announcement m_announcement;
};
