// Runner for the view tests: the same QML modules as the app, with fresh state
// objects in a temporary profile for every run.
#include "ViewRoutes.h"
#include "provider/shell/AppServices.h"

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
        AppServices::Options options;
        options.profileDir = m_profile.path();
        m_services = std::make_unique<AppServices>(options);
        ViewRoutes::declare(m_services->routes());
    }

    void qmlEngineAvailable(QQmlEngine *engine) { m_services->attach(engine); }

    void cleanupTestCase() { m_services.reset(); }

private:
    QTemporaryDir m_profile;
    std::unique_ptr<AppServices> m_services;
};

QUICK_TEST_MAIN_WITH_SETUP(quran_views, Setup)

#include "tst_qml.moc"
