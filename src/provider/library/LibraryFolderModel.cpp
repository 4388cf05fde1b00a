/*
 * Lists either the pins or all the other folders of the library, as the type chooses, and opens
 * the one activated. Only folder ids are kept here; titles, colours and counts are looked up in
 * the provider's copy on each data() call. The provider's changed signal therefore leads to a
 * plain redraw while the ids stay the same, and to a model reset when they differ. Activating a
 * row goes straight to the verse for a pin, to a page of verses for another folder, or gives back
 * a message when the folder is empty.
 */
#include "provider/library/LibraryFolderModel.h"

#include "model/BookmarkFolder.h"
#include "model/SuraAyah.h"
#include "platform/l10n/InterfaceText.h"
#include "platform/l10n/Localization.h"
#include "provider/content/DataProvider.h"
#include "provider/library/BookmarkProvider.h"
#include "provider/library/LibraryNavigation.h"
#include "provider/shell/Routes.h"
#include "util/quran/QuranInfo.h"

LibraryFolderModel::LibraryFolderModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

LibraryFolderModel::~LibraryFolderModel() = default;

BookmarkProvider *LibraryFolderModel::provider() const
{
    return m_provider;
}

void LibraryFolderModel::setProvider(BookmarkProvider *provider)
{
    if (m_provider == provider)
        return;
    if (m_provider)
        disconnect(m_provider, nullptr, this, nullptr);
    m_provider = provider;
    if (m_provider)
        connect(m_provider, &BookmarkProvider::changed, this, &LibraryFolderModel::rebuild);
    Q_EMIT inputChanged();
    rebuild();
}

DataProvider *LibraryFolderModel::dataProvider() const
{
    return m_data;
}

void LibraryFolderModel::setDataProvider(DataProvider *provider)
{
    if (m_data == provider)
        return;
    m_data = provider;
    // The rows do not use this data, only activate does, so nothing is rebuilt.
    Q_EMIT inputChanged();
}

Localization *LibraryFolderModel::localization() const
{
    return m_localization;
}

void LibraryFolderModel::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    if (m_localization)
        disconnect(m_localization, nullptr, this, nullptr);
    m_localization = localization;
    // Passing this as the context lets the disconnect above remove the lambda too. The ids do not
    // depend on the language, so redrawing the two text roles is enough; the empty check avoids
    // asking for a last row of -1.
    if (m_localization)
        connect(m_localization, &Localization::languageChanged, this, [this] {
            if (!m_ids.isEmpty())
                Q_EMIT dataChanged(index(0), index(int(m_ids.size()) - 1), {TitleRole, SubtitleRole});
        });
    Q_EMIT inputChanged();
}

Routes *LibraryFolderModel::routes() const
{
    return m_routes;
}

void LibraryFolderModel::setRoutes(Routes *routes)
{
    if (m_routes == routes)
        return;
    m_routes = routes;
    Q_EMIT inputChanged();
}

void LibraryFolderModel::setType(const QString &type)
{
    if (m_type == type)
        return;
    m_type = type;
    Q_EMIT inputChanged();
    rebuild();
}

void LibraryFolderModel::rebuild()
{
    QList<QString> ids;
    if (m_provider) {
        // Any type other than the pin one selects every folder that is not a pin, so "Last Read"
        // is listed among the collections.
        const bool pins = m_type == QLatin1String(BookmarkFolder::kPin);
        for (const BookmarkFolder &folder : m_provider->folders()) {
            if (folder.isPin() == pins)
                ids.append(folder.id);
        }
    }
    // Order counts in this comparison: the same two folders going from a, b to b, a reset the
    // model.
    if (ids == m_ids) {
        // The same folders: only what they show may have changed.
        if (!m_ids.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_ids.size()) - 1));
        return;
    }
    beginResetModel();
    m_ids = ids;
    endResetModel();
    // Sent after the reset has ended, so a listener that asks for the count gets the new one.
    Q_EMIT countChanged();
}

// Points into the provider's own list, so the result must be used at once and not kept across a
// change of the folders. Null when the row is out of range or its folder has left the copy.
const BookmarkFolder *LibraryFolderModel::folderAt(int row) const
{
    if (!m_provider || row < 0 || row >= m_ids.size())
        return nullptr;
    // Searched by id because a row is not a position in the provider's list: the first pin is row
    // 0 here even when two collections stand before it there.
    for (const BookmarkFolder &folder : m_provider->folders()) {
        if (folder.id == m_ids.at(row))
            return &folder;
    }
    return nullptr;
}

int LibraryFolderModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

QString LibraryFolderModel::subtitleOf(const BookmarkFolder &folder) const
{
    const int count = int(folder.items.size());
    if (folder.isPin()) {
        if (count == 0)
            return InterfaceText::get("empty_pin");
        // A pin holds one verse; should a file hold more, the line names the oldest, as
        // the list's last entry.
        const SuraAyah verse = SuraAyah::fromId(folder.items.last().id);
        // The date is when the folder was last updated, not a time taken from the verse.
        return QuranInfo::getSurahName(m_localization, verse.sura) + QLatin1Char(' ') + verse.toString()
            + QStringLiteral(" | ") + BookmarkProvider::dateText(folder.updatedAt);
    }
    if (count == 0)
        return InterfaceText::get("no_saved_ayah");
    // For 3 verses the placeholder count is filled with "3"; the "Last Read" folder gets a second
    // text after a space.
    QString text = InterfaceText::get("text_ayat", {{QLatin1String("count"), QString::number(count)}});
    if (folder.isLastRead())
        text += QLatin1Char(' ') + InterfaceText::get("text_auto");
    return text;
}

QVariant LibraryFolderModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, which folderAt answers with null, so it ends in an empty value
    // here.
    const BookmarkFolder *folder = folderAt(index.row());
    if (!folder)
        return {};
    switch (role) {
    case FolderIdRole:
        return folder->id;
    case Qt::DisplayRole:
    case TitleRole:
        return folder->isLastRead() ? InterfaceText::get("bookmark_last_read") : folder->title;
    case TypeRole:
        return folder->type;
    case ColorIndexRole:
        return folder->colorIndex();
    case ColorRole:
        return BookmarkProvider::paletteColor(folder->colorIndex());
    case VerseCountRole:
        return int(folder->items.size());
    case SubtitleRole:
        return subtitleOf(*folder);
    case IsLastReadRole:
        return folder->isLastRead();
    case IconRole:
        return BookmarkProvider::iconOf(folder->type);
    default:
        return {};
    }
}

QHash<int, QByteArray> LibraryFolderModel::roleNames() const
{
    return {
        {FolderIdRole, "folderId"},     {TitleRole, "title"},           {TypeRole, "type"},
        {ColorIndexRole, "colorIndex"}, {ColorRole, "folderColor"},     {VerseCountRole, "verseCount"},
        {SubtitleRole, "subtitle"},     {IsLastReadRole, "isLastRead"}, {IconRole, "folderIcon"},
    };
}

QString LibraryFolderModel::activate(int row)
{
    const BookmarkFolder *folder = folderAt(row);
    if (!folder)
        return {};
    // Has to come before items.front() below, which needs at least one verse. The message is the
    // one the subtitle shows for an empty folder; an empty string means there is nothing to tell
    // the reader.
    if (folder->items.isEmpty())
        return InterfaceText::get(folder->isPin() ? "empty_pin" : "no_saved_ayah");
    if (folder->isPin()) {
        const BookmarkItem &item = folder->items.front();
        LibraryNavigation::openVerse(m_routes, m_data ? &m_data->quranData() : nullptr, item.id, item.modeOrNotSet());
        return {};
    }
    // The page gets only the folder's id. Without routes nothing opens and the result is still
    // empty.
    if (m_routes)
        m_routes->openNamed(QStringLiteral("BookmarkItemsPage"), {{QStringLiteral("folderId"), folder->id}});
    return {};
}
