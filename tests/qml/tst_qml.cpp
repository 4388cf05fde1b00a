// Runner for the view tests: the same QML modules as the app, with fresh state
// objects in a temporary profile for every run.
#include "ArbTranslator.h"
#include "AssetLocator.h"
#include "FileUtil.h"
#include "Localization.h"
#include "PreferenceStore.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Quran_CorePlugin)
Q_IMPORT_QML_PLUGIN(Quran_UiPlugin)

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        FileUtil::setAppSupportDirOverride(m_profile.path());
        m_prefs = std::make_unique<PreferenceStore>(m_profile.filePath(QStringLiteral("preferences.json")));
        m_l10n = std::make_unique<Localization>(AssetLocator::assetPath(QStringLiteral("l10n")), m_prefs.get());
        m_l10n->start(QStringLiteral("en_US"));
        Localization::setQmlInstance(m_l10n.get());
        m_translator = std::make_unique<ArbTranslator>(m_l10n.get());
        QCoreApplication::installTranslator(m_translator.get());
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        connect(m_l10n.get(), &Localization::languageChanged, engine, &QQmlEngine::retranslate);
    }

    void cleanupTestCase()
    {
        QCoreApplication::removeTranslator(m_translator.get());
        Localization::setQmlInstance(nullptr);
    }

private:
    QTemporaryDir m_profile;
    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<Localization> m_l10n;
    std::unique_ptr<ArbTranslator> m_translator;
};

QUICK_TEST_MAIN_WITH_SETUP(quran_views, Setup)

#include "tst_qml.moc"
