#include "util/analytics/AnalyticsManager.h"

#include "platform/system/DeploymentSettings.h"
#include "platform/system/LogCategories.h"
#include "util/analytics/Plausible.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>
#include <QRandomGenerator>

namespace {
QPointer<AnalyticsManager> g_shared;
} // namespace

AnalyticsManager::AnalyticsManager(const DeploymentSettings &settings, const QString &osVersionText, QObject *parent)
    : QObject(parent)
    , m_plausible(new Plausible(settings.analyticsUrl, settings.analyticsSite, osVersionText, this))
    // Only tells apart the runs in the log; nothing identifies the user.
    , m_userNumber(static_cast<int>(QRandomGenerator::global()->bounded(1000000, 10000000)))
{ }

AnalyticsManager::AnalyticsManager(const DeploymentSettings &settings, QObject *parent)
    : QObject(parent)
    , m_plausible(new Plausible(settings.analyticsUrl, settings.analyticsSite, this))
    , m_userNumber(static_cast<int>(QRandomGenerator::global()->bounded(1000000, 10000000)))
{ }

AnalyticsManager::~AnalyticsManager() = default;

AnalyticsManager &AnalyticsManager::monitor()
{
    if (!g_shared) {
        // Owned by the application object so its network client goes before Qt shuts down.
        // The root installs one made from its deployment settings; without a root there
        // is no configuration, so nothing is sent.
        g_shared = new AnalyticsManager(DeploymentSettings::defaults(), QCoreApplication::instance());
    }
    return *g_shared;
}

void AnalyticsManager::setShared(AnalyticsManager *manager)
{
    g_shared = manager;
}

AnalyticsManager *AnalyticsManager::create(QQmlEngine *, QJSEngine *)
{
    AnalyticsManager *manager = &monitor();
    QJSEngine::setObjectOwnership(manager, QJSEngine::CppOwnership);
    return manager;
}

void AnalyticsManager::forEvent(const QString &name, const QString &page, const QVariantMap &parameters)
{
    if (!m_plausible->hasServer()) {
        if (!m_reportedNoServer) {
            m_reportedNoServer = true;
            qCDebug(lcAnalytics) << "No analytics server configured; events are not sent";
        }
        return;
    }
    m_plausible->event(name, parameters, page, [this, name, page, parameters](int status) {
        qCInfo(lcAnalytics).noquote().nospace()
            << "Event (\"" << name << "\":" << page << ") has monitored with parameters "
            << QString::fromUtf8(Plausible::encodeProps(parameters)) << " for user " << m_userNumber << ' ' << status;
        Q_EMIT eventFinished(name, page, status);
    });
}
