/*
 * Prepares the pages of a word study sheet, one for each corpus word of a verse. Changes of verse
 * or data provider lead through scheduleReload() to reload(), which reads the corpus and, if none
 * were given, the glosses; setRows() then aligns corpus words with the verse's text words and has
 * pageOf() build a map for each. New words, glosses or language rebuild the pages from the rows
 * already held. The current index counts corpus words from 0, while text words count from 1, and
 * m_alignment translates between them. The actions work on the pages or rows last built.
 */
#include "provider/wordstudy/CorpusWordsState.h"

#include "audio/AudioProvider.h"
#include "model/SuraAyah.h"
#include "model/ViewCorpus.h"
#include "model/Word.h"
#include "platform/l10n/InterfaceText.h"
#include "platform/l10n/Localization.h"
#include "platform/system/LogCategories.h"
#include "provider/content/DataProvider.h"
#include "provider/shell/Routes.h"
#include "repository/db/DatabaseError.h"
#include "util/analytics/AnalyticsManager.h"
#include "util/quran/QuranInfo.h"
#include "util/wordstudy/SegmentSplitter.h"

#include <QTimer>

#include <algorithm>

CorpusWordsState::CorpusWordsState(QObject *parent)
    : QObject(parent)
{ }

CorpusWordsState::~CorpusWordsState() = default;

DataProvider *CorpusWordsState::dataProvider() const
{
    return m_data;
}

void CorpusWordsState::setDataProvider(DataProvider *provider)
{
    if (m_data == provider)
        return;
    m_data = provider;
    Q_EMIT inputChanged();
    scheduleReload();
}

Localization *CorpusWordsState::localization() const
{
    return qobject_cast<Localization *>(m_localization.data());
}

void CorpusWordsState::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    m_localization = localization;
    Q_EMIT inputChanged();
    // Labels and their order follow the interface language.
    if (!m_rows.isEmpty())
        setRows(m_rows);
}

Routes *CorpusWordsState::routes() const
{
    return m_routes;
}

void CorpusWordsState::setRoutes(Routes *routes)
{
    if (m_routes == routes)
        return;
    m_routes = routes;
    Q_EMIT inputChanged();
}

AnalyticsManager *CorpusWordsState::analytics() const
{
    return m_analytics;
}

void CorpusWordsState::setAnalytics(AnalyticsManager *analytics)
{
    if (m_analytics == analytics)
        return;
    m_analytics = analytics;
    Q_EMIT inputChanged();
}

AudioProvider *CorpusWordsState::audio() const
{
    return qobject_cast<AudioProvider *>(m_audio.data());
}

void CorpusWordsState::setAudio(AudioProvider *audio)
{
    if (m_audio == audio)
        return;
    m_audio = audio;
    Q_EMIT inputChanged();
}

void CorpusWordsState::setSura(int sura)
{
    if (m_sura == sura)
        return;
    m_sura = sura;
    Q_EMIT inputChanged();
    scheduleReload();
}

void CorpusWordsState::setAyah(int ayah)
{
    if (m_ayah == ayah)
        return;
    m_ayah = ayah;
    Q_EMIT inputChanged();
    scheduleReload();
}

void CorpusWordsState::setWords(const QStringList &words)
{
    if (m_words == words)
        return;
    m_words = words;
    Q_EMIT inputChanged();
    // The alignment and the page texts depend on these words, but the corpus rows do not, so the
    // pages are rebuilt without another read.
    if (!m_rows.isEmpty())
        setRows(m_rows);
}

void CorpusWordsState::setGlosses(const QStringList &glosses)
{
    if (m_glosses == glosses)
        return;
    m_glosses = glosses;
    Q_EMIT inputChanged();
    if (!m_rows.isEmpty())
        setRows(m_rows);
}

// Does not move the page on show; the value is used by initialIndex() when pages are next built
// from empty.
void CorpusWordsState::setTappedWord(int word)
{
    if (m_tappedWord == word)
        return;
    m_tappedWord = word;
    Q_EMIT inputChanged();
}

void CorpusWordsState::setStartIndex(int index)
{
    if (m_startIndex == index)
        return;
    m_startIndex = index;
    Q_EMIT inputChanged();
}

void CorpusWordsState::setCurrentIndex(int index)
{
    // Ignores what a pager writes back while setRows() is swapping the pages; otherwise its reset
    // to the first page would replace the reader's place.
    if (m_replacingPages)
        return;
    // Never past either end, whatever a pager or a key asks for.
    const int clamped = m_pages.isEmpty() ? 0 : std::clamp(index, 0, int(m_pages.size()) - 1);
    if (m_currentIndex == clamped)
        return;
    m_currentIndex = clamped;
    Q_EMIT currentIndexChanged();
}

// Takes a text word counted from 1. One without a counterpart in the corpus leaves the current
// page as it is.
void CorpusWordsState::showTextWord(int word)
{
    const int corpus = m_alignment.corpusIndexOf(word - 1);
    if (corpus >= 0)
        setCurrentIndex(corpus);
}

// Gives the first text word aligned with the current page, counted from 1, or 0 when there is
// none.
int CorpusWordsState::currentTextWord() const
{
    const QList<int> text = m_alignment.textIndexesOf(m_currentIndex);
    return text.isEmpty() ? 0 : text.front() + 1;
}

// Sura, ayah and corpus word in the interface's digits: the first page of verse 2:255 gives
// "2:255:1". The last number can differ from the text's word number where the two sides divide
// words differently.
QString CorpusWordsState::place() const
{
    const Localization *l10n = localization();
    return QuranInfo::getLocalisedString(l10n, m_sura) + QLatin1Char(':') + QuranInfo::getLocalisedString(l10n, m_ayah)
        + QLatin1Char(':') + QuranInfo::getLocalisedString(l10n, m_currentIndex + 1);
}

QString CorpusWordsState::title() const
{
    if (m_sura < 1)
        return {};
    return QuranInfo::getSurahName(localization(), m_sura) + QLatin1Char(' ') + place();
}

QString CorpusWordsState::detailTitle() const
{
    if (m_sura < 1)
        return {};
    return QuranInfo::getSurahNameWithNumber(localization(), m_sura) + QLatin1Char(' ') + place();
}

// A start index from 0 upwards wins over the tapped word. Without one the tapped word is looked up
// in the alignment, and if that fails its own position is taken: word 4 gives 3, and word 0 gives
// 0. The result may lie past the last page; setRows() clamps it.
int CorpusWordsState::initialIndex() const
{
    if (m_startIndex >= 0)
        return m_startIndex;
    const int corpus = m_alignment.corpusIndexOf(m_tappedWord - 1);
    return corpus >= 0 ? corpus : std::max(0, m_tappedWord - 1);
}

// The inputs arrive one by one as the sheet is made; one lookup follows them all.
void CorpusWordsState::scheduleReload()
{
    // Setting the sura and then the ayah in one go queues a single reload, which sees both new
    // values.
    if (m_reloadPending)
        return;
    m_reloadPending = true;
    QTimer::singleShot(0, this, [this] {
        m_reloadPending = false;
        reload();
    });
}

// Without a data provider or with an invalid verse nothing is read, and the present pages stay.
void CorpusWordsState::reload()
{
    if (!m_data || !SuraAyah(m_sura, m_ayah).isValidSuraAyah())
        return;
    // Shared by the corpus and the gloss read, so that a newer reload makes both answers stale.
    const quint64 ticket = m_request.next();
    m_loading = true;
    m_error.clear();
    // Until the corpus answers the sheet is empty; the next pages start at the tapped word.
    m_rows.clear();
    // setRows() takes an empty m_pages as the sign to start from initialIndex(). With m_rows empty
    // too, the input setters do not rebuild pages of the verse being left.
    m_pages.clear();
    Q_EMIT pagesChanged();
    m_data->getCorpus(m_sura, m_ayah)
        .then(this,
              [this, ticket](const QList<Corpus> &rows) {
                  if (!m_request.isCurrent(ticket))
                      return;
                  m_loading = false;
                  setRows(rows);
              })
        .onFailed(this, [this, ticket](const std::exception &e) {
            qCWarning(lcContent).noquote() << "The corpus of a verse could not be read:" << e.what();
            if (!m_request.isCurrent(ticket))
                return;
            m_loading = false;
            m_error = InterfaceText::get("corpus_error", {{QLatin1String("reason"), DatabaseError::reasonOf(e)}});
            Q_EMIT pagesChanged();
        });
    // The glosses by the corpus's own word numbers: the text's may be fewer.
    if (m_glosses.isEmpty()) {
        // Either read may finish first. Glosses that come early are stored and picked up by
        // pageOf(); glosses that come late make setGlosses() rebuild the pages.
        m_data->getWordTranslationData({SuraAyah(m_sura, m_ayah).toId()})
            .then(this,
                  [this, ticket](const QList<Word> &words) {
                      if (!m_request.isCurrent(ticket))
                          return;
                      QStringList glosses;
                      for (const Word &word : words) {
                          if (word.sura != m_sura || word.ayah != m_ayah || word.word < 1)
                              continue;
                          // Pads up to the word's number, so a gap stays empty instead of shifting
                          // later glosses: words 1 and 3 give a list of three with nothing in the
                          // middle.
                          while (glosses.size() < word.word)
                              glosses.append(QString());
                          glosses[word.word - 1] = word.tr;
                      }
                      setGlosses(glosses);
                  })
            .onFailed(this, [](const std::exception &e) {
                // The words still show, without their glosses.
                qCWarning(lcContent).noquote() << "No glosses for the word study:" << e.what();
            });
    }
}

// Rebuilds the pages and keeps the current index, unless there were no pages before. The setters
// pass m_rows itself, for which the first assignment changes nothing.
void CorpusWordsState::setRows(const QList<Corpus> &rows)
{
    m_rows = rows;
    QStringList corpusWords;
    corpusWords.reserve(rows.size());
    for (const Corpus &row : rows) {
        // The segments joined are the whole word in the corpus's spelling, the form that is
        // compared with the verse's words.
        QString joined;
        for (int segment = 1; segment <= Corpus::kMaxSegments; ++segment)
            joined += row.ar(segment);
        corpusWords.append(joined);
    }
    // Must precede the loop over pageOf(), and initialIndex() as well, since both read the
    // alignment.
    m_alignment = WordAlignment(m_words, corpusWords);
    QVariantList pages;
    pages.reserve(rows.size());
    for (int i = 0; i < int(rows.size()); ++i)
        pages.append(pageOf(i, rows.at(i)));
    // Chosen before m_pages is overwritten, because the test is whether pages were there until
    // now.
    const int index = m_pages.isEmpty() ? initialIndex() : m_currentIndex;
    m_pages = pages;
    // A pager resets its own index when its pages are replaced; that is not a choice.
    m_replacingPages = true;
    Q_EMIT pagesChanged();
    m_replacingPages = false;
    const int clamped = m_pages.isEmpty() ? 0 : std::clamp(index, 0, int(m_pages.size()) - 1);
    m_currentIndex = clamped;
    // Emitted even when the number is unchanged: the pager may have reset itself meanwhile and
    // needs to be told the index again.
    Q_EMIT currentIndexChanged();
}

// Gathers what one page shows into a map. The lists of the generated view run in parallel, so
// position s names the same segment in texts, labelKeys, tags and colors, and ranges must hold an
// entry for each of them.
QVariantMap CorpusWordsState::pageOf(int index, const Corpus &row) const
{
    const ViewCorpus view = ViewCorpus::generate(row);
    // The word as the verse shows it when the two sides agree on it; else the corpus's
    // own spelling, whose segments are exactly its parts.
    QString text;
    QList<SegmentSplitter::Range> ranges;
    if (m_alignment.isOneToOne(index)) {
        text = m_words.at(m_alignment.textIndexesOf(index).front());
        // The verse's spelling can differ from the corpus's, so the segment borders have to be
        // found in it rather than added up from segment lengths.
        ranges = SegmentSplitter::split(text, view.texts);
    } else {
        for (const QString &segment : view.texts) {
            // The length of the text so far is where the segment starts: segments of 2 and 3
            // characters get the ranges 0 to 2 and 2 to 5.
            ranges.append({int(text.size()), int(segment.size())});
            text += segment;
        }
    }
    QVariantList segments;
    QVariantList labels;
    for (int s = 0; s < int(view.texts.size()); ++s) {
        const QString key = view.labelKeys.at(s);
        // A segment without a translation key is labelled with its plain tag.
        const QString label = key.isEmpty() ? view.tags.at(s) : InterfaceText::get(key.toLatin1().constData());
        const QString segmentText = view.texts.at(s);
        segments.append(QVariantMap {
            {QStringLiteral("start"), ranges.at(s).start},
            {QStringLiteral("length"), ranges.at(s).length},
            {QStringLiteral("color"), view.colors.at(s)},
            {QStringLiteral("text"), segmentText},
            // The elided yā' has no letters to show or to search for.
            {QStringLiteral("searchable"), !segmentText.trimmed().isEmpty()},
        });
        labels.append(QVariantMap {{QStringLiteral("text"), label}, {QStringLiteral("color"), view.colors.at(s)}});
    }
    // A left-to-right interface reads the labels from the left, so they run in the
    // opposite order to the segments they name.
    const Localization *l10n = localization();
    // Just the labels are turned; segments keep their order. With three segments, label 0 then
    // names segment 2. A missing localization counts as left-to-right.
    if (!(l10n && l10n->rightToLeft()))
        std::reverse(labels.begin(), labels.end());
    // One line of styled text, so that it wraps and centres as one.
    QStringList styled;
    for (const QVariant &entry : std::as_const(labels)) {
        const QVariantMap label = entry.toMap();
        // The label is escaped so that characters such as "<" are not read as markup. Both values
        // go into one arg() call, so a "%1" inside a label is not replaced in turn.
        styled.append(QStringLiteral("<font color=\"%1\">%2</font>")
                          .arg(label.value(QStringLiteral("color")).value<QColor>().name(),
                               label.value(QStringLiteral("text")).toString().toHtmlEscaped()));
    }
    // Can be empty for a corpus word with no text word, which the page reports as textWord 0, and
    // can hold several, of which the first is reported.
    const QList<int> textWords = m_alignment.textIndexesOf(index);
    return {
        {QStringLiteral("index"), index},
        {QStringLiteral("text"), text},
        {QStringLiteral("segments"), segments},
        {QStringLiteral("labels"), labels},
        {QStringLiteral("labelsText"), styled.join(QStringLiteral(" | "))},
        {QStringLiteral("gloss"), m_glosses.value(index)},
        {QStringLiteral("hasGloss"), !m_glosses.value(index).isEmpty()},
        {QStringLiteral("lemma"), view.lemma},
        {QStringLiteral("root"), view.root},
        {QStringLiteral("hasRoot"), view.hasRoot()},
        {QStringLiteral("hasLemma"), !view.lemma.isEmpty()},
        // Either leads to the word's other places: the root's, else the lemma's.
        {QStringLiteral("canExplore"), view.hasRoot() || !view.lemma.isEmpty()},
        {QStringLiteral("keyText"), view.rootOrLemma()},
        {QStringLiteral("textWord"), textWords.isEmpty() ? 0 : textWords.front() + 1},
    };
}

// Analytics are optional; without them the event is dropped and the action goes on.
void CorpusWordsState::sendEvent(const QString &name, const QString &page, const QVariantMap &parameters)
{
    if (m_analytics)
        m_analytics->forEvent(name, page, parameters);
}

// Common end of the three searches. Blank text opens nothing, and the result screen has to be
// declared in Routes under this name.
void CorpusWordsState::openTokens(const QString &text, const QString &kind)
{
    if (m_routes && !text.trimmed().isEmpty())
        m_routes->openNamed(QStringLiteral("SurahViewTokenResultPage"),
                            {{QStringLiteral("text"), text}, {QStringLiteral("kind"), kind}});
}

void CorpusWordsState::playCurrent()
{
    sendEvent(QStringLiteral("Word Played"), QString());
    // The player gets the word counted from 1, so page 0 plays word 1.
    if (AudioProvider *player = audio(); player && !m_pages.isEmpty())
        player->playWBWAudio(m_sura, m_ayah, m_currentIndex + 1);
}

void CorpusWordsState::openDetails()
{
    sendEvent(QStringLiteral("Word Details Viewed"), QString());
    if (!m_routes || m_pages.isEmpty())
        return;
    // Hands over the inputs of this state instead of its pages; startIndex is the page now on
    // show, counted from 0.
    m_routes->openNamed(QStringLiteral("CorpusDetailPage"),
                        {
                            {QStringLiteral("sura"), m_sura},
                            {QStringLiteral("ayah"), m_ayah},
                            {QStringLiteral("words"), m_words},
                            {QStringLiteral("glosses"), m_glosses},
                            {QStringLiteral("startIndex"), m_currentIndex},
                        });
}

// The segment number follows the page's "segments" list, not "labels", which may run the other
// way. Numbers outside the page are ignored.
void CorpusWordsState::searchSegment(int page, int segment, bool report)
{
    if (page < 0 || page >= m_pages.size())
        return;
    const QVariantList segments = m_pages.at(page).toMap().value(QStringLiteral("segments")).toList();
    if (segment < 0 || segment >= segments.size())
        return;
    const QVariantMap entry = segments.at(segment).toMap();
    // A segment that is blank once trimmed has no text to look for.
    if (!entry.value(QStringLiteral("searchable")).toBool())
        return;
    // Lets the caller run the search without the analytics event.
    if (report)
        sendEvent(QStringLiteral("Word Searched"), QString());
    openTokens(entry.value(QStringLiteral("text")).toString(), QStringLiteral("Word"));
}

void CorpusWordsState::searchLemma(int page)
{
    // Pages and rows share their numbering, since setRows() makes one page per row, so a page
    // number can index m_rows directly. A word without a lemma sends no event and opens nothing.
    if (page < 0 || page >= m_rows.size() || m_rows.at(page).lemma.isEmpty())
        return;
    sendEvent(QStringLiteral("Lemma Searched"), QString());
    openTokens(m_rows.at(page).lemma, QStringLiteral("Lemma"));
}

void CorpusWordsState::searchRoot(int page)
{
    // Same guard as for the lemma: a word without a root has nothing to search for.
    if (page < 0 || page >= m_rows.size() || m_rows.at(page).rootAr.isEmpty())
        return;
    sendEvent(QStringLiteral("Root Searched"), QString());
    openTokens(m_rows.at(page).rootAr, QStringLiteral("Root"));
}
