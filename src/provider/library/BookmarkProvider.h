#pragma once

#include "model/BookmarkFolder.h"
#include "model/BookmarkItem.h"
#include "platform/system/QmlSingleton.h"
#include "repository/db/StoreEnvironment.h"

#include <QColor>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class BookmarkRepository;
class DbWorker;
class PreferenceStore;

// The library as the screens see it: every live folder with its live verses, held in
// memory and answered from there, every change sent to the store on the database worker.
//
// A verse added to or removed from a folder shows at once: the change is made to the
// copy here first (so the verse cards and the open sheet follow within the frame) and
// written next; should the write fail, the copy is read again from the file and the
// reader is told. Folders are created, renamed and deleted the other way round (written,
// then read back), so a refused change never shows.
//
// Pinning a verse into a pin that holds another one writes at once and offers the undo
// (pinReplaced); the undo writes the old verse back. Nothing waits for a snack bar.
class BookmarkProvider : public QObject, public QmlSingleton<BookmarkProvider>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The first read of the file has ended (whatever its outcome).
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // Changes with every change of the folders; bindings that call the invokables below
    // pass it along so they are evaluated again.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    // Why the library cannot be read or written; empty while it can.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // Said once: the file found was damaged, kept aside, and a new library started.
    Q_PROPERTY(QString recoveryNotice READ recoveryNotice NOTIFY recoveryNoticeChanged)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(bool compactView READ compactView WRITE setCompactView NOTIFY compactViewChanged)
    Q_PROPERTY(int folderCount READ folderCount NOTIFY changed)

public:
    static constexpr const char *kTabIndexKey = "TAB_INDEX";
    static constexpr const char *kCompactViewKey = "isCompactView";

    BookmarkProvider(PreferenceStore *prefs, DbWorker *worker, const StoreEnvironment &stores,
                     QObject *parent = nullptr);
    ~BookmarkProvider() override;

    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] QString recoveryNotice() const { return m_recoveryNotice; }
    Q_INVOKABLE void dismissRecoveryNotice();
    [[nodiscard]] int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int index);
    [[nodiscard]] bool compactView() const { return m_compactView; }
    void setCompactView(bool compact);
    [[nodiscard]] int folderCount() const { return int(m_folders.size()); }

    // The clock of the stored times (whole seconds); tests set their own.
    void setClock(std::function<qint64()> clock);
    [[nodiscard]] qint64 now() const;

    // --- the copy
    [[nodiscard]] const QList<BookmarkFolder> &folders() const { return m_folders; }
    [[nodiscard]] std::optional<BookmarkFolder> folder(const QString &id) const;
    // The first folder titled "Last Read", or none.
    [[nodiscard]] std::optional<BookmarkFolder> getLastReadFolder() const;
    // The folders that hold a verse, in folder order.
    [[nodiscard]] QList<BookmarkFolder> foldersHolding(int verseId) const;

    // For the views (pass revision from a binding): the marks of the folders holding a
    // verse, each {type, icon, color, title}; a folder's verse ids, newest first.
    Q_INVOKABLE QVariantList tagsOf(int sura, int ayah, int revision = 0) const;
    Q_INVOKABLE QList<int> verseIdsOf(const QString &folderId, int revision = 0) const;
    // The icon (a Material Icons name) of a kind of folder: "Last Read", collection, pin.
    Q_INVOKABLE static QString iconOf(const QString &type);
    // The palette colour of an index (the default for one outside the palette).
    Q_INVOKABLE static QColor paletteColor(int index);
    Q_INVOKABLE static QVariantList palette();
    // "December 18, 2026": the date of a stored time, as the library shows it.
    Q_INVOKABLE static QString dateText(qint64 seconds);

    // --- reading and writing (every write one transaction)
    // Reads the file again and tells the views.
    Q_INVOKABLE void reload();
    QFuture<bool> insertLastRead(const BookmarkItem &item);
    // Records a verse (numbers from 1) as the last read in the verse list.
    Q_INVOKABLE void recordLastRead(int sura, int ayah);
    // Adds a verse to a folder or removes it. False (nothing written) for a folder not
    // in the copy, for adding a verse the folder has, or removing one it has not.
    bool addOrRemoveAyah(BookmarkItem item, const BookmarkFolder &folder, bool add);
    // The folder sheet's tick: puts the verse into the folder or takes it out. A pin
    // that held another verse announces pinReplaced with what the undo needs.
    Q_INVOKABLE bool setVerseInFolder(int sura, int ayah, const QString &folderId, bool add, int mode);
    // Takes a verse (by id) out of a folder, as the collection page's delete does.
    Q_INVOKABLE bool removeVerse(const QString &folderId, int verseId);
    // Writes back the verse a pin held before the replacement with this token.
    Q_INVOKABLE void undoPinReplace(int token);
    // Makes a pin or collection holding a verse (sura 0: none); its id, or empty when the
    // name is blank.
    Q_INVOKABLE QString createFolder(const QString &title, const QString &type, int color, int sura, int ayah,
                                     int mode);
    // Renames and recolours a copy of the folder; the copy is shown only once stored.
    Q_INVOKABLE bool updateFolder(const QString &folderId, const QString &title, int color);
    Q_INVOKABLE void deleteFolder(const QString &folderId);

    // The item of a verse kept in a folder, or none.
    [[nodiscard]] std::optional<BookmarkItem> itemOf(const QString &folderId, int verseId) const;
    Q_INVOKABLE int modeOf(const QString &folderId, int verseId) const;
    Q_INVOKABLE QString dateOf(const QString &folderId, int verseId) const;

    // --- backup
    // Writes every folder and verse, and the memorised verses, to the file; backupFinished
    // says how it went.
    Q_INVOKABLE void exportTo(const QUrl &file);
    // Checks the file whole, then merges it (folders, verses and memorised verses) in one
    // transaction; backupFinished says what came in or why nothing did, libraryMerged
    // that it is stored.
    Q_INVOKABLE void importFrom(const QUrl &file);

    // The store of the library's file, for the state kept in the same file (the
    // memorisation progress); used on the database worker only.
    [[nodiscard]] std::shared_ptr<BookmarkRepository> repository() const { return m_repo; }

Q_SIGNALS:
    void changed();
    void errorChanged();
    void recoveryNoticeChanged();
    void tabIndexChanged();
    void compactViewChanged();
    // A short message for a toast.
    void notice(const QString &text);
    // A pin now holds another verse; undoPinReplace(token) puts the old one back.
    void pinReplaced(int token, const QString &text);
    void backupFinished(bool ok, const QString &message);
    // A backup was merged into the file: what else is kept there should be read again.
    void libraryMerged();

private:
    // Replaces the copy with a read of the file; then tells the views.
    void refresh();
    void setFolders(QList<BookmarkFolder> folders);
    void setError(const QString &error);
    // A write that did not go through: the file is read again and the reader told.
    void writeFailed(const QString &reason);
    // Applies a write to the copy now and sends it; rolled back by a read on failure.
    void writeItem(const BookmarkItem &item, bool replacePin);
    [[nodiscard]] qsizetype indexOf(const QString &folderId) const;
    void touch();

    QPointer<PreferenceStore> m_prefs;
    QPointer<DbWorker> m_worker;
    std::shared_ptr<BookmarkRepository> m_repo;
    std::function<qint64()> m_clock;
    QList<BookmarkFolder> m_folders;
    // Verse id → the folders (indexes into m_folders) that hold it, for the cards' marks.
    QHash<int, QList<qsizetype>> m_byVerse;
    bool m_loaded = false;
    int m_revision = 0;
    quint64 m_readGeneration = 0;
    QString m_error;
    QString m_recoveryNotice;
    int m_tabIndex = 0;
    bool m_compactView = true;
    // Replaced pin verses an undo can bring back, by token.
    QHash<int, BookmarkItem> m_replacedPins;
    int m_nextToken = 1;
};
