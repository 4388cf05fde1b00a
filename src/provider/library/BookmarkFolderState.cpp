/*
 * Keeps a snapshot of one bookmark folder, chosen by m_folderId, for a page to bind to. A new
 * provider, a new id or the provider's changed signal leads to follow(), which reads the folder
 * again and announces it if something differs. Dates, view modes and removals are passed straight
 * to the provider, with the folder id added.
 */
#include "provider/library/BookmarkFolderState.h"

#include "model/BookmarkFolder.h"
#include "platform/l10n/InterfaceText.h"
#include "provider/content/DataProvider.h"
#include "provider/library/BookmarkProvider.h"
#include "provider/library/LibraryNavigation.h"
#include "provider/shell/Routes.h"

BookmarkFolderState::BookmarkFolderState(QObject *parent)
    : QObject(parent)
{ }

BookmarkFolderState::~BookmarkFolderState() = default;

BookmarkProvider *BookmarkFolderState::provider() const
{
    return m_provider;
}

void BookmarkFolderState::setProvider(BookmarkProvider *provider)
{
    if (m_provider == provider)
        return;
    if (m_provider)
        disconnect(m_provider, nullptr, this, nullptr);
    m_provider = provider;
    if (m_provider)
        connect(m_provider, &BookmarkProvider::changed, this, &BookmarkFolderState::follow);
    Q_EMIT inputChanged();
    follow();
}

DataProvider *BookmarkFolderState::dataProvider() const
{
    return m_data;
}

void BookmarkFolderState::setDataProvider(DataProvider *provider)
{
    if (m_data == provider)
        return;
    m_data = provider;
    // No follow() here: the data provider plays no part in the snapshot and is used just when a
    // verse is opened.
    Q_EMIT inputChanged();
}

Routes *BookmarkFolderState::routes() const
{
    return m_routes;
}

void BookmarkFolderState::setRoutes(Routes *routes)
{
    if (m_routes == routes)
        return;
    m_routes = routes;
    Q_EMIT inputChanged();
}

void BookmarkFolderState::setFolderId(const QString &id)
{
    if (m_folderId == id)
        return;
    m_folderId = id;
    Q_EMIT inputChanged();
    follow();
}

// Works out the whole snapshot in locals before touching a member. A missing provider or an
// unknown id gives the empty state: exists false, empty texts, colour 0 and no verses.
void BookmarkFolderState::follow()
{
    const std::optional<BookmarkFolder> folder = m_provider ? m_provider->folder(m_folderId) : std::nullopt;
    const bool exists = folder.has_value();
    const QString title = !folder ? QString()
        : folder->isLastRead()    ? InterfaceText::get("bookmark_last_read")
                                  : folder->title;
    const QString type = folder ? folder->type : QString();
    const int colorIndex = folder ? folder->colorIndex() : 0;
    QList<int> ids;
    if (folder) {
        for (const BookmarkItem &item : folder->items)
            ids.append(item.id);
    }
    // The provider's changed signal covers the whole library, so a change to another folder ends
    // here without a redraw.
    if (exists == m_exists && title == m_title && type == m_type && colorIndex == m_colorIndex && ids == m_verseIds)
        return;
    // All members are set before the signal, so that a slot reading several of them sees one
    // consistent folder.
    m_colorIndex = colorIndex;
    m_exists = exists;
    m_title = title;
    m_type = type;
    m_verseIds = ids;
    Q_EMIT folderChanged();
}

QString BookmarkFolderState::dateOf(int verseId, int) const
{
    return m_provider ? m_provider->dateOf(m_folderId, verseId) : QString();
}

int BookmarkFolderState::modeOf(int verseId) const
{
    // Without a provider the answer is 0; with one, the provider decides what an unknown verse
    // gives.
    return m_provider ? m_provider->modeOf(m_folderId, verseId) : 0;
}

void BookmarkFolderState::openVerse(int verseId)
{
    LibraryNavigation::openVerse(m_routes, m_data ? &m_data->quranData() : nullptr, verseId, modeOf(verseId));
}

bool BookmarkFolderState::remove(int verseId)
{
    return m_provider && m_provider->removeVerse(m_folderId, verseId);
}
