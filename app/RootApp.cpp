#include "RootApp.h"

#include "ViewRoutes.h"

#include "platform/media/MediaControls.h"
#include "platform/system/LogCategories.h"
#include "provider/audio/MediaControlsBridge.h"
#include "provider/shell/AppServices.h"

#include <QCoreApplication>

#include <QQmlApplicationEngine>
#include <QUrl>
#include <QWindow>

RootApp::RootApp(QObject *parent)
    : QObject(parent)
{ }

RootApp::~RootApp()
{
    // The views go first: they hold references to the state objects.
    m_bridge.reset();
    m_mediaControls.reset();
    m_engine.reset();
    m_services.reset();
}

bool RootApp::start(const QString &systemLocaleName, const QString &profileDir, FileLogger *fileLog)
{
    AppServices::Options options;
    options.systemLocale = systemLocaleName;
    options.profileDir = profileDir;
    options.fileLog = fileLog;
    m_services = std::make_unique<AppServices>(options);
    ViewRoutes::declare(m_services->routes());

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_services->attach(m_engine.get());
    m_engine->load(QUrl(QStringLiteral("qrc:/Quran/Ui/MainApp.qml")));
    if (m_engine->rootObjects().isEmpty()) {
        qCCritical(lcApp) << "The application frame failed to load";
        return false;
    }
    // The desktop's media keys and player widget (on Linux; elsewhere nothing is shown).
    m_mediaControls = MediaControls::create(QStringLiteral("Quran Reader"), QStringLiteral("quran-reader"));
    m_bridge = std::make_unique<MediaControlsBridge>(&m_services->audio(), m_mediaControls.get(),
                                                     &m_services->localization());
    connect(m_mediaControls.get(), &MediaControls::raiseRequested, this, &RootApp::raiseWindow);
    connect(m_mediaControls.get(), &MediaControls::quitRequested, QCoreApplication::instance(), &QCoreApplication::quit,
            Qt::QueuedConnection);
    return true;
}

void RootApp::raiseWindow() const
{
    if (!m_engine || m_engine->rootObjects().isEmpty())
        return;
    auto *window = qobject_cast<QWindow *>(m_engine->rootObjects().constFirst());
    if (!window)
        return;
    // setVisible rather than show(): show() may turn a maximised window back to normal.
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->setVisible(true);
    window->raise();
    window->requestActivate();
}
