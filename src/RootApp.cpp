#include "RootApp.h"

#include "ArbTranslator.h"
#include "AssetLocator.h"
#include "FileUtil.h"
#include "LogCategories.h"
#include "Localization.h"
#include "PreferenceStore.h"
#include "QuranData.h"
#include "QuranInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QUrl>

RootApp::RootApp(QObject *parent)
    : QObject(parent)
{
}

RootApp::~RootApp()
{
    // The views go first: they hold references to the state objects.
    m_engine.reset();
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    Localization::setQmlInstance(nullptr);
}

bool RootApp::start(const QString &systemLocaleName)
{
    const QString support = FileUtil::appSupportDir();
    FileUtil::createDirIfNotExists(support);
    m_prefs = std::make_unique<PreferenceStore>(QDir(support).filePath(QStringLiteral("preferences.json")));

    m_localization = std::make_unique<Localization>(AssetLocator::assetPath(QStringLiteral("l10n")), m_prefs.get());
    m_localization->start(systemLocaleName);
    Localization::setQmlInstance(m_localization.get());
    QuranInfo::setLocalization(m_localization.get());
    QuranData::installScript(quranScriptFromStored(m_prefs->getInt(QStringLiteral("QURAN_SCRIPT")).value_or(0)));
    m_translator = std::make_unique<ArbTranslator>(m_localization.get());
    QCoreApplication::installTranslator(m_translator.get());

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    connect(m_localization.get(), &Localization::languageChanged, m_engine.get(), &QQmlEngine::retranslate);
    m_engine->load(QUrl(QStringLiteral("qrc:/Quran/Ui/MainApp.qml")));
    if (m_engine->rootObjects().isEmpty()) {
        qCCritical(lcApp) << "The application frame failed to load";
        return false;
    }
    return true;
}
