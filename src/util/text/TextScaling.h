#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The reading text grows on wide windows: above 600 logical pixels the system's
// text scale is multiplied by 1.5.
class TextScaling : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static constexpr double kWideThreshold = 600.0;

    [[nodiscard]] static double factorFor(double windowWidth, double systemScale = 1.0)
    {
        return windowWidth > kWideThreshold ? systemScale * 1.5 : systemScale;
    }

    Q_INVOKABLE double factor(double windowWidth) const { return factorFor(windowWidth); }
    Q_INVOKABLE bool isWide(double windowWidth) const { return windowWidth > kWideThreshold; }
};
