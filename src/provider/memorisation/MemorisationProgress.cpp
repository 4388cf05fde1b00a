/*
 * Keeps a bitset of memorised verses with counts per sura and in total, and stores each change
 * through jobs on the database worker. A change goes into memory first and bumps the revision,
 * then its write is queued; the answer comes back through writeDone(). Reads replace the whole
 * copy through apply(), but only if no write was sent after the read was queued. A failed write
 * marks the copy stale, and the last pending write to return then starts a fresh read.
 */
#include "provider/memorisation/MemorisationProgress.h"

#include "model/SuraAyah.h"
#include "platform/l10n/InterfaceText.h"
#include "platform/l10n/Localization.h"
#include "platform/system/LogCategories.h"
#include "provider/library/BookmarkProvider.h"
#include "repository/db/DatabaseError.h"
#include "repository/db/DbWorker.h"
#include "repository/user/BookmarkRepository.h"
#include "util/quran/QuranInfo.h"

#include <QDateTime>

#include <optional>

namespace {
// What a job hands back: how it went, and for a read what the file holds.
struct Answer {
    bool ok = false;
    QString error;
    std::optional<QList<MemorisedVerse>> verses;
};

bool isSura(int sura)
{
    return sura >= 1 && sura <= SuraList::kSuraCount;
}
} // namespace

MemorisationProgress::MemorisationProgress(BookmarkProvider *library, DbWorker *worker, Localization *l10n,
                                           QObject *parent)
    : QObject(parent)
    , m_worker(worker)
    , m_repo(library ? library->repository() : nullptr)
    , m_l10n(l10n)
{
    // A merge changes the stored verses without passing through record(), so the copy has to be
    // read again.
    if (library)
        connect(library, &BookmarkProvider::libraryMerged, this, &MemorisationProgress::reload);
    // The descriptions are words of the interface language.
    if (l10n)
        connect(l10n, &Localization::languageChanged, this, &MemorisationProgress::touch);
    load();
}

MemorisationProgress::~MemorisationProgress() = default;

void MemorisationProgress::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

int MemorisationProgress::countOf(int sura, int) const
{
    // Slot 0 of the counts stays unused, so a sura number is its own index.
    return isSura(sura) ? m_counts[std::size_t(sura)] : 0;
}

double MemorisationProgress::fractionOf(int sura, int) const
{
    if (!isSura(sura))
        return 0;
    // The cast keeps the division from being an integer one: 3 memorised of 7 gives about 0.43,
    // not 0.
    return double(m_counts[std::size_t(sura)]) / QuranInfo::getAyahCount(sura);
}

bool MemorisationProgress::isMemorised(int sura, int ayah, int) const
{
    const SuraAyah verse(sura, ayah);
    // Validity is tested first because bitset::test throws on an index past its end.
    return verse.isValidSuraAyah() && m_memorised.test(std::size_t(verse.toId()));
}

QString MemorisationProgress::describe(int sura, int) const
{
    const auto number = [this](int n) { return m_l10n ? m_l10n->formatNumber(n) : QString::number(n); };
    return InterfaceText::get("memorised_of_total",
                              {{QLatin1String("count"), number(countOf(sura))},
                               {QLatin1String("total"), number(QuranInfo::getAyahCount(sura))}});
}

QString MemorisationProgress::resetQuestion(int sura) const
{
    return InterfaceText::get("memorise_reset_question",
                              {{QLatin1String("sura"), QuranInfo::getSurahName(m_l10n, sura)}});
}

void MemorisationProgress::record(int sura, int ayah)
{
    if (!SuraAyah(sura, ayah).isValidSuraAyah())
        return;
    const auto id = std::size_t(SuraAyah(sura, ayah).toId());
    // The counts move only when the bit does, so recording a verse twice cannot count it twice.
    // The write below still goes out, carrying the new time.
    if (!m_memorised.test(id)) {
        m_memorised.set(id);
        ++m_counts[std::size_t(sura)];
        ++m_total;
        touch();
    }
    const MemorisedVerse verse {sura, ayah, m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch()};
    write([verse](BookmarkRepository &repo) { return repo.recordMemorised(verse); });
}

void MemorisationProgress::resetSura(int sura)
{
    if (!isSura(sura))
        return;
    if (m_counts[std::size_t(sura)] > 0) {
        const int first = SuraAyah(sura, 1).toId();
        // The ids of a sura follow one another, so the loop runs from its first: sura 1 has 7
        // verses, so sura 2 starts at id 8.
        for (int ayah = 0; ayah < QuranInfo::getAyahCount(sura); ++ayah)
            m_memorised.reset(std::size_t(first + ayah));
        // The total gives up the sura's count before that count is zeroed.
        m_total -= m_counts[std::size_t(sura)];
        m_counts[std::size_t(sura)] = 0;
        touch();
    }
    // Written even when the copy shows none: another process may have recorded some.
    write([sura](BookmarkRepository &repo) {
        (void)repo.resetMemorised(sura);
        // The result of the reset is dropped, so only a throw makes this write fail.
        return true;
    });
}

void MemorisationProgress::reload()
{
    load();
}

void MemorisationProgress::write(std::function<bool(BookmarkRepository &)> job)
{
    if (!m_worker || !m_repo)
        return;
    // Counted before the job is queued, so a read already on its way sees that it is out of date.
    ++m_writesSent;
    ++m_writesPending;
    // The job holds its own share of the repository and catches its exceptions, so a failure comes
    // back as an answer with its reason.
    m_worker
        ->run([repo = m_repo, job = std::move(job)] {
            Answer answer;
            try {
                answer.ok = job(*repo);
            } catch (const std::exception &e) {
                answer.error = DatabaseError::reasonOf(e);
            }
            return answer;
        })
        .then(this, [this](const Answer &answer) { writeDone(answer.ok, answer.error); });
}

void MemorisationProgress::writeDone(bool ok, const QString &reason)
{
    --m_writesPending;
    if (!ok) {
        qCWarning(lcLibrary).noquote() << "A memorisation change was not stored:" << reason;
        // The reason is empty when the job returned false without throwing; a general text stands
        // in for it.
        Q_EMIT notice(InterfaceText::get(
            "memorisation_not_saved",
            {{QLatin1String("reason"), reason.isEmpty() ? InterfaceText::get("library_change_refused") : reason}}));
        m_stale = true;
    }
    // With two writes out and the first failing, one is still pending and nothing is read; the
    // second one's return starts the read, whether it succeeded or not.
    if (m_stale && m_writesPending == 0)
        load();
}

void MemorisationProgress::load()
{
    if (!m_worker || !m_repo) {
        // With nothing to read from, the progress counts as loaded and stays in memory only.
        m_loaded = true;
        return;
    }
    const quint64 sentBefore = m_writesSent;
    m_worker
        ->run([repo = m_repo] {
            Answer answer;
            try {
                answer.verses = repo->memorisedVerses();
                // Set after the read, so an answer that is ok always holds verses to apply.
                answer.ok = true;
            } catch (const std::exception &e) {
                answer.error = DatabaseError::reasonOf(e);
            }
            return answer;
        })
        .then(this, [this, sentBefore](const Answer &answer) {
            if (!answer.ok) {
                qCWarning(lcLibrary).noquote() << "The memorisation progress could not be read:" << answer.error;
                Q_EMIT notice(InterfaceText::get("memorisation_unreadable", {{QLatin1String("reason"), answer.error}}));
                // A failed first read still ends the loading; the progress in memory is left as it
                // is.
                if (!m_loaded) {
                    m_loaded = true;
                    touch();
                }
                return;
            }
            // A change handed over since is not in this read: the read after it is.
            if (sentBefore != m_writesSent)
                return;
            m_stale = false;
            apply(*answer.verses);
        });
}

void MemorisationProgress::apply(const QList<MemorisedVerse> &verses)
{
    std::bitset<SuraList::kVerseCount + 1> memorised;
    std::array<int, SuraList::kSuraCount + 1> counts {};
    for (const MemorisedVerse &verse : verses) {
        // The store lists only verses that exist, each once.
        memorised.set(std::size_t(SuraAyah(verse.sura, verse.ayah).toId()));
        ++counts[std::size_t(verse.sura)];
    }
    const bool first = !m_loaded;
    m_loaded = true;
    // The counts follow from the bits, so equal bits mean nothing changed. The first read is
    // announced even when it finds no verses, because loaded has just turned true.
    if (!first && memorised == m_memorised)
        return;
    m_memorised = memorised;
    m_counts = counts;
    m_total = int(verses.size());
    touch();
}

void MemorisationProgress::touch()
{
    ++m_revision;
    Q_EMIT revisionChanged();
}
