// Runner for the view tests: the same QML modules as the app, with fresh state
// objects in a temporary profile for every run.
#include "ViewRoutes.h"
#include "platform/prefs/PreferenceStore.h"
#include "provider/shell/AppServices.h"
#include "support/FakeAudioPlayer.h"
#include "support/ServerProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>
#include <optional>

#include "provider/shell/CoreQmlPlugins.h"
Q_IMPORT_QML_PLUGIN(Quran_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quran_TestFixturesPlugin)

// What the run's preference store holds, so a view test can check that a choice is kept.
class StoredPreferences : public QObject
{
    Q_OBJECT

public:
    explicit StoredPreferences(PreferenceStore *store, QObject *parent = nullptr)
        : QObject(parent)
        , m_store(store)
    { }

    // Undefined in QML when the key holds no number.
    Q_INVOKABLE QVariant integer(const QString &key) const
    {
        const std::optional<qint64> value = m_store->getInt(key);
        return value ? QVariant(*value) : QVariant();
    }

private:
    PreferenceStore *m_store;
};

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        // The app's hosts come from the environment: the content server stands in for both.
        if (qEnvironmentVariableIsSet("QURAN_TEST_CONTENT_SERVER")) {
            // The build's file host and reciters when the demo reciters are built.
            const QString files = QStringLiteral(CONTENT_SERVER_FILEHOST);
            const QString reciters = QStringLiteral(CONTENT_SERVER_RECITERS);
            const bool demo = QFile::exists(reciters);
            QStringList arguments {QStringLiteral("--root"),
                                   demo ? files : m_files.path(),
                                   QStringLiteral("--port"),
                                   QStringLiteral("0"),
                                   QStringLiteral("--quiet"),
                                   QStringLiteral("--announcements"),
                                   QStringLiteral(CONTENT_SERVER_DEMO "/announcements")};
            if (demo)
                arguments << QStringLiteral("--reciters") << reciters;
            m_server = std::make_unique<ServerProcess>();
            if (m_server->start(arguments))
                qputenv("QURAN_LOCAL_CONTENT_URL", m_server->base().toUtf8());
            else
                qWarning("The content server did not start: %s", m_server->stop().constData());
        }
        AppServices::Options options;
        options.profileDir = m_profile.path();
        // Recitations play through a player whose clock the tests move (TestPlayer).
        options.makePlayer = [this] {
            auto player = std::make_unique<FakeAudioPlayer>();
            player->setDefaultDuration(10 * 60 * 1000);
            m_player = player.get();
            return player;
        };
        m_services = std::make_unique<AppServices>(options);
        ViewRoutes::declare(m_services->routes());
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_services->attach(engine);
        qmlRegisterSingletonInstance("Quran.TestPlayer", 1, 0, "TestPlayer", m_player.data());
        m_stored = std::make_unique<StoredPreferences>(&m_services->preferences());
        qmlRegisterSingletonInstance("Quran.TestPreferences", 1, 0, "StoredPreferences", m_stored.get());
    }

    void cleanupTestCase()
    {
        m_stored.reset();
        m_services.reset();
        m_server.reset();
    }

private:
    QTemporaryDir m_profile;
    QTemporaryDir m_files;
    std::unique_ptr<ServerProcess> m_server;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<StoredPreferences> m_stored;
    QPointer<FakeAudioPlayer> m_player;
};

QUICK_TEST_MAIN_WITH_SETUP(quran_views, Setup)

#include "tst_qml.moc"
