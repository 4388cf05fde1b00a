#pragma once

#include "model/MemorisedVerse.h"
#include "model/SuraList.h"
#include "platform/system/QmlSingleton.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <bitset>
#include <functional>
#include <memory>

class BookmarkProvider;
class BookmarkRepository;
class DbWorker;
class Localization;

// The reader's memorisation progress as the screens see it: which verses are memorised and
// how many of each sura, kept in the library's file (BookmarkRepository's memorised table)
// and held here in memory, so a sura row binding its fraction costs an array lookup.
//
// The memorisation mode calls record() as a verse is revealed word by word without a peek,
// and resetSura() when the reader starts a sura again. Both show at once and are written
// next on the database worker; a write that fails is said (notice) and the file is read
// again once no other write is on its way, which takes the change back. A backup merged
// into the library is read in as soon as it is stored.
class MemorisationProgress : public QObject, public QmlSingleton<MemorisationProgress>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The first read of the file has ended (whatever its outcome).
    Q_PROPERTY(bool loaded READ loaded NOTIFY revisionChanged)
    // Changes with every change of the progress (and of the interface language, which the
    // descriptions are in); bindings that call the invokables below pass it along so they
    // are evaluated again.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    // Memorised verses in all.
    Q_PROPERTY(int totalCount READ totalCount NOTIFY revisionChanged)

public:
    // Keeps its progress in library's file, through library's store on worker; l10n (may be
    // null) gives the digits of the descriptions.
    MemorisationProgress(BookmarkProvider *library, DbWorker *worker, Localization *l10n, QObject *parent = nullptr);
    ~MemorisationProgress() override;

    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] int totalCount() const { return m_total; }

    // The clock of revealedAt (milliseconds since the epoch); tests set their own.
    void setClock(std::function<qint64()> clock);

    // For the views (pass revision from a binding). A sura or verse that does not exist
    // gives 0 or false.
    Q_INVOKABLE int countOf(int sura, int revision = 0) const;
    // The memorised share of the sura's verses, 0 to 1.
    Q_INVOKABLE double fractionOf(int sura, int revision = 0) const;
    Q_INVOKABLE bool isMemorised(int sura, int ayah, int revision = 0) const;
    // "3 of 7 ayahs memorised", in the interface language.
    Q_INVOKABLE QString describe(int sura, int revision = 0) const;
    // What the reader is asked before a sura's progress is forgotten, naming the sura.
    Q_INVOKABLE QString resetQuestion(int sura) const;

    // The verse was revealed word by word without a peek: it counts as memorised from now
    // (again: its time moves on, the count stays). A verse that does not exist is ignored.
    Q_INVOKABLE void record(int sura, int ayah);
    // Forgets the memorised verses of the sura.
    Q_INVOKABLE void resetSura(int sura);
    // Reads the file again (another process may have written it).
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void revisionChanged();
    // A short message for a toast: a change that was not stored, a file that cannot be read.
    void notice(const QString &text);

private:
    // Sends a write; false from it or a throw counts as a failure.
    void write(std::function<bool(BookmarkRepository &)> job);
    void writeDone(bool ok, const QString &reason);
    void load();
    void apply(const QList<MemorisedVerse> &verses);
    void touch();

    QPointer<DbWorker> m_worker;
    std::shared_ptr<BookmarkRepository> m_repo;
    QPointer<Localization> m_l10n;
    std::function<qint64()> m_clock;
    // By verse id (1..6236) and by sura (1..114): what a row binding asks, without a lookup.
    std::bitset<SuraList::kVerseCount + 1> m_memorised;
    std::array<int, SuraList::kSuraCount + 1> m_counts {};
    int m_total = 0;
    bool m_loaded = false;
    int m_revision = 0;
    // Writes handed to the worker in all, and those not back yet. A read is applied only
    // when no write was handed over after it (the worker runs jobs in order, so it then
    // holds every change shown).
    quint64 m_writesSent = 0;
    int m_writesPending = 0;
    // The copy may differ from the file (not read yet, or a write failed): read it again
    // once no write is pending.
    bool m_stale = true;
};
