/*
 * Flattens the library's folders into one list of rows for a single verse, each folder row ticked
 * when it holds that verse. A new provider, sura or ayah is stored, announced and followed by a
 * rebuild, and so are the provider's changes and a switch of language. A tick travels in a circle:
 * toggle sends the wanted state to the provider and leaves the rows alone, and the provider's
 * changed signal brings the new tick back through rebuild.
 */
#include "provider/library/BookmarkSheetModel.h"

#include "model/BookmarkFolder.h"
#include "model/SuraAyah.h"
#include "platform/l10n/InterfaceText.h"
#include "platform/l10n/Localization.h"
#include "provider/library/BookmarkProvider.h"

BookmarkSheetModel::BookmarkSheetModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

BookmarkSheetModel::~BookmarkSheetModel() = default;

BookmarkProvider *BookmarkSheetModel::provider() const
{
    return m_provider;
}

void BookmarkSheetModel::setProvider(BookmarkProvider *provider)
{
    if (m_provider == provider)
        return;
    // Without this the old provider would go on triggering rebuilds. The pointer is a QPointer, so
    // a provider already destroyed reads as null and is skipped.
    if (m_provider)
        disconnect(m_provider, nullptr, this, nullptr);
    m_provider = provider;
    if (m_provider)
        connect(m_provider, &BookmarkProvider::changed, this, &BookmarkSheetModel::rebuild);
    Q_EMIT inputChanged();
    rebuild();
}

Localization *BookmarkSheetModel::localization() const
{
    return m_localization;
}

void BookmarkSheetModel::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    if (m_localization)
        disconnect(m_localization, nullptr, this, nullptr);
    m_localization = localization;
    // Titles are stored in the rows as finished text, so a new language needs the rows built
    // again, not just redrawn.
    if (m_localization)
        connect(m_localization, &Localization::languageChanged, this, &BookmarkSheetModel::rebuild);
    Q_EMIT inputChanged();
    rebuild();
}

void BookmarkSheetModel::setSura(int sura)
{
    if (m_sura == sura)
        return;
    m_sura = sura;
    Q_EMIT inputChanged();
    rebuild();
}

void BookmarkSheetModel::setAyah(int ayah)
{
    if (m_ayah == ayah)
        return;
    m_ayah = ayah;
    Q_EMIT inputChanged();
    rebuild();
}

void BookmarkSheetModel::setMode(int mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    // No rebuild here: no row depends on the mode, which is only handed on by toggle.
    Q_EMIT inputChanged();
}

void BookmarkSheetModel::rebuild()
{
    QList<Row> rows;
    // Sura and ayah arrive through separate setters, so going from 2:255 to 3:10 can pass through
    // 3:255. A pair that is not valid becomes 0, which leaves every folder unticked.
    const int verseId = SuraAyah(m_sura, m_ayah).isValidSuraAyah() ? SuraAyah(m_sura, m_ayah).toId() : 0;
    QList<Row> pins;
    QList<Row> others;
    if (m_provider) {
        for (const BookmarkFolder &folder : m_provider->folders()) {
            Row row {QStringLiteral("folder"),
                     folder.isLastRead() ? InterfaceText::get("bookmark_last_read") : folder.title,
                     folder.id,
                     folder.type,
                     folder.colorIndex(),
                     verseId > 0 && folder.containsVerse(verseId)};
            (folder.isPin() ? pins : others).append(row);
        }
    }
    rows.append({QStringLiteral("create"), InterfaceText::get("create_new"), {}, {}, 0, false});
    rows.append({QStringLiteral("header"), InterfaceText::get("pins"), {}, {}, 0, false});
    if (pins.isEmpty())
        rows.append({QStringLiteral("hint"), InterfaceText::get("create_new_pin"), {}, {}, 0, false});
    rows += pins;
    rows.append({QStringLiteral("header"), InterfaceText::get("collections"), {}, {}, 0, false});
    rows += others;
    // Equal counts do not need equal folders. With no pins and two collections there are 6 rows; a
    // first pin takes the hint's place at row 2, the count stays 6 and only that row is announced.
    if (rows.size() == m_rows.size()) {
        // The same rows but a tick or a name: redrawn in place, so the sheet keeps its scroll.
        QList<Row> old = m_rows;
        // Stored before the signals, since views answer dataChanged by reading data() at once.
        m_rows = rows;
        for (int i = 0; i < rows.size(); ++i) {
            if (!(old.at(i) == rows.at(i)))
                Q_EMIT dataChanged(index(i), index(i));
        }
        return;
    }
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int BookmarkSheetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant BookmarkSheetModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case KindRole:
        return row.kind;
    case Qt::DisplayRole:
    case TitleRole:
        return row.title;
    case FolderIdRole:
        return row.folderId;
    case TypeRole:
        return row.type;
    case ColorRole:
        return BookmarkProvider::paletteColor(row.colorIndex);
    case CheckedRole:
        return row.checked;
    case IconRole:
        return BookmarkProvider::iconOf(row.type);
    default:
        return {};
    }
}

QHash<int, QByteArray> BookmarkSheetModel::roleNames() const
{
    return {{KindRole, "kind"},         {TitleRole, "title"},        {FolderIdRole, "folderId"}, {TypeRole, "type"},
            {ColorRole, "folderColor"}, {CheckedRole, "holdsVerse"}, {IconRole, "folderIcon"}};
}

QString BookmarkSheetModel::kindAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).kind : QString();
}

bool BookmarkSheetModel::toggle(int row)
{
    if (!m_provider || row < 0 || row >= m_rows.size() || m_rows.at(row).kind != QLatin1String("folder"))
        return false;
    const Row &target = m_rows.at(row);
    const bool pin = target.type == QLatin1String(BookmarkFolder::kPin);
    // Copied, as is the pin flag, because the call below can bring on changed and so rebuild,
    // which replaces m_rows and leaves target dangling.
    const QString folderId = target.folderId;
    m_provider->setVerseInFolder(m_sura, m_ayah, folderId, !target.checked, m_mode);
    return pin;
}
