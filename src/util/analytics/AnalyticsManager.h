#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class DeploymentSettings;
class Plausible;
class QJSEngine;
class QQmlEngine;

// The one front end through which screens report what the user does. Events are
// sent at once, one request each, and a failure is only logged. Views reach the
// shared instance as the QML singleton Analytics.
class AnalyticsManager : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Analytics)
    QML_SINGLETON

public:
    // Server and site come from the settings; without a server nothing is sent.
    explicit AnalyticsManager(const DeploymentSettings &settings, QObject *parent = nullptr);
    AnalyticsManager(const DeploymentSettings &settings, const QString &osVersionText, QObject *parent = nullptr);
    ~AnalyticsManager() override;

    // The shared instance: the one installed with setShared (the root installs one made
    // from its deployment settings), else one without a server made on first use.
    static AnalyticsManager &monitor();
    // Installs the shared instance (not owned); nullptr goes back to making one on demand.
    static void setShared(AnalyticsManager *manager);
    static AnalyticsManager *create(QQmlEngine *, QJSEngine *);

    // Returns at once; the event is sent in the background. Values of the parameters
    // are sent as their texts.
    Q_INVOKABLE void forEvent(const QString &name, const QString &page, const QVariantMap &parameters = {});

    [[nodiscard]] Plausible *plausible() const { return m_plausible; }
    [[nodiscard]] int userNumber() const { return m_userNumber; }

Q_SIGNALS:
    // After the server answered or the send failed (status 1).
    void eventFinished(const QString &name, const QString &page, int status);

private:
    Plausible *m_plausible;
    int m_userNumber;
    bool m_reportedNoServer = false;
};
