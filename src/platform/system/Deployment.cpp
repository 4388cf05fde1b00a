/*
 * Carries one DeploymentSettings value through a QML engine: settingsFor() goes from an object to
 * its engine, then to the singleton there, and returns a copy of its settings.
 */
#include "platform/system/Deployment.h"

#include <QQmlEngine>

Deployment::Deployment(const DeploymentSettings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{ }

DeploymentSettings Deployment::settingsFor(const QObject *object)
{
    QQmlEngine *engine = object ? qmlEngine(object) : nullptr;
    if (engine) {
        const int typeId = qmlTypeId("Quran.Platform", 1, 0, "Deployment");
        // The id is negative when the type is not registered; the defaults then apply.
        if (typeId >= 0) {
            if (const auto *deployment = engine->singletonInstance<Deployment *>(typeId))
                return deployment->settings();
        }
    }
    return DeploymentSettings::defaults();
}

Deployment *Deployment::create(QQmlEngine *engine, QJSEngine *)
{
    if (Deployment *instance = qmlInstance())
        return instance;
    return new Deployment(DeploymentSettings::defaults(), engine);
}
