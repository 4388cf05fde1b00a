#pragma once

#include <QObject>
#include <QString>

#include <memory>

class AppServices;
class QQmlApplicationEngine;

// The application: the services of the composition root and the engine that shows
// the application frame, for the life of the process.
class RootApp : public QObject
{
    Q_OBJECT

public:
    explicit RootApp(QObject *parent = nullptr);
    ~RootApp() override;

    // Prepares language, script and state objects; returns false when the frame failed to load.
    bool start(const QString &systemLocaleName);

    [[nodiscard]] AppServices *services() const { return m_services.get(); }
    [[nodiscard]] QQmlApplicationEngine *engine() const { return m_engine.get(); }

private:
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
