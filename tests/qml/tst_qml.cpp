// Runner for the view tests: the same QML modules as the app, with fresh state
// objects in a temporary profile for every run.
#include "ViewRoutes.h"
#include "provider/shell/AppServices.h"
#include "support/ServerProcess.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

#include "provider/shell/CoreQmlPlugins.h"
Q_IMPORT_QML_PLUGIN(Quran_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quran_TestFixturesPlugin)

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        // The app's hosts come from the environment: the content server stands in for both.
        if (qEnvironmentVariableIsSet("QURAN_TEST_CONTENT_SERVER")) {
            QStringList arguments {QStringLiteral("--root"),
                                   m_files.path(),
                                   QStringLiteral("--port"),
                                   QStringLiteral("0"),
                                   QStringLiteral("--quiet"),
                                   QStringLiteral("--announcements"),
                                   QStringLiteral(CONTENT_SERVER_DEMO "/announcements")};
            // "reciters": the server is also the file host of the demo reciters, with
            // their catalogue, so the recitation screens have files to list and fetch.
            if (qgetenv("QURAN_TEST_CONTENT_SERVER") == "reciters") {
                arguments[1] = QStringLiteral(QURAN_FILEHOST_DIR);
                arguments << QStringLiteral("--reciters") << QStringLiteral(QURAN_DEMO_CATALOGUE);
            }
            m_server = std::make_unique<ServerProcess>();
            if (m_server->start(arguments))
                qputenv("QURAN_LOCAL_CONTENT_URL", m_server->base().toUtf8());
            else
                qWarning("The content server did not start: %s", m_server->stop().constData());
        }
        AppServices::Options options;
        options.profileDir = m_profile.path();
        m_services = std::make_unique<AppServices>(options);
        ViewRoutes::declare(m_services->routes());
    }

    void qmlEngineAvailable(QQmlEngine *engine) { m_services->attach(engine); }

    void cleanupTestCase()
    {
        m_services.reset();
        m_server.reset();
    }

private:
    QTemporaryDir m_profile;
    QTemporaryDir m_files;
    std::unique_ptr<ServerProcess> m_server;
    std::unique_ptr<AppServices> m_services;
};

QUICK_TEST_MAIN_WITH_SETUP(quran_views, Setup)

#include "tst_qml.moc"
