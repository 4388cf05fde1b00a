/*
 * Downloads, lists and deletes two kinds of database: translations, and word-by-word glosses. A
 * download request looks up its entry, refuses an unknown or unsafe one, hands address and target
 * path to the download manager and lets track() relay the task's signals as
 * downloadStateChanged(url). When the task ends, a continuation unpacks the file if needed,
 * refreshes the list and sends a notice on failure. Deleting goes the other way round: the work is
 * deselected or replaced by English first, then removeFiles() deletes the files, then the list is
 * refreshed.
 */
#include "provider/content/ContentDownloads.h"

#include "model/SafePathSegment.h"
#include "platform/download/DownloadManager.h"
#include "platform/download/DownloadTask.h"
#include "platform/download/ZipExtractor.h"
#include "platform/l10n/InterfaceText.h"
#include "platform/system/LogCategories.h"
#include "provider/content/DataProvider.h"
#include "provider/content/TranslationCatalogue.h"
#include "provider/settings/UserDataProvider.h"
#include "repository/db/DbWorker.h"
#include "util/analytics/AnalyticsManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {
// A translation database is a few megabytes; an archive that unpacks to more is not one.
constexpr qint64 kUnpackLimit = 256LL * 1024 * 1024;

// Swaps the three-character ending ".db" for ".zip", so "a/b.db" gives "a/b.zip". The path must
// end in ".db": the last three characters are cut without a look at them.
QString zipPathOf(const QString &databasePath)
{
    QString path = databasePath;
    path.chop(3);
    return path + QStringLiteral(".zip");
}
} // namespace

ContentDownloads::ContentDownloads(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
    if (m_services.catalogue)
        connect(m_services.catalogue, &TranslationCatalogue::catalogueChanged, this,
                &ContentDownloads::translationsChanged);
    // A change of selection is passed on as two signals, so listeners of the translation list hear
    // of it as well.
    if (m_services.catalogue)
        connect(m_services.catalogue, &TranslationCatalogue::selectionChanged, this, [this] {
            Q_EMIT selectionChanged();
            Q_EMIT translationsChanged();
        });
    if (m_services.userData)
        connect(m_services.userData, &UserDataProvider::currentWBWDBChanged, this,
                &ContentDownloads::wordByWordChanged);
    // Must come before the check below, which looks for the chosen file in m_downloadedWBW.
    loadWBWList();
    // A chosen gloss language whose file went missing reads English again, so the glosses
    // show and the settings row still names a language the reader can change.
    const QString current = currentWBWDB();
    const bool there = std::any_of(m_downloadedWBW.cbegin(), m_downloadedWBW.cend(),
                                   [&](const WBWDB &entry) { return entry.fileName() == current; });
    // English itself is exempt: it is the fallback, so there is nothing to switch to when its
    // entry is not listed.
    if (!there && current != QLatin1String(kDefaultWBW)) {
        qCWarning(lcContent).noquote() << "The chosen glosses" << current << "are missing; reading English";
        changeWBWDatabase(QString::fromLatin1(kDefaultWBW));
    }
}

ContentDownloads::~ContentDownloads() = default;

TranslationCatalogue *ContentDownloads::catalogue() const
{
    return m_services.catalogue;
}

QString ContentDownloads::databasePath(const QString &fileName) const
{
    return QDir(m_services.stores.databasesDir).filePath(fileName);
}

bool ContentDownloads::isShipped(const QString &fileName) const
{
    return QFileInfo(m_services.stores.assetPath(fileName)).isFile();
}

// Gives null for an address never tracked, for a task already deleted and for one that has ended,
// so a non-null result means a download is under way.
DownloadTask *ContentDownloads::taskFor(const QUrl &url) const
{
    const QPointer<DownloadTask> task = m_tasks.value(url);
    return task && !task->isFinished() ? task.data() : nullptr;
}

// Records the task under its address, in place of an earlier one, and relays its signals. The
// handlers capture the address and not the task: listeners ask taskFor() again, which also works
// after the task is destroyed, when the stored QPointer reads null.
void ContentDownloads::track(DownloadTask *task)
{
    const QUrl url = task->url();
    m_tasks.insert(url, task);
    connect(task, &DownloadTask::progressChanged, this, [this, url] { Q_EMIT downloadStateChanged(url); });
    connect(task, &DownloadTask::statusChanged, this, [this, url] { Q_EMIT downloadStateChanged(url); });
    connect(task, &QObject::destroyed, this, [this, url] { Q_EMIT downloadStateChanged(url); });
    Q_EMIT downloadStateChanged(url);
}

// Deletes the files and reports through done whether none of them is left behind. With a worker,
// done runs later on this object's thread; without one it runs before this method returns, so
// callers must not rely on either timing.
void ContentDownloads::removeFiles(const QStringList &paths, const std::function<void(bool)> &done)
{
    const auto remove = [paths] {
        bool gone = true;
        for (const QString &path : paths) {
            // A missing file counts as gone, since a database often has no side files. A failure
            // does not stop the loop; the remaining paths are still tried.
            if (QFileInfo::exists(path) && !QFile::remove(path))
                gone = false;
        }
        return gone;
    };
    if (!m_services.worker) {
        done(remove());
        return;
    }
    // After every read already handed to the worker, so no store still has the file open
    // (Windows cannot delete an open file).
    m_services.worker->run(remove).then(this, done);
}

// --- translations

QString ContentDownloads::selectedTranslationNames() const
{
    if (!m_services.catalogue)
        return {};
    QStringList names;
    for (const Translations &entry : m_services.catalogue->selectedEntries())
        names.append(entry.name);
    return names.join(QStringLiteral(", "));
}

void ContentDownloads::loadTranslations()
{
    if (m_services.catalogue)
        m_services.catalogue->loadTranslations();
}

void ContentDownloads::check(const QString &fileName, bool selected)
{
    if (m_services.catalogue)
        m_services.catalogue->checkTranslation(fileName, selected);
}

QUrl ContentDownloads::translationUrl(const Translations &entry) const
{
    return QUrl(entry.fileUrl(m_services.fileHostUrl));
}

// Returns true once the task has been handed to the manager, not when the file is there; the
// outcome arrives later in translationArrived(). Each refusal before that sends a notice, except
// when the catalogue or the download manager is absent.
bool ContentDownloads::downloadTranslation(const QString &fileName)
{
    if (!m_services.catalogue || !m_services.downloads)
        return false;
    const QList<Translations> &list = m_services.catalogue->translationList();
    const auto found
        = std::find_if(list.cbegin(), list.cend(), [&](const Translations &t) { return t.fileName == fileName; });
    if (found == list.cend() || !found->hasSafeFile()) {
        qCWarning(lcContent).noquote() << "Refused to download the translation" << fileName;
        Q_EMIT notice(InterfaceText::get("download_refused"));
        return false;
    }
    if (m_services.fileHostUrl.isEmpty()) {
        Q_EMIT notice(InterfaceText::get("download_no_host"));
        return false;
    }
    // Copied because the continuation runs long after this call, when the catalogue's list may
    // have changed and the iterator into it would no longer hold.
    const Translations entry = *found;
    if (m_services.analytics) {
        QVariantMap parameters;
        const QJsonObject json = entry.toJsonObject();
        // Each field of the entry becomes one text parameter of the event.
        for (auto it = json.begin(); it != json.end(); ++it)
            parameters.insert(it.key(), it.value().toVariant().toString());
        m_services.analytics->forEvent(QStringLiteral("Translation Changed"), QStringLiteral("Translation Viewed"),
                                       parameters);
    }
    const QString dbPath = entry.getFilePath(m_services.stores.databasesDir);
    QDir().mkpath(m_services.stores.databasesDir);
    // An archive is stored beside its database under the .zip name, so the database path is only
    // written by the unpacking; a plain database goes straight to its final path.
    DownloadTask *task = m_services.downloads->add(translationUrl(entry), entry.isZip ? zipPathOf(dbPath) : dbPath);
    track(task);
    task->whenFinished().then(this,
                              [this, entry](DownloadTask::Status status) { translationArrived(entry, int(status)); });
    return true;
}

// Runs once the task has ended, in whatever way. Each path ends in finish(), with an empty text
// for success or the reason for the notice.
void ContentDownloads::translationArrived(const Translations &entry, int status)
{
    const QString dbPath = entry.getFilePath(m_services.stores.databasesDir);
    const QString zip = zipPathOf(dbPath);
    // Captures the entry by value, because after an archive it runs only when the background work
    // is done and this call has returned. The catalogue is refreshed before the notice goes out.
    const auto finish = [this, entry](const QString &error) {
        if (m_services.catalogue)
            m_services.catalogue->filterData();
        if (!error.isEmpty())
            Q_EMIT notice(InterfaceText::get("download_failed",
                                             {{QLatin1String("name"), entry.name}, {QLatin1String("reason"), error}}));
    };
    if (DownloadTask::Status(status) != DownloadTask::Status::Completed) {
        // Nothing of it counts as downloaded: the task's partial file is its own business,
        // and an archive that did not arrive whole is not unpacked.
        QFile::remove(zip);
        finish(DownloadTask::Status(status) == DownloadTask::Status::Cancelled
                   ? InterfaceText::get("download_cancelled")
                   : InterfaceText::get("download_error"));
        return;
    }
    if (!entry.isZip) {
        finish({});
        return;
    }
    qCInfo(lcContent) << "Extracting";
    // Off the UI thread: an archive takes a moment to unpack.
    QtConcurrent::run([zip, dbPath] {
        // No value means the entry was unpacked. The captured paths are copies, so the background
        // thread touches no member of this object.
        std::optional<QString> error = ZipExtractor::extractSingleEntry(zip, dbPath, kUnpackLimit);
        // The archive is removed either way. After an error the database goes too, as a partly
        // written file would otherwise be found on disk under the name of a finished one.
        QFile::remove(zip);
        if (error)
            QFile::remove(dbPath);
        // Success becomes an empty text, which is what finish() reads as no error.
        return error.value_or(QString());
    }).then(this, finish);
}

void ContentDownloads::deleteTranslations(const QString &fileName)
{
    // The shipped work would only be copied again from the app's own files.
    if (!m_services.catalogue || !SafePathSegment::isSafe(fileName) || m_services.catalogue->isShipped(fileName))
        return;
    // The name comes without its ending, and it has passed the path check above before it becomes
    // part of a path to delete.
    const QString path = databasePath(fileName + QStringLiteral(".db"));
    qCInfo(lcContent).noquote() << "Deleting" << path;
    // Out of the selection first: the content state drops the work's store at once.
    m_services.catalogue->checkTranslation(fileName, false);
    // SQLite keeps its journal, write-ahead log and shared memory under these suffixes. Left
    // behind, they could be taken as belonging to a database downloaded later under the same name.
    removeFiles({path, path + QStringLiteral("-journal"), path + QStringLiteral("-wal"), path + QStringLiteral("-shm")},
                [this, fileName](bool gone) {
                    if (m_services.catalogue)
                        m_services.catalogue->filterData();
                    if (!gone)
                        Q_EMIT notice(InterfaceText::get("delete_failed", {{QLatin1String("name"), fileName}}));
                });
}

// --- word-by-word glosses

QString ContentDownloads::currentWBWDB() const
{
    return m_services.userData ? m_services.userData->currentWBWDB() : QString::fromLatin1(kDefaultWBW);
}

// Tries three sources in turn: the downloaded entry that matches the choice, the catalogue's own
// name for English, then a fixed word. A choice that is not downloaded is therefore shown as
// English.
QString ContentDownloads::currentWBWName() const
{
    const QString current = currentWBWDB();
    for (const WBWDB &entry : m_downloadedWBW) {
        if (entry.fileName() == current)
            return entry.name;
    }
    for (const WBWDB &entry : m_wbwCatalogue) {
        if (entry.fileName() == QLatin1String(kDefaultWBW))
            return entry.name;
    }
    return QStringLiteral("English");
}

QUrl ContentDownloads::wbwUrl(const WBWDB &entry) const
{
    return QUrl(entry.url(m_services.fileHostUrl));
}

// Reads the shipped catalogue and splits it by what is on disk. Each accepted entry lands in
// exactly one of the two lists, in catalogue order. Every download and delete of glosses ends
// here, so the lists are rebuilt rather than edited.
void ContentDownloads::loadWBWList()
{
    QFile file(m_services.stores.assetPath(QLatin1String(kWBWCatalogueName)));
    QList<WBWDB> catalogue;
    if (file.open(QIODevice::ReadOnly)) {
        // Malformed JSON or a missing "lists" field turns into an empty array, which leaves both
        // lists empty just as an unreadable file does.
        const QJsonArray lists
            = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("lists")).toArray();
        for (const QJsonValue &value : lists) {
            const WBWDB entry = WBWDB::fromJson(value.toObject());
            if (entry.hasSafeLanguage())
                catalogue.append(entry);
            else
                qCWarning(lcContent).noquote() << "Left out the glosses of" << entry.toString();
        }
    } else {
        qCWarning(lcContent).noquote() << "The list of gloss languages cannot be read:" << file.errorString();
    }
    qCInfo(lcContent) << "existedWordsDB";
    QSet<QString> existing;
    const QFileInfoList files = QDir(m_services.stores.databasesDir).entryInfoList(QDir::Files);
    for (const QFileInfo &info : files) {
        // Only a coarse filter. The exact file name decides below, so a file that no catalogue
        // entry names appears in neither list.
        if (info.fileName().contains(QLatin1String("words_")))
            existing.insert(info.fileName());
    }
    m_wbwCatalogue = catalogue;
    m_downloadedWBW.clear();
    m_availableWBW.clear();
    for (const WBWDB &entry : std::as_const(m_wbwCatalogue)) {
        // The shipped English glosses count from the start: their store copies them.
        if (existing.contains(entry.fileName()) || isShipped(entry.fileName()))
            m_downloadedWBW.append(entry);
        else
            m_availableWBW.append(entry);
    }
    Q_EMIT wordByWordChanged();
}

// Downloads the gloss database of a language, straight to its final path and without unpacking. It
// does not make the language the current one; changeWBWDatabase() does that.
bool ContentDownloads::downloadAndListen(const QString &language)
{
    const auto found = std::find_if(m_wbwCatalogue.cbegin(), m_wbwCatalogue.cend(),
                                    [&](const WBWDB &entry) { return entry.language == language; });
    if (found == m_wbwCatalogue.cend() || !found->hasSafeLanguage() || !m_services.downloads) {
        Q_EMIT notice(InterfaceText::get("download_refused"));
        return false;
    }
    if (m_services.fileHostUrl.isEmpty()) {
        Q_EMIT notice(InterfaceText::get("download_no_host"));
        return false;
    }
    // The copy is needed: the continuation calls loadWBWList(), which replaces m_wbwCatalogue, and
    // only then uses the name for its notice.
    const WBWDB entry = *found;
    QDir().mkpath(m_services.stores.databasesDir);
    DownloadTask *task = m_services.downloads->add(wbwUrl(entry), databasePath(entry.fileName()));
    track(task);
    task->whenFinished().then(this, [this, entry](DownloadTask::Status status) {
        // Runs for a failed or cancelled download as well, so the lists follow the files actually
        // present.
        loadWBWList();
        if (status != DownloadTask::Status::Completed)
            Q_EMIT notice(InterfaceText::get(
                "download_failed",
                {{QLatin1String("name"), entry.name},
                 {QLatin1String("reason"),
                  InterfaceText::get(status == DownloadTask::Status::Cancelled ? "download_cancelled"
                                                                               : "download_error")}}));
    });
    return true;
}

// Stores the choice in the user data and then switches the data provider to the file. It does not
// check that the file exists; an empty name is ignored.
void ContentDownloads::changeWBWDatabase(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    if (m_services.userData)
        m_services.userData->setCurrentWBWDB(fileName);
    if (m_services.data)
        m_services.data->changeWBWDatabase(fileName);
    // Sent here too, so listeners are told even when there is no user data to signal the change.
    Q_EMIT wordByWordChanged();
}

void ContentDownloads::deleteWBW(const QString &language)
{
    // Only the language is known here, and the file name is derived from it, so it must pass
    // hasSafeLanguage() before a path is built. The English default is refused because the other
    // languages fall back to it.
    const WBWDB entry {{}, language, {}};
    if (!entry.hasSafeLanguage() || entry.fileName() == QLatin1String(kDefaultWBW))
        return;
    qCInfo(lcContent) << "delete";
    // Switches away before the deletion is queued, so the removal comes after the change to
    // English and not while the file is still the chosen one.
    if (currentWBWDB() == entry.fileName())
        changeWBWDatabase(QString::fromLatin1(kDefaultWBW));
    const QString path = databasePath(entry.fileName());
    removeFiles({path, path + QStringLiteral("-journal"), path + QStringLiteral("-wal"), path + QStringLiteral("-shm")},
                [this, entry](bool gone) {
                    // Once its file is gone, a language that is not shipped moves from the
                    // downloaded list to the available one.
                    loadWBWList();
                    if (!gone)
                        Q_EMIT notice(InterfaceText::get("delete_failed", {{QLatin1String("name"), entry.name}}));
                });
}
