#pragma once

#include <QObject>
#include <QString>

#include <memory>

class AppServices;
class FileLogger;
class MediaControls;
class MediaControlsBridge;
class QQmlApplicationEngine;

// The application: the services of the composition root and the engine that shows
// the application frame, for the life of the process.
class RootApp : public QObject
{
    Q_OBJECT

public:
    explicit RootApp(QObject *parent = nullptr);
    ~RootApp() override;

    // Prepares language, script and state objects in the profile directory (empty for
    // the default one), writing the file log to fileLog; returns false when the frame
    // failed to load.
    bool start(const QString &systemLocaleName, const QString &profileDir, FileLogger *fileLog);
    // Brings the window to the front and gives it the focus, where the window system
    // lets an app do so; a minimised window is restored first.
    void raiseWindow() const;

    [[nodiscard]] AppServices *services() const { return m_services.get(); }
    [[nodiscard]] QQmlApplicationEngine *engine() const { return m_engine.get(); }

private:
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<MediaControls> m_mediaControls;
    std::unique_ptr<MediaControlsBridge> m_bridge;
};
