/*
 * Keeps a flat list in two runs, downloaded works before available ones, worked out afresh by
 * rebuild() from the catalogue behind m_downloads. Signals from there lead either to rebuild() or
 * to a narrow dataChanged for the roles concerned. data() asks m_downloads for ticks and tasks at
 * the moment of the call, so m_rows stores just the entry and its section. Taps travel the other
 * way: activate() and the methods beside it hand a work to m_downloads and leave m_rows alone, and
 * the rows follow once the signals arrive.
 */
#include "provider/content/TranslationListModel.h"

#include "platform/download/DownloadTask.h"
#include "provider/content/ContentDownloads.h"
#include "provider/content/TranslationCatalogue.h"

#include <cmath>

TranslationListModel::TranslationListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

TranslationListModel::~TranslationListModel() = default;

ContentDownloads *TranslationListModel::downloads() const
{
    return m_downloads;
}

void TranslationListModel::setDownloads(ContentDownloads *downloads)
{
    if (m_downloads == downloads)
        return;
    if (m_downloads)
        disconnect(m_downloads, nullptr, this, nullptr);
    m_downloads = downloads;
    if (m_downloads) {
        connect(m_downloads->catalogue(), &TranslationCatalogue::catalogueChanged, this,
                &TranslationListModel::rebuild);
        // A new selection moves no rows, so only the ticks are announced. The emptiness check
        // matters: with no rows the last index would be index(-1), which is not a valid range end.
        connect(m_downloads, &ContentDownloads::selectionChanged, this, [this] {
            if (!m_rows.isEmpty())
                Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {SelectedRole});
        });
        connect(m_downloads, &ContentDownloads::downloadStateChanged, this, &TranslationListModel::refreshDownload);
    }
    // Handlers of downloadsChanged still meet the old rows; rebuild() replaces them next, and with
    // a null m_downloads it leaves the list empty.
    Q_EMIT downloadsChanged();
    rebuild();
}

void TranslationListModel::setFilter(const QString &filter)
{
    if (m_filter == filter)
        return;
    // Stored as typed and trimmed only in rebuild(). Going from "en" to "en " therefore emits
    // filterChanged, yet gives the same rows and no reset.
    m_filter = filter;
    Q_EMIT filterChanged();
    rebuild();
}

QString TranslationListModel::sizeText(qint64 bytes)
{
    const double mb = double(bytes) / 1048576.0;
    // Two significant digits: 1.5 MB, 15 MB, 0.32 MB.
    QString number = QString::number(mb, 'g', 2);
    // With two digits, 'g' turns to exponent form from 100 up: 150 MB would read "1.5e+02", so the
    // rounded whole number is used instead. 99.6 also lands here and becomes 100. A file of 50
    // bytes gives "4.8e-05" and ends as "(0 MB)".
    if (number.contains(QLatin1Char('e')))
        number = QString::number(std::round(mb));
    return QStringLiteral("(") + number + QStringLiteral(" MB)");
}

// The new rows are collected aside and compared with the shown ones before the model is touched,
// because a reset costs the view its position.
void TranslationListModel::rebuild()
{
    QList<Row> rows;
    int downloaded = 0;
    if (TranslationCatalogue *catalogue = m_downloads ? m_downloads->catalogue() : nullptr) {
        const QString needle = m_filter.trimmed();
        const auto keep = [&](const Translations &entry) {
            return needle.isEmpty() || entry.name.contains(needle, Qt::CaseInsensitive);
        };
        for (const Translations &entry : catalogue->downloadedTranslations()) {
            if (keep(entry)) {
                rows.append({entry, true});
                ++downloaded;
            }
        }
        for (const Translations &entry : catalogue->availableTranslations()) {
            if (keep(entry))
                rows.append({entry, false});
        }
    }
    // Only file name and section decide whether a row is the same. A changed title or size still
    // counts as the same row, which is why the match below stores the new entries and announces
    // all roles. Equal sections row by row also mean that m_downloadedCount is still right.
    const auto sameRows = [&] {
        if (rows.size() != m_rows.size())
            return false;
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).entry.fileName != m_rows.at(i).entry.fileName
                || rows.at(i).downloaded != m_rows.at(i).downloaded)
                return false;
        }
        return true;
    };
    if (sameRows()) {
        // The same works in the same places (the catalogue read again): the list keeps its scroll.
        m_rows = rows;
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    // Both the rows and the downloaded count change inside the reset, and countChanged follows it,
    // so a handler reads two counts that belong together.
    beginResetModel();
    m_rows = rows;
    m_downloadedCount = downloaded;
    endResetModel();
    Q_EMIT countChanged();
}

void TranslationListModel::refreshDownload(const QUrl &url)
{
    // The loop does not stop at the first match: if several available entries share the address,
    // each is refreshed.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (!m_rows.at(i).downloaded && m_downloads->translationUrl(m_rows.at(i).entry) == url)
            Q_EMIT dataChanged(index(i), index(i), {DownloadingRole, ProgressRole});
    }
}

int TranslationListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TranslationListModel::data(const QModelIndex &index, int role) const
{
    // The QPointer turns null by itself when the downloads object is destroyed, while the rows
    // stay. Reads then give an empty value instead of reaching into it.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !m_downloads)
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case FileNameRole:
        return row.entry.fileName;
    case Qt::DisplayRole:
    case NameRole:
        return row.entry.name;
    case LanguageOnlyRole:
        return row.entry.languageOnly();
    case TranslationOnlyRole:
        return row.entry.translationOnly();
    case SizeTextRole:
        return row.downloaded ? sizeText(row.entry.fileSize) : QString();
    case IsTafsirRole:
        return row.entry.isTafsir();
    case SectionRole:
        return row.downloaded ? QStringLiteral("downloaded") : QStringLiteral("available");
    case ShippedRole:
        return m_downloads->catalogue() && m_downloads->catalogue()->isShipped(row.entry.fileName);
    case SelectedRole:
        return row.downloaded && m_downloads->catalogue()->selectedTranslations().contains(row.entry.fileName);
    case DownloadingRole:
        return !row.downloaded && m_downloads->taskFor(m_downloads->translationUrl(row.entry)) != nullptr;
    case FirstInSectionRole:
        // With three downloaded and two available rows, rows 0 and 3 open a section. If the filter
        // leaves no downloaded work, row 0 opens the available one.
        return index.row() == 0 || m_rows.at(index.row() - 1).downloaded != row.downloaded;
    case ProgressRole: {
        const DownloadTask *task
            = row.downloaded ? nullptr : m_downloads->taskFor(m_downloads->translationUrl(row.entry));
        // -1 stands for no progress to show. A task that exists in another state than Downloading
        // still makes DownloadingRole true while this gives -1.
        return task && task->status() == DownloadTask::Status::Downloading ? task->progress() : -1.0;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> TranslationListModel::roleNames() const
{
    return {
        {FileNameRole, "fileName"},
        {NameRole, "name"},
        {LanguageOnlyRole, "languageOnly"},
        {TranslationOnlyRole, "translationOnly"},
        {SizeTextRole, "sizeText"},
        {IsTafsirRole, "isTafsir"},
        {SectionRole, "section"},
        {SelectedRole, "selected"},
        {DownloadingRole, "downloading"},
        {ProgressRole, "progress"},
        {FirstInSectionRole, "firstInSection"},
        {ShippedRole, "shipped"},
    };
}

void TranslationListModel::activate(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // The tick is read through data(), so the toggle inverts what the view would read now.
    if (m_rows.at(row).downloaded)
        setSelected(row, !data(index(row), SelectedRole).toBool());
    else
        download(row);
}

void TranslationListModel::setSelected(int row, bool selected)
{
    if (row >= 0 && row < m_rows.size() && m_rows.at(row).downloaded && m_downloads)
        m_downloads->check(m_rows.at(row).entry.fileName, selected);
}

void TranslationListModel::download(int row)
{
    // A work that already has a task is skipped, so a second tap during a download starts nothing.
    if (row >= 0 && row < m_rows.size() && !m_rows.at(row).downloaded && m_downloads
        && !m_downloads->taskFor(m_downloads->translationUrl(m_rows.at(row).entry)))
        m_downloads->downloadTranslation(m_rows.at(row).entry.fileName);
}

void TranslationListModel::remove(int row)
{
    if (row >= 0 && row < m_rows.size() && m_rows.at(row).downloaded && m_downloads)
        m_downloads->deleteTranslations(m_rows.at(row).entry.fileName);
}
