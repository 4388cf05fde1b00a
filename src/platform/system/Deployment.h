#pragma once

#include "platform/system/DeploymentSettings.h"
#include "platform/system/QmlSingleton.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The deployment settings of the run, handed to QML by the root so that objects the
// views create (the home navigation, a verse list) read the same settings as the root.
class Deployment : public QObject, public QmlSingleton<Deployment>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Deployment(const DeploymentSettings &settings, QObject *parent = nullptr);

    [[nodiscard]] const DeploymentSettings &settings() const { return m_settings; }

    // The settings of the engine that created object: the root's, or the defaults (no
    // hosts) when there is no root or object was not made by QML.
    [[nodiscard]] static DeploymentSettings settingsFor(const QObject *object);

    // The root's instance; an engine without a root gets the defaults.
    static Deployment *create(QQmlEngine *engine, QJSEngine *);

private:
    DeploymentSettings m_settings;
};
