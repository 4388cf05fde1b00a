/*
 * Turns a page's inputs (a text and kind, or a list of verses) into verse ids, words to mark and a
 * title. The setters that bear on the lookup skip an unchanged value, announce a new one and ask
 * scheduleReload() for a lookup on a later turn of the event loop. reload() then starts two jobs,
 * one for the ids and one for the words, and their results come back on this object's thread. Each
 * result carries the ticket taken by its reload(), so an answer to an earlier request is dropped.
 */
#include "provider/search/TokenResultState.h"

#include "model/SuraAyah.h"
#include "platform/l10n/InterfaceText.h"
#include "platform/l10n/Localization.h"
#include "platform/system/LogCategories.h"
#include "provider/content/DataProvider.h"
#include "provider/search/SearchEngine.h"
#include "repository/content/CorpusRepository.h"
#include "repository/db/DatabaseError.h"
#include "repository/db/DbWorker.h"
#include "util/quran/QuranInfo.h"

#include <QSet>
#include <QTimer>

TokenResultState::TokenResultState(QObject *parent)
    : QObject(parent)
{ }

DataProvider *TokenResultState::dataProvider() const
{
    return m_data;
}

void TokenResultState::setDataProvider(DataProvider *provider)
{
    if (m_data == provider)
        return;
    m_data = provider;
    Q_EMIT inputChanged();
    scheduleReload();
}

Localization *TokenResultState::localization() const
{
    return qobject_cast<Localization *>(m_localization.data());
}

void TokenResultState::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    m_localization = localization;
    Q_EMIT inputChanged();
    // The language touches the wording and digits of the title but not the verses, so the view is
    // told without a new lookup.
    Q_EMIT resultChanged();
}

void TokenResultState::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT inputChanged();
    scheduleReload();
}

void TokenResultState::setKindName(const QString &name)
{
    // A name that matches none of the three candidates ends as ALL instead of being refused.
    CorpusContentType kind = CorpusContentType::ALL;
    for (CorpusContentType candidate : {CorpusContentType::Word, CorpusContentType::Lemma, CorpusContentType::Root}) {
        if (corpusContentTypeName(candidate) == name)
            kind = candidate;
    }
    if (m_kind == kind)
        return;
    m_kind = kind;
    Q_EMIT inputChanged();
    scheduleReload();
}

void TokenResultState::setVerses(const QVariantList &verses)
{
    if (m_verses == verses)
        return;
    m_verses = verses;
    Q_EMIT inputChanged();
    scheduleReload();
}

QString TokenResultState::title() const
{
    const QString count = QuranInfo::getLocalisedString(localization(), m_verseIds.size());
    // The Arabic text is isolated so that it neither turns the sentence around nor takes
    // the count with it.
    const Localization *l10n = localization();
    const QString sentence = InterfaceText::get(
        m_verseIds.size() < 2 ? "search_found_once" : "search_found_times",
        {{QLatin1String("text"), QChar(0x2068) + m_text + QChar(0x2069)}, {QLatin1String("count"), count}});
    // In a left-to-right interface the leading mark sets the sentence's direction outright,
    // whatever the text in it. Without a localization the interface counts as left-to-right.
    return l10n && l10n->rightToLeft() ? sentence : QChar(0x200E) + sentence;
}

// The inputs arrive one by one as the page is made; one lookup follows them all.
void TokenResultState::scheduleReload()
{
    if (m_reloadPending)
        return;
    m_reloadPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the lookup, so an input changed in answer to its resultChanged() can
        // schedule another one.
        m_reloadPending = false;
        reload();
    });
}

void TokenResultState::reload()
{
    if (!m_data)
        return;
    const quint64 ticket = m_request.next();
    m_loading = true;
    m_error.clear();
    Q_EMIT resultChanged();

    QList<int> given;
    QSet<int> seen;
    for (const QVariant &entry : m_verses) {
        const QVariantMap map = entry.toMap();
        const SuraAyah verse(map.value(QStringLiteral("sura")).toInt(), map.value(QStringLiteral("ayah")).toInt());
        // toId() runs before the validity test, so it gets numbers raised to at least 1; a missing
        // key reads as 0. The test below asks the pair as it was given, so a raised pair does not
        // slip in as a verse.
        const int id = SuraAyah(std::max(verse.sura, 1), std::max(verse.ayah, 1)).toId();
        if (verse.isValidSuraAyah() && !seen.contains(id)) {
            seen.insert(id);
            given.append(id);
        }
    }
    // Decided by what was handed in, not by what passed the test: a list of invalid verses gives
    // an empty result, not a corpus lookup.
    const bool useGiven = !m_verses.isEmpty();
    const auto corpus = m_data->corpusRepository();
    // The worker's job gets copies and no pointer to this object, so later input changes cannot
    // reach it while it runs.
    const QString text = m_text;
    const CorpusContentType kind = m_kind;
    // The verses first, so the first cards show; the words to mark follow in a job of
    // their own (a frequent root has thousands).
    const auto verseIds = [](const QList<Corpus> &rows) {
        QList<int> ids;
        QSet<int> seen;
        for (const Corpus &row : rows) {
            // One verse may come in several rows: 2:5, 2:5, 3:1 give two ids, so count() counts
            // verses, not occurrences.
            const int id = SuraAyah(std::max(row.surah, 1), std::max(row.ayah, 1)).toId();
            if (!seen.contains(id)) {
                seen.insert(id);
                ids.append(id);
            }
        }
        return ids;
    };
    (useGiven ? QtFuture::makeReadyFuture(given) : m_data->getCorpusData(text, kind).then(verseIds))
        .then(this,
              [this, ticket](const QList<int> &ids) {
                  if (!m_request.isCurrent(ticket))
                      return;
                  m_verseIds = ids;
                  m_markedWords.clear();
                  m_loading = false;
                  Q_EMIT resultChanged();
              })
        .onFailed(this, [this, ticket](const std::exception &e) {
            // Logged before the ticket is checked: an outdated failure still reaches the log, but
            // not the page.
            qCWarning(lcContent).noquote() << "The corpus lookup failed:" << e.what();
            if (!m_request.isCurrent(ticket))
                return;
            m_loading = false;
            m_error = InterfaceText::get("search_error", {{QLatin1String("reason"), DatabaseError::reasonOf(e)}});
            Q_EMIT resultChanged();
        });
    m_data->worker()
        ->run([corpus, text, kind, useGiven] {
            return corpus->getWordPositions(text, useGiven ? CorpusContentType::ALL : kind);
        })
        .then(this,
              [this, ticket](const QHash<int, QList<int>> &positions) {
                  if (!m_request.isCurrent(ticket))
                      return;
                  m_markedWords = SearchEngine::toVariantMap(positions);
                  Q_EMIT resultChanged();
              })
        .onFailed(this, [](const std::exception &e) {
            // Without the marks the verses still show.
            qCWarning(lcContent).noquote() << "No words to mark:" << e.what();
        });
}
