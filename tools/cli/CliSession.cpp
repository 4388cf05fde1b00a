/*
 * Opens on demand what a command needs from a profile and closes it in a fixed order.
 * openInterface() is the base of both openContent() and openLibrary(). Preferences are worked on
 * in a temporary copy, through which the requested translations also reach the content. Failures
 * checked here are printed at once and returned as an exit status, so callers only pass it on.
 */
#include "CliSession.h"

#include "CliCommand.h"
#include "platform/l10n/ArbTranslator.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/DeploymentSettings.h"
#include "provider/content/DataProvider.h"
#include "provider/content/TranslationCatalogue.h"
#include "provider/search/SearchEngine.h"
#include "provider/settings/UserDataProvider.h"
#include "repository/db/DatabaseError.h"
#include "repository/db/DbWorker.h"
#include "repository/user/BookmarkRepository.h"
#include "util/quran/QuranData.h"
#include "util/quran/QuranTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {
const QString kPreferencesFile = QStringLiteral("preferences.json");
}

CliSession::CliSession(const CliRequest &request, const CliOutput &output)
    : m_request(request)
    , m_output(output)
    , m_paths(AppPaths::resolve(request.profileDir))
{ }

CliSession::~CliSession()
{
    // The content's jobs finish before the worker goes, and the worker before the stores'
    // owners; the preference store writes only into the scratch copy.
    m_library.reset();
    // DataProvider goes before the catalogue, worker and preferences whose pointers it was given.
    // m_quranData is not reset here, so it outlives the provider too.
    m_data.reset();
    m_catalogue.reset();
    m_worker.reset();
    // The application must let go of the translator before it is destroyed; the translator in turn
    // was built on m_localization, which goes next.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    m_localization.reset();
    m_prefs.reset();
}

int CliSession::openInterface()
{
    // m_prefs doubles as the mark that this has run. It is set only after the scratch copy
    // succeeded, so a second call returns at once.
    if (m_prefs)
        return CliCommand::kOk;
    if (!m_scratch.isValid()) {
        m_output.error(QStringLiteral("quran-cli: no temporary folder for the preferences: ")
                       + m_scratch.errorString());
        return CliCommand::kFailed;
    }
    const QString profilePrefs = QDir(m_paths.appSupportDir()).filePath(kPreferencesFile);
    const QString scratchPrefs = m_scratch.filePath(kPreferencesFile);
    if (QFileInfo::exists(profilePrefs) && !QFile::copy(profilePrefs, scratchPrefs)) {
        m_output.error(QStringLiteral("quran-cli: cannot read ") + QDir::toNativeSeparators(profilePrefs));
        return CliCommand::kFailed;
    }
    m_prefs = std::make_unique<PreferenceStore>(scratchPrefs);
    m_localization = std::make_unique<Localization>(m_paths.assetPath(QStringLiteral("l10n")), m_prefs.get());
    m_localization->start(QLocale::system().name());
    m_translator = std::make_unique<ArbTranslator>(m_localization.get());
    QCoreApplication::installTranslator(m_translator.get());
    return CliCommand::kOk;
}

// Filled on first use, with an empty databasesDir as the mark that this is still to do.
const StoreEnvironment &CliSession::stores()
{
    if (m_stores.databasesDir.isEmpty()) {
        m_stores = StoreEnvironment {
            .databasesDir = m_paths.dirDatabases(),
            .filesDir = m_paths.dirFiles(),
            .assetsDir = m_paths.assetsDir(),
            .databaseKey = DeploymentSettings::load(m_paths).databaseKey,
            .fileLog = nullptr,
        };
    }
    return m_stores;
}

// Order matters: the preferences supply the script, the catalogue must exist before translations
// are chosen, and the choice must be stored before DataProvider loads.
int CliSession::openContent()
{
    if (const int status = openInterface(); status != CliCommand::kOk)
        return status;
    const QString tablesFile = m_paths.assetPath(QLatin1String(QuranTables::kFileName));
    if (!QFileInfo::exists(tablesFile)) {
        m_output.error(QStringLiteral("quran-cli: no content in ") + QDir::toNativeSeparators(m_paths.assetsDir())
                       + QStringLiteral(" (set QURAN_ASSETS_DIR or build the assets)"));
        return CliCommand::kFailed;
    }
    m_quranData = std::make_unique<QuranData>(
        std::make_shared<const QuranTables>(QuranTables::fromFile(tablesFile)),
        quranScriptFromStored(m_prefs->getInt(QLatin1String(UserDataProvider::kQuranScript)).value_or(0)));

    m_worker = std::make_unique<DbWorker>();
    // Calling stores() here also fills m_stores, which chooseTranslations() and the DataProvider
    // below use directly.
    m_catalogue = std::make_unique<TranslationCatalogue>(m_prefs.get(), stores());
    if (const int status = chooseTranslations(); status != CliCommand::kOk)
        return status;

    m_data
        = std::make_unique<DataProvider>(m_prefs.get(), m_worker.get(), m_stores, m_quranData.get(), m_catalogue.get());
    // The loop is entered only while the load is still pending, since it ends on nothing but
    // loadFinished. Whether the load succeeded is read from error() afterwards.
    if (!m_data->loaded()) {
        QEventLoop loop;
        QObject::connect(m_data.get(), &DataProvider::loadFinished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!m_data->error().isEmpty()) {
        m_output.error(QStringLiteral("quran-cli: ") + m_data->error());
        return CliCommand::kFailed;
    }
    return CliCommand::kOk;
}

// Checks each requested name against the installed translations and stores the list. Without
// --translation the selection copied from the profile stays. An unknown name ends with kUsage
// before the selection is changed.
int CliSession::chooseTranslations()
{
    if (m_request.translations.isEmpty())
        return CliCommand::kOk;
    m_catalogue->loadTranslations();
    // Installed as the catalogue's selection counts it: downloaded into the profile, or
    // shipped (copied into the profile on first use).
    QStringList installed;
    for (const Translations &entry : m_catalogue->translationList()) {
        if (QFileInfo::exists(entry.getFilePath(m_stores.databasesDir))
            || QFileInfo::exists(m_stores.assetPath(entry.databaseName())))
            installed.append(entry.fileName);
    }
    QStringList chosen;
    for (const QString &name : m_request.translations) {
        if (!installed.contains(name)) {
            m_output.error(QStringLiteral("quran-cli: translation '%1' is not installed; installed: %2")
                               .arg(name, installed.isEmpty() ? QStringLiteral("none") : installed.join(u", ")));
            return CliCommand::kUsage;
        }
        // Repeats are dropped and the first position is kept: b, a, b is stored as b, a.
        if (!chosen.contains(name))
            chosen.append(name);
    }
    // Into the scratch copy: the content reads its selection from there as it loads.
    m_prefs->setStringList(QLatin1String(TranslationCatalogue::kSelectionKey), chosen);
    return CliCommand::kOk;
}

int CliSession::openLibrary()
{
    if (const int status = openInterface(); status != CliCommand::kOk)
        return status;
    // Needs only the interface and the store paths, not the content or its worker. The repository
    // is created once and kept.
    if (!m_library)
        m_library = std::make_unique<BookmarkRepository>(stores());
    return CliCommand::kOk;
}

// Gives an empty list until openContent() has created the catalogue.
QList<Translations> CliSession::selectedEntries() const
{
    return m_catalogue ? m_catalogue->selectedEntries() : QList<Translations> {};
}

// Uses m_data unchecked, as readVerses() does, so openContent() must have returned kOk first.
void CliSession::searchAndWait(const QString &query)
{
    m_data->search()->searchAndWait(query);
}

int CliSession::readVerses(const QList<int> &verseIds, ReadingContent *content)
{
    try {
        *content = await(m_data->readVerses(verseIds));
    } catch (const std::exception &e) {
        m_output.error(QStringLiteral("quran-cli: the verses could not be read: ") + DatabaseError::reasonOf(e));
        return CliCommand::kFailed;
    }
    // Every translation must have come back: with three repositories and two results, the problems
    // are printed and the read fails. content is already filled by then and may hold a partial
    // answer.
    if (content->translations.size() != m_data->translationRepositories().size()) {
        for (const QString &problem : std::as_const(content->problems))
            m_output.error(QStringLiteral("quran-cli: ") + problem);
        return CliCommand::kFailed;
    }
    return CliCommand::kOk;
}
