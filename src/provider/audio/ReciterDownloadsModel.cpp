/*
 * Presents the sura files of one reciter as a fixed-length list model and keeps the rows in step
 * with the disk and with running downloads. A new audio provider or reciter id leads to
 * makeProvider(), which drops the old state, finds the reciter in the catalogue and builds an
 * AudioDownloadProvider for it. From then on the provider's changed signal updates the downloaded
 * flags from the file sizes, while the watched tasks' signals repaint the downloading state and
 * progress. A task that ends schedules another loadInfo(). m_tasks and m_downloaded are both
 * indexed by sura number minus one.
 */
#include "provider/audio/ReciterDownloadsModel.h"

#include "audio/catalogue/ReciterCatalogue.h"
#include "audio/download/AudioDownloadProvider.h"
#include "model/SuraList.h"
#include "platform/download/DownloadManager.h"
#include "platform/download/DownloadTask.h"
#include "platform/system/LogCategories.h"
#include "util/quran/QuranInfo.h"
#include "util/text/Util.h"

#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {
constexpr int kSuraCount = SuraList::kSuraCount;
} // namespace

// Both lists get their full length here and keep it, so the rest of the class can index them by
// row without a size check.
ReciterDownloadsModel::ReciterDownloadsModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_tasks(kSuraCount)
    , m_downloaded(kSuraCount, false)
{ }

// Defined here because the unique_ptr needs the complete AudioDownloadProvider to delete it, and
// the header only forward-declares that type.
ReciterDownloadsModel::~ReciterDownloadsModel() = default;

int ReciterDownloadsModel::rowCount(const QModelIndex &parent) const
{
    // The rows exist even without a reciter; they then read as not downloaded. A valid parent has
    // no children, as the list is flat.
    return parent.isValid() ? 0 : kSuraCount;
}

// Takes a sura number from 1, not a row. The QPointer reads null once the manager has deleted the
// task, so a deleted task counts as not downloading.
bool ReciterDownloadsModel::isDownloading(int sura) const
{
    const DownloadTask *task = m_tasks.at(sura - 1);
    return task && !task->isFinished();
}

QVariant ReciterDownloadsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Sura &sura = SuraList::list[static_cast<size_t>(index.row())];
    switch (role) {
    case SuraNumberRole:
        return sura.number;
    case NumberTextRole:
        return QuranInfo::getLocalisedString(m_localization, sura.number);
    case Qt::DisplayRole:
    case NameRole:
        return QuranInfo::getSurahName(m_localization, sura.number);
    case TransliterationRole:
        return QuranInfo::getSurahTransliteration(m_localization, sura.number);
    case TitleRole:
        return sura.title();
    case MeccanRole:
        return sura.type == SuraType::meccan;
    case DownloadedRole:
        return m_downloaded.at(index.row());
    case DownloadingRole:
        return isDownloading(sura.number);
    case ProgressRole: {
        const DownloadTask *task = m_tasks.at(index.row());
        // Without a watched task progress is 0.0, also for a sura whose file is already on disk;
        // DownloadedRole tells those two apart.
        return task ? task->progress() : 0.0;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> ReciterDownloadsModel::roleNames() const
{
    return {
        {SuraNumberRole, "suraNumber"},
        {NumberTextRole, "numberText"},
        {NameRole, "name"},
        {TransliterationRole, "transliteration"},
        {TitleRole, "title"},
        {MeccanRole, "meccan"},
        {DownloadedRole, "downloaded"},
        {DownloadingRole, "downloading"},
        {ProgressRole, "progress"},
    };
}

void ReciterDownloadsModel::setAudioProvider(AudioProvider *audio)
{
    if (m_audio == audio)
        return;
    // Dropped before m_audio changes, or the old catalogue could still trigger makeProvider() on
    // this model.
    if (m_audio && m_audio->catalogue())
        disconnect(m_audio->catalogue(), nullptr, this, nullptr);
    m_audio = audio;
    // A page opened before the catalogue has loaded gets its reciter once it has.
    if (m_audio && m_audio->catalogue())
        connect(m_audio->catalogue(), &ReciterCatalogue::changed, this, [this] {
            // Only a model still without a provider reacts, so a later catalogue change does not
            // throw away the running one with its flags and watched tasks.
            if (!m_provider)
                makeProvider();
        });
    Q_EMIT inputsChanged();
    makeProvider();
}

void ReciterDownloadsModel::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    if (m_localization)
        disconnect(m_localization, nullptr, this, nullptr);
    m_localization = localization;
    const auto repaint = [this] {
        // Only the roles whose text depends on the language are repainted; the download roles stay
        // as they are. The row count is constant, so both indexes are valid.
        Q_EMIT dataChanged(index(0), index(kSuraCount - 1),
                           {NumberTextRole, NameRole, TransliterationRole, Qt::DisplayRole});
        Q_EMIT summaryChanged();
    };
    if (m_localization)
        connect(m_localization, &Localization::languageChanged, this, repaint);
    Q_EMIT inputsChanged();
    repaint();
}

void ReciterDownloadsModel::setQariId(int id)
{
    if (m_qariId == id)
        return;
    m_qariId = id;
    Q_EMIT inputsChanged();
    makeProvider();
}

// Rebuilds everything that depends on the reciter. It clears first and looks up second, so each
// early return leaves a consistent empty page: no provider, no flags, not ready. An id of 0 or
// less means no reciter is set.
void ReciterDownloadsModel::makeProvider()
{
    for (QPointer<DownloadTask> &task : m_tasks) {
        // The task belongs to the manager and may run on after the page has moved to another
        // reciter. Still connected, it would repaint rows that now stand for the new reciter's
        // files.
        if (task)
            disconnect(task, nullptr, this, nullptr);
        task = nullptr;
    }
    m_provider.reset();
    m_downloaded.fill(false);
    setReady(false);
    if (!m_audio || !m_audio->catalogue() || m_qariId <= 0) {
        Q_EMIT summaryChanged();
        return;
    }
    const QList<QariItem> &list = m_audio->catalogue()->qariList();
    const auto qari = std::find_if(list.cbegin(), list.cend(), [this](const QariItem &q) { return q.id == m_qariId; });
    if (qari == list.cend()) {
        Q_EMIT summaryChanged();
        return;
    }
    m_provider = std::make_unique<AudioDownloadProvider>(*qari, m_audio->audioDirectory(), m_audio->fileHostUrl(),
                                                         m_audio->downloadManager());
    // Connected before loadInfo() starts, so the first report of the files reaches the rows.
    connect(m_provider.get(), &AudioDownloadProvider::changed, this, &ReciterDownloadsModel::onProviderChanged);
    // Picks up downloads that were already under way before this provider was made.
    watchTasks();
    AudioDownloadProvider *made = m_provider.get();
    m_provider->loadInfo().then(this, [this, made] {
        // The reciter may have changed while the files were being read. The captured pointer is
        // only compared, never dereferenced, so an answer for a dropped provider does not mark the
        // new page ready.
        if (m_provider.get() == made)
            setReady(true);
    });
    Q_EMIT summaryChanged();
}

void ReciterDownloadsModel::onProviderChanged()
{
    const QList<qint64> &sizes = m_provider->fileSizes();
    for (int i = 0; i < kSuraCount; ++i) {
        // Entry i holds the size for sura i + 1. A size of 0 or a list that is too short counts as
        // not downloaded: with sizes {500, 0}, sura 1 is downloaded and suras 2 and up are not.
        const bool downloaded = i < sizes.size() && sizes.at(i) > 0;
        if (downloaded == m_downloaded.at(i))
            continue;
        m_downloaded[i] = downloaded;
        repaintRow(i + 1, {DownloadedRole});
    }
    watchTasks();
    Q_EMIT summaryChanged();
}

void ReciterDownloadsModel::watchTasks()
{
    for (int sura = 1; sura <= kSuraCount; ++sura)
        watchTask(sura);
}

// Points the row at the task the manager holds now for the sura's address, or at none. It can be
// called again at any time, and needs m_provider because the address comes from there.
void ReciterDownloadsModel::watchTask(int sura)
{
    DownloadManager *downloads = m_audio ? m_audio->downloadManager() : nullptr;
    if (!m_provider || !downloads)
        return;
    DownloadTask *task = downloads->task(QUrl(m_provider->suraDownloadURLAndPath(sura).at(0)));
    QPointer<DownloadTask> &watched = m_tasks[sura - 1];
    // Callers run this for all suras on every provider change; without this check each pass would
    // connect the same task once more.
    if (watched == task)
        return;
    if (watched)
        disconnect(watched, nullptr, this, nullptr);
    watched = task;
    if (task) {
        connect(task, &DownloadTask::progressChanged, this, [this, sura] { repaintRow(sura, {ProgressRole}); });
        // The raw task pointer is usable in this handler because the connection ends when the task
        // is destroyed.
        connect(task, &DownloadTask::statusChanged, this, [this, sura, task] {
            repaintRow(sura, {DownloadingRole, ProgressRole});
            if (task->isFinished())
                scheduleLoadInfo();
        });
        // The manager replaces an ended task with the next download of its address and
        // deletes it later: the row then shows the replacement, or no download.
        connect(task, &QObject::destroyed, this, [this, sura] {
            // By now the QPointer already reads null. If the manager has no replacement either,
            // watchTask() finds nothing changed and returns without repainting, so the row must be
            // repainted here.
            repaintRow(sura, {DownloadingRole, ProgressRole});
            watchTask(sura);
        });
    }
    repaintRow(sura, {DownloadingRole, ProgressRole});
}

void ReciterDownloadsModel::repaintRow(int sura, const QList<int> &roles)
{
    const QModelIndex row = index(sura - 1);
    Q_EMIT dataChanged(row, row, roles);
}

void ReciterDownloadsModel::scheduleLoadInfo()
{
    // Tasks of a download-all end in bursts: one read of the folder answers them all.
    if (m_loadPending)
        return;
    m_loadPending = true;
    // Runs on the next pass of the event loop, after the signals now being delivered. The flag is
    // cleared before the read, so a task that ends later can schedule another one. The provider
    // may have been dropped in between, hence the check.
    QTimer::singleShot(0, this, [this] {
        m_loadPending = false;
        if (m_provider)
            m_provider->loadInfo();
    });
}

void ReciterDownloadsModel::setReady(bool ready)
{
    if (m_ready == ready)
        return;
    m_ready = ready;
    Q_EMIT readyChanged();
}

QString ReciterDownloadsModel::text(const char *key, const char *fallback) const
{
    return Util::trWithDefault(m_localization, QLatin1String(key), QString::fromUtf8(fallback));
}

QString ReciterDownloadsModel::reciterName() const
{
    if (!m_provider)
        return {};
    const QariItem &qari = m_provider->qari();
    return Util::trWithDefaultQariName(m_localization, qari.gaplessDB, qari.name);
}

int ReciterDownloadsModel::downloadedCount() const
{
    return m_provider ? m_provider->downloadedCount() : 0;
}

QString ReciterDownloadsModel::downloadedText() const
{
    // Without a localisation the plain decimal digits are used.
    const auto number = [this](int n) { return m_localization ? m_localization->formatNumber(n) : QString::number(n); };
    return Localization::fill(
        text("downloaded_out_of", "{count} out of {total}"),
        {{QLatin1String("count"), number(downloadedCount())}, {QLatin1String("total"), number(kSuraCount)}});
}

QString ReciterDownloadsModel::spaceUsed() const
{
    const QString used = m_provider ? m_provider->spaceUsed() : QString();
    return used.isEmpty() ? text("zero_kb", "0 KB") : used;
}

QString ReciterDownloadsModel::removeAllQuestion() const
{
    return Localization::fill(text("remove_all_confirm", "Delete every downloaded sura of {name}?"),
                              {{QLatin1String("name"), reciterName()}});
}

void ReciterDownloadsModel::download(int sura)
{
    // The range check stands before isDownloading(), which indexes m_tasks with sura - 1 and would
    // fail on 0 or on a number past the last sura.
    if (!m_provider || sura < 1 || sura > kSuraCount || isDownloading(sura))
        return;
    m_provider->downloadSura(sura);
    // Attaches to the new task at once, so the row shows the download without waiting for the
    // provider's next change.
    watchTask(sura);
}

void ReciterDownloadsModel::deleteSura(int sura)
{
    if (!m_provider || sura < 1 || sura > kSuraCount)
        return;
    qCDebug(lcAudio).noquote() << "delete";
    // The row is not touched here; its flag changes in onProviderChanged(), when the provider
    // reports new file sizes.
    m_provider->deleteSura(sura);
}

void ReciterDownloadsModel::downloadAll()
{
    if (!m_provider)
        return;
    m_provider->downloadAll();
    watchTasks();
}

bool ReciterDownloadsModel::removeAll()
{
    if (!m_provider)
        return false;
    // A download still running would put its file back into the folder just removed.
    for (const QPointer<DownloadTask> &task : std::as_const(m_tasks)) {
        // A status change caused by the cancel only schedules a read for a later event loop pass,
        // so that read sees the folder after the removal below.
        if (task && !task->isFinished())
            task->cancel();
    }
    const bool removed = m_provider->removeAll();
    if (!removed)
        Q_EMIT notice(text("remove_all_failed", "The files could not be removed."));
    return removed;
}
