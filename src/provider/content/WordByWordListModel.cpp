/*
 * Offers the gloss databases as one flat list, downloaded before available, both taken from
 * m_downloads and narrowed by name. wordByWordChanged and a new filter lead to rebuild(), which
 * resets the model only if the rows differ; download progress touches single rows. The current
 * choice and the running tasks are not stored here: data() asks m_downloads for them on each read.
 * activate() and remove() only pass requests on, and the list changes when the signals answer.
 */
#include "provider/content/WordByWordListModel.h"

#include "platform/download/DownloadTask.h"
#include "provider/content/ContentDownloads.h"

WordByWordListModel::WordByWordListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

WordByWordListModel::~WordByWordListModel() = default;

ContentDownloads *WordByWordListModel::downloads() const
{
    return m_downloads;
}

void WordByWordListModel::setDownloads(ContentDownloads *downloads)
{
    if (m_downloads == downloads)
        return;
    // The null signal and slot act as wildcards: every connection from the old object to this
    // model goes, including the lambda below, which has this as its context. Otherwise the old
    // object would keep triggering updates here.
    if (m_downloads)
        disconnect(m_downloads, nullptr, this, nullptr);
    m_downloads = downloads;
    if (m_downloads) {
        connect(m_downloads, &ContentDownloads::wordByWordChanged, this, &WordByWordListModel::rebuild);
        // Progress concerns a single address, so only available rows with that address are
        // announced, and only the two roles that depend on a task.
        connect(m_downloads, &ContentDownloads::downloadStateChanged, this, [this](const QUrl &url) {
            for (int i = 0; i < m_rows.size(); ++i) {
                if (!m_rows.at(i).downloaded && m_downloads->wbwUrl(m_rows.at(i).entry) == url)
                    Q_EMIT dataChanged(index(i), index(i), {DownloadingRole, ProgressRole});
            }
        });
    }
    Q_EMIT downloadsChanged();
    rebuild();
}

void WordByWordListModel::setFilter(const QString &filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    Q_EMIT filterChanged();
    rebuild();
}

void WordByWordListModel::rebuild()
{
    QList<Row> rows;
    if (m_downloads) {
        // The trimmed text is what counts: a filter of blanks keeps every language.
        const QString needle = m_filter.trimmed();
        const auto keep
            = [&](const WBWDB &entry) { return needle.isEmpty() || entry.name.contains(needle, Qt::CaseInsensitive); };
        for (const WBWDB &entry : m_downloads->downloadedWBW()) {
            if (keep(entry))
                rows.append({entry, true});
        }
        for (const WBWDB &entry : m_downloads->availableWBW()) {
            if (keep(entry))
                rows.append({entry, false});
        }
    }
    // Sizes are compared first, so m_rows.at(i) stays in range, and the loop ends at the first
    // difference. Position counts too: the same languages in another order lead to a reset.
    bool same = rows.size() == m_rows.size();
    for (int i = 0; same && i < rows.size(); ++i)
        same = rows.at(i).entry == m_rows.at(i).entry && rows.at(i).downloaded == m_rows.at(i).downloaded;
    if (same) {
        // Another language chosen: the rows stay, their marks change.
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    beginResetModel();
    m_rows = rows;
    endResetModel();
    // Sent after every reset, even when the number of rows is unchanged, for example when one
    // search result replaces another.
    Q_EMIT countChanged();
}

int WordByWordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant WordByWordListModel::data(const QModelIndex &index, int role) const
{
    // Rows can outlive m_downloads, whose QPointer clears itself when the object is destroyed,
    // hence the second check before any role is read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !m_downloads)
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case FileNameRole:
        return row.entry.fileName();
    case Qt::DisplayRole:
    case NameRole:
        return row.entry.name;
    case LanguageRole:
        return row.entry.language;
    case SectionRole:
        return row.downloaded ? QStringLiteral("downloaded") : QStringLiteral("available");
    case CurrentRole:
        // Compared by file name at each read. This is why rebuild() announces all rows even when
        // none has moved: the mark may have passed from one to another.
        return row.downloaded && m_downloads->currentWBWDB() == row.entry.fileName();
    case CanDeleteRole:
        return row.downloaded && row.entry.fileName() != QLatin1String(ContentDownloads::kDefaultWBW);
    case DownloadingRole:
        return !row.downloaded && m_downloads->taskFor(m_downloads->wbwUrl(row.entry)) != nullptr;
    case FirstInSectionRole:
        // A row opens a section when its predecessor lies in the other one: with two downloaded
        // rows, these are rows 0 and 2.
        return index.row() == 0 || m_rows.at(index.row() - 1).downloaded != row.downloaded;
    case ProgressRole: {
        const DownloadTask *task = row.downloaded ? nullptr : m_downloads->taskFor(m_downloads->wbwUrl(row.entry));
        // -1 means that there is no progress to draw, either because no task exists or because it
        // is not in the Downloading state.
        return task && task->status() == DownloadTask::Status::Downloading ? task->progress() : -1.0;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> WordByWordListModel::roleNames() const
{
    return {{FileNameRole, "fileName"},       {NameRole, "name"},         {LanguageRole, "language"},
            {SectionRole, "section"},         {CurrentRole, "current"},   {CanDeleteRole, "canDelete"},
            {DownloadingRole, "downloading"}, {ProgressRole, "progress"}, {FirstInSectionRole, "firstInSection"}};
}

void WordByWordListModel::activate(int row)
{
    // Both branches below go through m_downloads, so it is checked once here together with the
    // range.
    if (row < 0 || row >= m_rows.size() || !m_downloads)
        return;
    // A downloaded database is chosen by its file name, while a download is requested by language.
    // An available row that already has a task is left alone.
    const Row &entry = m_rows.at(row);
    if (entry.downloaded)
        m_downloads->changeWBWDatabase(entry.entry.fileName());
    else if (!m_downloads->taskFor(m_downloads->wbwUrl(entry.entry)))
        m_downloads->downloadAndListen(entry.entry.language);
}

void WordByWordListModel::remove(int row)
{
    if (row >= 0 && row < m_rows.size() && m_rows.at(row).downloaded && m_downloads)
        m_downloads->deleteWBW(m_rows.at(row).entry.language);
}
