/*
 * Holds the in-memory copy of the bookmark library that the interface reads, and sends changes to
 * the repository on a database worker. Lookups answer at once from m_folders and from m_byVerse,
 * an index that touch() rebuilds after the copy changes. Adding or removing a verse alters the
 * copy first and stores it afterwards; folder changes, the last-read record and imports wait for
 * the stored folders to come back. Each of these requests takes a number from m_readGeneration,
 * and an answer whose number is no longer the latest does not replace the copy.
 */
#include "provider/library/BookmarkProvider.h"

#include "model/SuraAyah.h"
#include "platform/l10n/InterfaceText.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/Constants.h"
#include "platform/system/LogCategories.h"
#include "repository/db/DatabaseError.h"
#include "repository/db/DbWorker.h"
#include "repository/user/BookmarkRepository.h"
#include "util/library/BookmarkBackup.h"
#include "util/text/TimeUtil.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QUuid>

#include <algorithm>

namespace {
// What a job on the database worker hands back: the folders as stored after it ran, and
// how its write went.
struct Outcome {
    // Speaks of the write alone: it stays true when the write succeeded but reading the folders
    // back failed, so callers that need both must test error too.
    bool ok = true;
    QString error;
    // Empty when the read failed, which is not the same as an empty list, a library without
    // folders.
    std::optional<QList<BookmarkFolder>> folders;
    QString setAside;
};

// Runs a write, then reads the folders back; a failure of either is said, not thrown.
Outcome writeAndRead(BookmarkRepository &repo, const std::function<bool(BookmarkRepository &)> &write)
{
    Outcome out;
    // An empty function means a plain read, which is how refresh() uses this.
    if (write) {
        try {
            out.ok = write(repo);
        } catch (const std::exception &e) {
            out.ok = false;
            out.error = DatabaseError::reasonOf(e);
        }
    }
    try {
        out.folders = repo.getFolders();
    } catch (const std::exception &e) {
        // The reason the write failed outweighs that of the read after it. A write that returned
        // false without throwing leaves error empty, and callers then show a general refusal text.
        if (out.error.isEmpty())
            out.error = DatabaseError::reasonOf(e);
    }
    out.setAside = repo.setAsidePath();
    return out;
}

// Borrows the title rule of the backup code instead of keeping a second one. Callers treat an
// empty result as a refused title.
QString trimmedTitle(const QString &title)
{
    return BookmarkBackup::cleanTitle(title);
}
} // namespace

BookmarkProvider::BookmarkProvider(PreferenceStore *prefs, DbWorker *worker, const StoreEnvironment &stores,
                                   QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_worker(worker)
    , m_repo(std::make_shared<BookmarkRepository>(stores))
{
    // Every run starts on the collections tab; the stored index is only written.
    if (m_prefs)
        m_compactView = m_prefs->getBool(QLatin1String(kCompactViewKey)).value_or(true);
    // Returns before the folders have arrived: the copy is empty until the worker's answer is
    // handled.
    refresh();
}

BookmarkProvider::~BookmarkProvider() = default;

// Replaces the source of time, in seconds since the epoch; an empty function brings back the
// system clock.
void BookmarkProvider::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

qint64 BookmarkProvider::now() const
{
    return m_clock ? m_clock() : TimeUtil::currentTimeInSecond();
}

void BookmarkProvider::dismissRecoveryNotice()
{
    if (m_recoveryNotice.isEmpty())
        return;
    m_recoveryNotice.clear();
    Q_EMIT recoveryNoticeChanged();
}

void BookmarkProvider::setTabIndex(int index)
{
    if (index != 0 && index != 1)
        return;
    // Stored before the comparison below, because m_tabIndex is not loaded from the preferences:
    // an index equal to the current one can still differ from the stored one.
    if (m_prefs)
        m_prefs->setInt(QLatin1String(kTabIndexKey), index);
    if (m_tabIndex == index)
        return;
    m_tabIndex = index;
    Q_EMIT tabIndexChanged();
}

void BookmarkProvider::setCompactView(bool compact)
{
    if (m_compactView == compact)
        return;
    m_compactView = compact;
    if (m_prefs)
        m_prefs->setBool(QLatin1String(kCompactViewKey), compact);
    Q_EMIT compactViewChanged();
}

void BookmarkProvider::setError(const QString &error)
{
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

// Gives a position in m_folders, or -1. It holds only until the folders are replaced, so keep the
// id and look it up again across asynchronous steps.
qsizetype BookmarkProvider::indexOf(const QString &folderId) const
{
    for (qsizetype i = 0; i < m_folders.size(); ++i) {
        if (m_folders.at(i).id == folderId)
            return i;
    }
    return -1;
}

std::optional<BookmarkFolder> BookmarkProvider::folder(const QString &id) const
{
    const qsizetype at = indexOf(id);
    if (at < 0)
        return std::nullopt;
    return m_folders.at(at);
}

std::optional<BookmarkFolder> BookmarkProvider::getLastReadFolder() const
{
    for (const BookmarkFolder &f : m_folders) {
        if (f.title == QLatin1String(BookmarkFolder::kLastReadTitle))
            return f;
    }
    return std::nullopt;
}

QList<BookmarkFolder> BookmarkProvider::foldersHolding(int verseId) const
{
    QList<BookmarkFolder> out;
    // value() yields an empty list for a verse in no folder and adds no entry to the index.
    // Positions were appended in folder order, so the result keeps the library's order.
    for (const qsizetype at : m_byVerse.value(verseId))
        out.append(m_folders.at(at));
    return out;
}

// The unnamed last argument is not read. A binding that passes the revision there runs again when
// touch() raises it.
QVariantList BookmarkProvider::tagsOf(int sura, int ayah, int) const
{
    QVariantList tags;
    const int verseId = SuraAyah(sura, ayah).toId();
    for (const qsizetype at : m_byVerse.value(verseId)) {
        const BookmarkFolder &f = m_folders.at(at);
        tags.append(QVariantMap {{QStringLiteral("type"), f.type},
                                 {QStringLiteral("icon"), iconOf(f.type)},
                                 {QStringLiteral("color"), paletteColor(f.colorIndex())},
                                 {QStringLiteral("title"), f.title}});
    }
    return tags;
}

QList<int> BookmarkProvider::verseIdsOf(const QString &folderId, int) const
{
    QList<int> ids;
    const qsizetype at = indexOf(folderId);
    if (at < 0)
        return ids;
    for (const BookmarkItem &item : m_folders.at(at).items)
        ids.append(item.id);
    return ids;
}

QString BookmarkProvider::iconOf(const QString &type)
{
    if (type == QLatin1String(BookmarkFolder::kLastRead))
        return QStringLiteral("history");
    if (type == QLatin1String(BookmarkFolder::kPin))
        return QStringLiteral("push_pin");
    // Any other type, including an unknown one, is shown as an ordinary folder.
    return QStringLiteral("folder");
}

QColor BookmarkProvider::paletteColor(int index)
{
    // A throwaway folder puts the index through colorIndex(), the same mapping a stored folder's
    // colour gets, before it is used as a subscript.
    BookmarkFolder probe;
    probe.color = index;
    return QColor::fromRgba(Constants::colors[std::size_t(probe.colorIndex())]);
}

QVariantList BookmarkProvider::palette()
{
    QVariantList colors;
    for (const QRgb rgb : Constants::colors)
        colors.append(QColor::fromRgba(rgb));
    return colors;
}

QString BookmarkProvider::dateText(qint64 seconds)
{
    // The locale is fixed, so the text does not follow the interface language. The day is that of
    // the local time zone: 86400 gives "January 2, 1970" in UTC, but "January 1, 1970" in a zone
    // west of it.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(QDateTime::fromSecsSinceEpoch(seconds).date(), QStringLiteral("MMMM d, yyyy"));
}

// An unknown folder and a verse that is not in the folder give the same empty answer. The item is
// a copy, so it outlives later changes to m_folders.
std::optional<BookmarkItem> BookmarkProvider::itemOf(const QString &folderId, int verseId) const
{
    const qsizetype at = indexOf(folderId);
    if (at < 0)
        return std::nullopt;
    for (const BookmarkItem &item : m_folders.at(at).items) {
        if (item.id == verseId)
            return item;
    }
    return std::nullopt;
}

int BookmarkProvider::modeOf(const QString &folderId, int verseId) const
{
    const std::optional<BookmarkItem> item = itemOf(folderId, verseId);
    return item ? item->modeOrNotSet() : int(BookmarkItem::notSet);
}

QString BookmarkProvider::dateOf(const QString &folderId, int verseId) const
{
    const std::optional<BookmarkItem> item = itemOf(folderId, verseId);
    return item ? dateText(item->updatedAt) : QString();
}

// --- the copy

void BookmarkProvider::touch()
{
    // Rebuilt from nothing, since the positions it holds shift when folders come or go. If folders
    // 0 and 2 hold verse 5, its entry is [0, 2]. Call this after every change to m_folders, or
    // lookups would follow old positions.
    m_byVerse.clear();
    for (qsizetype f = 0; f < m_folders.size(); ++f) {
        for (const BookmarkItem &item : m_folders.at(f).items)
            m_byVerse[item.id].append(f);
    }
    // Raised after the index is rebuilt and before the signal, so that slots and bindings woken by
    // it find the new revision and matching lookups.
    ++m_revision;
    Q_EMIT changed();
}

void BookmarkProvider::setFolders(QList<BookmarkFolder> folders)
{
    // The first answer is announced even when the library is empty and equals the initial copy, so
    // that listeners learn that loading has ended.
    const bool first = !m_loaded;
    m_loaded = true;
    // The usual answer to a write is what the copy already shows: nothing to redraw.
    if (!first && folders == m_folders)
        return;
    m_folders = std::move(folders);
    touch();
}

void BookmarkProvider::refresh()
{
    if (!m_worker)
        return;
    // The number travels with the request and is compared when the answer arrives. If this read
    // takes 4 and a write then takes 5, the answer to 4 finds 5 and leaves the copy alone.
    const quint64 generation = ++m_readGeneration;
    // The job captures the shared pointer and not this object, so the repository stays alive for a
    // job that outlasts the provider.
    auto repo = m_repo;
    m_worker->run([repo] { return writeAndRead(*repo, {}); }).then(this, [this, generation](const Outcome &out) {
        // Tested before the generation, so a first read that was overtaken can still tell of the
        // file set aside. Once m_loaded is set, later reads do not raise the notice again.
        if (!out.setAside.isEmpty() && m_recoveryNotice.isEmpty() && !m_loaded) {
            m_recoveryNotice = InterfaceText::get("library_recovered",
                                                  {{QLatin1String("file"), QFileInfo(out.setAside).fileName()}});
            Q_EMIT recoveryNoticeChanged();
        }
        // A later write or read brings a newer picture; this one would undo its changes.
        if (generation != m_readGeneration)
            return;
        if (!out.folders) {
            setError(InterfaceText::get("library_unreadable", {{QLatin1String("reason"), out.error}}));
            // A failed first read still ends the loading state and wakes listeners. A later
            // failure leaves the last good copy on show next to the error.
            if (!m_loaded) {
                m_loaded = true;
                touch();
            }
            return;
        }
        setError({});
        setFolders(*out.folders);
    });
}

void BookmarkProvider::reload()
{
    refresh();
}

// Goes out as a one-time notice and to the log. m_error is left alone, as it describes whether the
// library can be read.
void BookmarkProvider::writeFailed(const QString &reason)
{
    qCWarning(lcLibrary).noquote() << "A library change was not stored:" << reason;
    Q_EMIT notice(InterfaceText::get("library_write_failed", {{QLatin1String("reason"), reason}}));
}

// Stores an item exactly as given, so times and flags must be set by the caller. With replacePin,
// everything the folder holds is dropped first, in the copy and in the store.
void BookmarkProvider::writeItem(const BookmarkItem &item, bool replacePin)
{
    // The copy first, as the store will have it.
    const qsizetype at = indexOf(item.folderId);
    if (at >= 0) {
        QList<BookmarkItem> &items = m_folders[at].items;
        if (replacePin)
            items.clear();
        // An earlier row of the same verse goes first, so a verse never appears twice. With verses
        // [9, 5], writing a live 5 gives [5, 9].
        items.erase(std::remove_if(items.begin(), items.end(), [&](const BookmarkItem &i) { return i.id == item.id; }),
                    items.end());
        // An item that is not live is taken out and not put back, which lets removals share this
        // path with additions.
        if (item.isLive())
            items.prepend(item);
        touch();
    }
    if (!m_worker)
        return;
    // Taking a number here also discards a read already under way, whose folders may predate this
    // change and would undo it on screen.
    const quint64 generation = ++m_readGeneration;
    auto repo = m_repo;
    m_worker
        ->run([repo, item, replacePin] {
            // A write that went through leaves the file as the copy already shows it: it is
            // not read back (that would hold the worker the verse lists share). A failed
            // one is, so the copy shows the truth again.
            Outcome out;
            try {
                out.ok = repo->addBookmarkItem(item, replacePin);
            } catch (const std::exception &e) {
                out.ok = false;
                out.error = DatabaseError::reasonOf(e);
            }
            if (!out.ok)
                out = [&] {
                    // This read has no write of its own and so reports ok as true. The flag and
                    // the first error are put back, or the failed write would pass for a success.
                    Outcome read = writeAndRead(*repo, {});
                    read.ok = false;
                    read.error = out.error;
                    return read;
                }();
            return out;
        })
        .then(this, [this, generation](const Outcome &out) {
            // Reported whatever the generation: the change was lost even if a later request has
            // overtaken this one.
            if (!out.ok)
                writeFailed(out.error.isEmpty() ? InterfaceText::get("library_change_refused") : out.error);
            // After a successful write folders is empty, so the copy changed in advance simply
            // stays.
            if (generation != m_readGeneration || !out.folders)
                return;
            setFolders(*out.folders);
        });
}

// Does not touch the copy in advance, unlike writeItem: the last-read folder changes on screen
// when the stored folders come back. Failures with a reason are logged and not shown to the
// reader, and without a worker the future is already finished with false.
QFuture<bool> BookmarkProvider::insertLastRead(const BookmarkItem &item)
{
    if (!m_worker)
        return QtFuture::makeReadyFuture(false);
    const quint64 generation = ++m_readGeneration;
    auto repo = m_repo;
    return m_worker
        ->run([repo, item] {
            Outcome out = writeAndRead(*repo, [&](BookmarkRepository &r) { return r.insertLastReadItem(item); });
            return out;
        })
        .then(this, [this, generation](const Outcome &out) {
            if (!out.error.isEmpty())
                qCWarning(lcLibrary).noquote() << "The last verse read was not recorded:" << out.error;
            if (generation == m_readGeneration && out.folders)
                setFolders(*out.folders);
            // True needs both the write and the read after it to have gone through.
            return out.ok && out.error.isEmpty();
        });
}

void BookmarkProvider::recordLastRead(int sura, int ayah)
{
    if (!SuraAyah(sura, ayah).isValidSuraAyah())
        return;
    (void)insertLastRead(BookmarkItem::fromSuraAyah(sura, ayah, now()));
}

// Stamps the item and passes it to writeItem. False means there was nothing to do: an unknown
// folder, a verse already there, or one to remove that is absent. True means the change was
// accepted, not that it has been stored.
bool BookmarkProvider::addOrRemoveAyah(BookmarkItem item, const BookmarkFolder &target, bool add)
{
    const qsizetype at = indexOf(target.id);
    if (at < 0)
        return false;
    // Refers into m_folders, which writeItem edits, so it must not be used after that call.
    const BookmarkFolder &cached = m_folders.at(at);
    const qint64 time = now();
    item.folderId = cached.id;
    item.isSynced = 0;
    if (add) {
        if (cached.contains(item))
            return false;
        item.createdAt = time;
        item.updatedAt = time;
        item.isDeleted = 0;
    } else {
        if (!cached.contains(item))
            return false;
        // The field holds the time of removal and not a plain flag; 0 marks an item that is not
        // deleted.
        item.isDeleted = time;
        item.updatedAt = time;
    }
    // A pin holds one verse: its row goes before the new one (or the removed one) is written.
    writeItem(item, cached.isPin() && !cached.items.isEmpty());
    return true;
}

bool BookmarkProvider::setVerseInFolder(int sura, int ayah, const QString &folderId, bool add, int mode)
{
    if (!SuraAyah(sura, ayah).isValidSuraAyah())
        return false;
    const std::optional<BookmarkFolder> target = folder(folderId);
    if (!target)
        return false;
    BookmarkItem item = BookmarkItem::fromSuraAyah(sura, ayah, now());
    // A mode beyond the known range becomes the nearest end of it and is not refused.
    item.mode = std::clamp(mode, int(BookmarkItem::notSet), int(BookmarkItem::pageView));
    if (!add)
        return addOrRemoveAyah(item, *target, false);
    // The verse another pin held: what the undo puts back, and what the reader is told of.
    std::optional<BookmarkItem> replaced;
    if (target->isPin() && !target->items.isEmpty() && !target->contains(item))
        replaced = target->items.front();
    if (!addOrRemoveAyah(item, *target, true))
        return false;
    if (replaced) {
        const int token = m_nextToken++;
        // Kept before the signal goes out, so that a slot calling undoPinReplace at once finds the
        // token.
        m_replacedPins.insert(token, *replaced);
        Q_EMIT pinReplaced(token, InterfaceText::get("ayah_replaced"));
    }
    return true;
}

bool BookmarkProvider::removeVerse(const QString &folderId, int verseId)
{
    const std::optional<BookmarkItem> item = itemOf(folderId, verseId);
    const std::optional<BookmarkFolder> target = folder(folderId);
    if (!item || !target)
        return false;
    // Passes on the stored item, so the row written for the removal keeps its mode and creation
    // time.
    return addOrRemoveAyah(*item, *target, false);
}

void BookmarkProvider::undoPinReplace(int token)
{
    const auto found = m_replacedPins.constFind(token);
    if (found == m_replacedPins.constEnd())
        return;
    // Copied out because the erase below ends the iterator. Erasing first also makes the token
    // good for one undo, even if the folder is gone by now.
    const BookmarkItem previous = *found;
    m_replacedPins.erase(found);
    const qsizetype at = indexOf(previous.folderId);
    if (at < 0)
        return;
    // The pin takes its old verse back as it was, times and view included.
    writeItem(previous, !m_folders.at(at).items.isEmpty());
}

// Returns the new id as soon as the job is queued, or an empty string when the request is refused.
// Until the stored folders are taken over, folder() does not find that id. The last-read type is
// refused, so such a folder cannot be made here.
QString BookmarkProvider::createFolder(const QString &title, const QString &type, int color, int sura, int ayah,
                                       int mode)
{
    const QString name = trimmedTitle(title);
    if (name.isEmpty()
        || (type != QLatin1String(BookmarkFolder::kPin) && type != QLatin1String(BookmarkFolder::kCollection)))
        return {};
    BookmarkFolder created;
    // The id is made here and not by the store, so that the first verse can carry it and the
    // caller gets it without waiting.
    created.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    created.title = name;
    created.type = type;
    // Keeps the colour within the palette: -3 becomes 0, and a number past the end becomes the
    // last index.
    created.color = std::clamp(color, 0, BookmarkFolder::kColorCount - 1);
    created.createdAt = now();
    created.updatedAt = created.createdAt;
    std::optional<BookmarkItem> item;
    // The verse is optional: an invalid sura and ayah pair does not stop the request, it just
    // creates the folder empty.
    if (SuraAyah(sura, ayah).isValidSuraAyah()) {
        item = BookmarkItem::fromSuraAyah(sura, ayah, created.updatedAt);
        item->folderId = created.id;
        item->mode = std::clamp(mode, int(BookmarkItem::notSet), int(BookmarkItem::pageView));
    }
    if (!m_worker)
        return {};
    const quint64 generation = ++m_readGeneration;
    auto repo = m_repo;
    m_worker
        ->run([repo, created, item] {
            return writeAndRead(*repo, [&](BookmarkRepository &r) {
                // The folder is written before the verse that names it, and the verse is not
                // attempted if the folder is refused.
                if (!r.addBookmarkFolder(created))
                    return false;
                return !item || r.addBookmarkItem(*item, false);
            });
        })
        .then(this, [this, generation](const Outcome &out) {
            if (!out.ok)
                writeFailed(out.error.isEmpty() ? InterfaceText::get("library_change_refused") : out.error);
            if (generation == m_readGeneration && out.folders)
                setFolders(*out.folders);
        });
    return created.id;
}

// True means the change was queued; a later failure arrives through the notice. The last-read
// folder cannot be renamed or recoloured.
bool BookmarkProvider::updateFolder(const QString &folderId, const QString &title, int color)
{
    const std::optional<BookmarkFolder> stored = folder(folderId);
    const QString name = trimmedTitle(title);
    if (!stored || name.isEmpty() || stored->isLastRead() || !m_worker)
        return false;
    // A copy: the cached folder stays as stored until the store says otherwise.
    BookmarkFolder copy = *stored;
    // The job carries the folder's own fields and no verses.
    copy.items.clear();
    copy.title = name;
    copy.color = std::clamp(color, 0, BookmarkFolder::kColorCount - 1);
    copy.updatedAt = now();
    copy.isSynced = 0;
    const quint64 generation = ++m_readGeneration;
    auto repo = m_repo;
    m_worker
        ->run([repo, copy] {
            return writeAndRead(*repo, [&](BookmarkRepository &r) { return r.updateBookmarkFolder(copy); });
        })
        .then(this, [this, generation](const Outcome &out) {
            if (!out.ok)
                writeFailed(out.error.isEmpty() ? InterfaceText::get("library_change_refused") : out.error);
            if (generation == m_readGeneration && out.folders)
                setFolders(*out.folders);
        });
    return true;
}

void BookmarkProvider::deleteFolder(const QString &folderId)
{
    const std::optional<BookmarkFolder> stored = folder(folderId);
    // The last-read folder is never deleted, and the request is dropped without a message.
    if (!stored || stored->isLastRead() || !m_worker)
        return;
    const quint64 generation = ++m_readGeneration;
    auto repo = m_repo;
    const BookmarkFolder target = *stored;
    m_worker
        ->run([repo, target] {
            return writeAndRead(*repo, [&](BookmarkRepository &r) { return r.deleteBookmarkFolder(target); });
        })
        .then(this, [this, generation](const Outcome &out) {
            if (!out.ok)
                writeFailed(out.error.isEmpty() ? InterfaceText::get("library_change_refused") : out.error);
            if (generation == m_readGeneration && out.folders)
                setFolders(*out.folders);
        });
}

// --- backup

void BookmarkProvider::exportTo(const QUrl &file)
{
    // An address that is not a local file, such as a content: one, is handed on as its full text
    // instead of an empty path.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    if (path.isEmpty() || !m_worker) {
        Q_EMIT backupFinished(false, InterfaceText::get("backup_no_file"));
        return;
    }
    // No generation is taken: an export changes nothing, so reads and writes under way keep their
    // claim on the copy.
    auto repo = m_repo;
    const qint64 time = now();
    struct Exported {
        QString error;
        int count = 0;
        int memorised = 0;
    };
    m_worker
        ->run([repo, path, time] {
            // What the file holds, not the copy: the copy may be a write ahead of it.
            const QList<BookmarkFolder> folders = repo->getFolders();
            const QList<MemorisedVerse> memorised = repo->memorisedVerses();
            Exported out;
            // Counts entries and not distinct verses: a verse kept in two folders adds 2.
            for (const BookmarkFolder &f : folders)
                out.count += int(f.items.size());
            out.memorised = int(memorised.size());
            out.error = BookmarkBackup::writeFile(path, folders, time, memorised);
            return out;
        })
        .then(this,
              [this, path](const Exported &result) {
                  // Trouble in writing the file comes back as text in error, while an exception
                  // from reading the library skips this step and ends in the failure handler
                  // below.
                  if (!result.error.isEmpty()) {
                      Q_EMIT backupFinished(
                          false, InterfaceText::get("backup_export_failed", {{QLatin1String("reason"), result.error}}));
                      return;
                  }
                  QStringList message {InterfaceText::get("backup_exported",
                                                          {{QLatin1String("count"), QString::number(result.count)},
                                                           {QLatin1String("file"), QFileInfo(path).fileName()}})};
                  if (result.memorised > 0)
                      message += InterfaceText::get("backup_exported_memorised",
                                                    {{QLatin1String("count"), QString::number(result.memorised)}});
                  Q_EMIT backupFinished(true, message.join(QLatin1Char(' ')));
              })
        .onFailed(this, [this](const std::exception &e) {
            // Reached when the job threw, so that the caller still gets its backupFinished.
            Q_EMIT backupFinished(
                false,
                InterfaceText::get("backup_export_failed", {{QLatin1String("reason"), DatabaseError::reasonOf(e)}}));
        });
}

void BookmarkProvider::importFrom(const QUrl &file)
{
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    if (path.isEmpty() || !m_worker) {
        Q_EMIT backupFinished(false, InterfaceText::get("backup_no_file"));
        return;
    }
    const quint64 generation = ++m_readGeneration;
    auto repo = m_repo;
    const qint64 time = now();
    struct Imported {
        BookmarkBackup::Contents contents;
        BookmarkRepository::MergeResult merged;
        Outcome outcome;
    };
    m_worker
        ->run([repo, path, time] {
            // Read and checked whole before anything is written; a refused file writes nothing.
            Imported imported;
            imported.contents = BookmarkBackup::readFile(path, time);
            if (!imported.contents.ok())
                return imported;
            imported.outcome = writeAndRead(*repo, [&](BookmarkRepository &r) {
                // The merge counts leave through the captured struct, because the write function
                // can return no more than a bool. It returns true regardless, so a failed merge
                // shows itself by throwing.
                imported.merged = r.mergeLibrary(imported.contents.folders, imported.contents.memorised);
                return true;
            });
            return imported;
        })
        .then(this, [this, generation](const Imported &imported) {
            // Tested first, because for a refused file the outcome was never filled in and its
            // default ok would read as success.
            if (!imported.contents.ok()) {
                Q_EMIT backupFinished(false, imported.contents.errorText());
                return;
            }
            const Outcome &out = imported.outcome;
            // Taken over before the failure check, so the copy matches the store even when the
            // merge went wrong.
            if (generation == m_readGeneration && out.folders)
                setFolders(*out.folders);
            // An empty error is required as well: if the merge succeeded but the folders could not
            // be read back, ok alone would report success.
            if (!out.ok || !out.error.isEmpty()) {
                Q_EMIT backupFinished(
                    false, InterfaceText::get("backup_import_failed", {{QLatin1String("reason"), out.error}}));
                return;
            }
            const BookmarkRepository::MergeResult &merged = imported.merged;
            QStringList message {
                InterfaceText::get("backup_imported",
                                   {{QLatin1String("folders"), QString::number(merged.foldersAdded)},
                                    {QLatin1String("count"), QString::number(merged.itemsAdded)},
                                    {QLatin1String("known"), QString::number(merged.itemsAlreadyThere)}})};
            // Depends on what the file held and not on what was added: three memorised verses that
            // were all known are reported as 0 added and 3 known.
            if (!imported.contents.memorised.isEmpty())
                message
                    += InterfaceText::get("backup_imported_memorised",
                                          {{QLatin1String("count"), QString::number(merged.memorisedAdded)},
                                           {QLatin1String("known"), QString::number(merged.memorisedAlreadyThere)}});
            message += imported.contents.noteTexts();
            // Sent before the closing message, so listeners can refresh what they show from the
            // library before the result is announced.
            Q_EMIT libraryMerged();
            Q_EMIT backupFinished(true, message.join(QLatin1Char(' ')));
        });
}
