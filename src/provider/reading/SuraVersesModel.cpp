/*
 * Feeds a QML list with one row per verse, read asynchronously from the data provider for a sura,
 * a mushaf page or a list of verse ids. A change of what is read leads to reload(), which raises
 * m_generation, empties the rows and starts readSura, readPage or readListChunk; the answers pass
 * through rowsOf into setContent or appendContent. A continuation carries the generation it
 * started with and touches the rows only while that is still the current one. data() works out
 * words, glosses, translation entries and page markers on request and caches them in mutable
 * fields of the row, which forgetDerived clears when only the display changes. Nothing is read
 * until componentComplete() has run and a provider is set.
 */
#include "provider/reading/SuraVersesModel.h"

#include <QSet>

#include "model/SuraAyah.h"
#include "model/SuraList.h"
#include "platform/l10n/InterfaceText.h"
#include "platform/system/Deployment.h"
#include "platform/system/LogCategories.h"
#include "provider/content/DataProvider.h"
#include "repository/db/DatabaseError.h"
#include "util/analytics/MakerLinks.h"
#include "util/arabic/ArabicUtils.h"
#include "util/quran/QuranData.h"
#include "util/quran/QuranInfo.h"
#include "util/search/SearchHighlighter.h"
#include "util/text/HtmlSanitizer.h"
#include "util/text/Util.h"

#include <QChar>
#include <QHash>

#include <algorithm>

namespace {

// True when the piece holds nothing that takes a place of its own: combining marks and invisible
// format characters such as joiners. An empty piece also gives true, so splitWords skips empty
// parts before asking.
bool isMarkOnly(QStringView piece)
{
    for (const QChar c : piece) {
        switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

SuraVersesModel::SuraVersesModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

SuraVersesModel::~SuraVersesModel() = default;

int SuraVersesModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent must give 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QHash<int, QByteArray> SuraVersesModel::roleNames() const
{
    return {
        {SuraRole, "sura"},
        {AyahRole, "ayah"},
        {VerseIdRole, "verseId"},
        {TextRole, "text"},
        {WordsRole, "words"},
        {GlossesRole, "glosses"},
        {HasWordsRole, "hasWords"},
        {TranslationsRole, "translations"},
        {PageMarkerRole, "pageMarker"},
        {PageMarkerTextRole, "pageMarkerText"},
        {IsFirstRole, "isFirst"},
        {StartsSuraRole, "startsSura"},
        {SuraMeccanRole, "suraMeccan"},
        {SuraAyahCountTextRole, "suraAyahCountText"},
        {SuraMeaningRole, "suraMeaning"},
        {SuraShowsBismillahRole, "suraShowsBismillah"},
        {SuraTitleRole, "suraTitle"},
        {PlaceRole, "place"},
        {SuraNameRole, "suraName"},
    };
}

QVariant SuraVersesModel::data(const QModelIndex &index, int role) const
{
    // The sign is tested before the cast to size_t, which would turn a negative row into a huge
    // number.
    if (!index.isValid() || index.row() < 0 || std::size_t(index.row()) >= m_rows.size())
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case SuraRole:
        return row.verse.sura;
    case AyahRole:
        return row.verse.ayah;
    case VerseIdRole:
        return SuraAyah(row.verse.sura, row.verse.ayah).toId();
    case TextRole:
        return row.verse.text;
    case WordsRole:
        return arabicWordsOf(row);
    case GlossesRole:
        // Gloss n belongs to word n of the split text, so the words are split first and their
        // number sets the length of the gloss list. The result stays in the row until
        // forgetDerived(true, ...) or a new read drops it.
        if (!row.glosses)
            row.glosses = glossesFor(arabicWordsOf(row).size(), row.words);
        return *row.glosses;
    case HasWordsRole:
        return !row.words.isEmpty();
    case TranslationsRole:
        return translationEntriesOf(row);
    case PageMarkerRole:
    case PageMarkerTextRole: {
        // A page is its own marker.
        if (m_page > 0)
            return role == PageMarkerRole ? QVariant(0) : QVariant(QString());
        // A 0 for "no page starts here" is cached too, so the layout is asked once per row.
        // forgetDerived leaves this field alone because font, search and direction do not move
        // page starts; another script brings new rows through reload().
        if (!row.pageMarker)
            row.pageMarker = m_data ? pageStartingAt(m_data->quranData(), row.verse.sura, row.verse.ayah) : 0;
        if (role == PageMarkerRole)
            return *row.pageMarker;
        return *row.pageMarker > 0 ? pageLabel(*row.pageMarker) : QString();
    }
    case IsFirstRole:
        return index.row() == 0;
    case StartsSuraRole:
        return row.verse.ayah == 1;
    case SuraMeccanRole: {
        const Sura *sura = SuraList::bySura(row.verse.sura);
        return sura && sura->type == SuraType::meccan;
    }
    case SuraAyahCountTextRole:
        return ayahCountLabel(row.verse.sura);
    case SuraMeaningRole:
        // The text keys count suras from 0 while the rows count from 1: sura 1 reads "sura_0" and
        // sura 114 reads "sura_113".
        return InterfaceText::get(QByteArray("sura_" + QByteArray::number(row.verse.sura - 1)).constData());
    case SuraShowsBismillahRole:
        return row.verse.sura != 1 && row.verse.sura != 9;
    // Built anew on each request, as the other localised labels are, so relabel() only has to
    // announce a change and has no cache to clear.
    case PlaceRole:
        return QuranInfo::getLocalisedString(m_localization, row.verse.sura) + u':'
            + QuranInfo::getLocalisedString(m_localization, row.verse.ayah);
    case SuraNameRole:
        return QuranInfo::getSurahName(m_localization, row.verse.sura);
    case SuraTitleRole: {
        const Sura *sura = SuraList::bySura(row.verse.sura);
        return sura ? sura->title() : QString();
    }
    default:
        return {};
    }
}

void SuraVersesModel::componentComplete()
{
    // QML assigns the properties one by one before this call. Until the flag is set reload()
    // returns at once, so those assignments cost no reads and a single one starts here with the
    // final values.
    m_complete = true;
    reload();
}

void SuraVersesModel::setDataProvider(DataProvider *provider)
{
    if (m_data == provider)
        return;
    // Without this the former provider would go on triggering reloads of rows that now come from
    // another one.
    if (m_data)
        disconnect(m_data, nullptr, this, nullptr);
    m_data = provider;
    if (m_data) {
        // A new script changes the text: read again. A new word database changes only the
        // glosses: they are read for the rows shown and changed in place, so the reader
        // keeps the place in the list.
        connect(m_data, &DataProvider::dataChanged, this, [this] {
            // Glosses can be replaced in place only when there are rows, no read is running and
            // the script is the one they were read in. In any other case the verses themselves may
            // be out of date, so all is read again.
            if (!m_rows.empty() && !m_loading && m_contentScript == m_data->quranScript())
                reloadGlosses();
            else
                reload();
        });
        // Another view asked the stores to be opened again after a failure.
        connect(m_data, &DataProvider::reloadRequested, this, &SuraVersesModel::reload);
        // A tap on a word of these cards opens the word study, which reads the corpus.
        m_data->prepareWordStudy();
    }
    Q_EMIT dataProviderChanged();
    reload();
}

void SuraVersesModel::setAnalytics(AnalyticsManager *analytics)
{
    if (m_analytics == analytics)
        return;
    m_analytics = analytics;
    Q_EMIT analyticsChanged();
}

void SuraVersesModel::setSura(int sura)
{
    if (m_sura == sura)
        return;
    m_sura = sura;
    Q_EMIT suraChanged();
    // pageLabel and ayahCountText notify through labelsChanged, not through suraChanged or
    // pageChanged, so both signals are needed for the bindings to follow.
    Q_EMIT labelsChanged();
    reload();
}

void SuraVersesModel::setPage(int page)
{
    if (m_page == page)
        return;
    m_page = page;
    Q_EMIT pageChanged();
    Q_EMIT labelsChanged();
    reload();
}

void SuraVersesModel::setVerseIds(const QList<int> &ids)
{
    // The m_listMode test lets the first assignment through even when it is an empty list, equal
    // to the initial value. That assignment turns list mode on, and nothing here turns it off
    // again; from then on the list wins over page and sura in reload().
    if (m_listMode && m_verseIds == ids)
        return;
    // The comparison needs the former list, so m_verseIds is replaced only after removeListedRows
    // has answered.
    if (m_listMode && removeListedRows(ids)) {
        m_verseIds = ids;
        Q_EMIT verseIdsChanged();
        return;
    }
    m_verseIds = ids;
    m_listMode = true;
    Q_EMIT verseIdsChanged();
    reload();
}

// A list that lost some of its verses (one taken out of a collection) drops their rows
// in place: reading the rest again would flash the list and lose its scroll.
bool SuraVersesModel::removeListedRows(const QList<int> &ids)
{
    // Dropping rows works only when they match the current list one to one. While later chunks are
    // still to come there are fewer rows than ids, for example 12 rows for 500 ids. With a limit,
    // a removal would have to pull in a verse from beyond it, which needs a read.
    if (m_loading || m_limit > 0 || ids.size() >= m_verseIds.size() || m_rows.size() != std::size_t(m_verseIds.size()))
        return false;
    // ids must be the current list with some entries left out, in the same order.
    qsizetype at = 0;
    // One pass tests for a subsequence. With the current list 7, 5, 3 the new list 7, 3 matches at
    // 7, passes over 5 and matches at 3, so at ends at 2, the full size. The new list 3, 7 matches
    // only the 3, at ends at 1, and the caller reads again.
    for (const int id : m_verseIds) {
        if (at < ids.size() && ids.at(at) == id)
            ++at;
    }
    if (at != ids.size())
        return false;
    const QSet<int> kept(ids.begin(), ids.end());
    // From the end backwards, so that erasing a row does not shift the rows still to be looked at.
    // Each removal is announced on its own because the dropped rows need not be neighbours.
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        const Verse &verse = m_rows[std::size_t(row)].verse;
        if (kept.contains(SuraAyah(verse.sura, verse.ayah).toId()))
            continue;
        beginRemoveRows({}, row, row);
        m_rows.erase(m_rows.begin() + row);
        endRemoveRows();
    }
    Q_EMIT countChanged();
    return true;
}

void SuraVersesModel::setLimit(int limit)
{
    if (m_limit == limit)
        return;
    m_limit = limit;
    Q_EMIT verseIdsChanged();
    if (m_listMode)
        reload();
}

void SuraVersesModel::setArabicFont(const QString &storedName)
{
    if (m_arabicFontName == storedName)
        return;
    m_arabicFontName = storedName;
    m_arabicFont = getArabicFont(storedName);
    // The new font must be in place before this call: it emits dataChanged, and a view may ask for
    // the words again inside that signal.
    forgetDerived(true, false);
    Q_EMIT arabicFontChanged();
}

void SuraVersesModel::setQuranScript(int script)
{
    const QuranScript value = quranScriptFromStored(script);
    if (m_script == value)
        return;
    m_script = value;
    // This script only steers how the text is adapted in splitWords. The verses stay as they were
    // read; a text in another script arrives through the provider's dataChanged.
    forgetDerived(true, false);
    Q_EMIT quranScriptChanged();
}

void SuraVersesModel::setFonts(FontRegistry *fonts)
{
    if (m_fonts == fonts)
        return;
    m_fonts = fonts;
    forgetDerived(true, false);
    Q_EMIT fontsChanged();
}

void SuraVersesModel::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    if (m_localization)
        disconnect(m_localization, nullptr, this, nullptr);
    m_localization = localization;
    if (m_localization)
        connect(m_localization, &Localization::languageChanged, this, &SuraVersesModel::relabel);
    Q_EMIT localizationChanged();
    relabel();
}

void SuraVersesModel::relabel()
{
    Q_EMIT labelsChanged();
    // Without a list of roles dataChanged stands for all of them, which suits a language change.
    // The test for rows is needed because index(-1) would give an invalid range.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

void SuraVersesModel::setInterfaceRightToLeft(bool rtl)
{
    if (m_interfaceRtl == rtl)
        return;
    m_interfaceRtl = rtl;
    // The direction is baked into the cached translation entries, while the Arabic words do not
    // depend on it.
    forgetDerived(false, true);
    Q_EMIT interfaceRightToLeftChanged();
}

void SuraVersesModel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    forgetDerived(false, true);
    Q_EMIT searchTextChanged();
}

void SuraVersesModel::setSearchColor(const QColor &colour)
{
    if (m_searchColor == colour)
        return;
    m_searchColor = colour;
    // The colour enters an entry only when there is a text to mark; without one the cached entries
    // are still right.
    if (!m_searchText.isEmpty())
        forgetDerived(false, true);
    Q_EMIT searchColorChanged();
}

bool SuraVersesModel::meccan() const
{
    const Sura *sura = SuraList::bySura(m_sura);
    return sura && sura->type == SuraType::meccan;
}

int SuraVersesModel::ayahCount() const
{
    return QuranInfo::getAyahCount(m_sura);
}

QString SuraVersesModel::ayahCountText() const
{
    return ayahCountLabel(m_sura);
}

QString SuraVersesModel::ayahCountLabel(int sura) const
{
    return InterfaceText::get(
        "sura_ayah_count",
        {{QLatin1String("count"), QuranInfo::getLocalisedString(m_localization, QuranInfo::getAyahCount(sura))}});
}

QString SuraVersesModel::pageLabel(int page) const
{
    return InterfaceText::get("quran_page_number",
                              {{QLatin1String("page"), QuranInfo::getLocalisedString(m_localization, page)}});
}

void SuraVersesModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void SuraVersesModel::clearRows()
{
    // An empty list needs no reset, so repeated reloads do not disturb the view with resets that
    // change nothing.
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
    Q_EMIT countChanged();
}

// Drops cached results and tells the view which roles to ask for again; the values are rebuilt
// lazily by data(). Words and glosses go together, since a new split can change the number of
// words and with it the length of the gloss list.
void SuraVersesModel::forgetDerived(bool words, bool translations)
{
    if (m_rows.empty())
        return;
    QList<int> roles;
    for (Row &row : m_rows) {
        if (words) {
            row.arabicWords.reset();
            row.glosses.reset();
        }
        if (translations)
            row.translationEntries.reset();
    }
    if (words)
        roles << WordsRole << GlossesRole;
    if (translations)
        roles << TranslationsRole;
    Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), roles);
}

void SuraVersesModel::reloadGlosses()
{
    QList<int> ids;
    ids.reserve(qsizetype(m_rows.size()));
    for (const Row &row : m_rows)
        ids.append(SuraAyah(row.verse.sura, row.verse.ayah).toId());
    // The generation is taken but not raised: the verses stay valid, and a reload() started
    // meanwhile makes this answer stale.
    const quint64 generation = m_generation;
    m_data->getWordTranslationData(ids)
        .then(this,
              [this, generation](const QList<Word> &words) {
                  if (generation != m_generation)
                      return;
                  QHash<int, QList<Word>> byVerse;
                  for (const Word &word : words)
                      byVerse[SuraAyah(word.sura, word.ayah).toId()].append(word);
                  // Sent before any row changes, so that a view can note its position while the
                  // cards still have their former heights.
                  Q_EMIT glossesAboutToChange();
                  // A verse without word rows in the new database gets an empty list, which turns
                  // its hasWords to false.
                  for (Row &row : m_rows)
                      row.words = byVerse.value(SuraAyah(row.verse.sura, row.verse.ayah).toId());
                  // forgetDerived announces only the words and glosses roles, so hasWords needs
                  // its own signal. The caches are cleared after row.words is replaced; the other
                  // way round a view could refill them from the former words.
                  Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {HasWordsRole});
                  forgetDerived(true, false);
                  Q_EMIT glossesChanged();
              })
        .onFailed(this, [this, generation](const std::exception &error) {
            qCWarning(lcContent).noquote() << "Reading the new glosses failed:" << error.what();
            // The rows keep the glosses they had, and the failure is shown as a problem beside
            // them, not as an error in place of the verses.
            if (generation == m_generation)
                setProblems({InterfaceText::get("error_glosses_unreadable",
                                                {{QLatin1String("reason"), DatabaseError::reasonOf(error)}})});
        });
}

void SuraVersesModel::reload()
{
    const bool pageMode = m_page > 0;
    if (!m_complete || !m_data)
        return;
    // The upper bound for a page comes from the layout of the installed script, so the same number
    // can be valid in one script and not in another. List mode skips the test because it uses
    // neither page nor sura.
    if (!m_listMode && (pageMode ? m_page > m_data->quranData().pageCount() : !SuraList::bySura(m_sura)))
        return;
    // Raising the number retires the reads still under way: one started as generation 4 finds 5
    // when it answers and leaves the rows alone.
    const quint64 generation = ++m_generation;
    // Kept for the next dataChanged, where an equal script means that only the glosses have to be
    // read.
    m_contentScript = m_data->quranScript();
    clearRows();
    setError({});
    setProblems({});
    setLoading(true);

    // Until the content state has its stores the reads would find none; it signals once.
    if (!m_data->loaded()) {
        if (!m_waitingForContent) {
            m_waitingForContent = true;
            connect(
                m_data, &DataProvider::loadFinished, this,
                [this] {
                    m_waitingForContent = false;
                    reload();
                },
                Qt::SingleShotConnection);
        }
        // Loading stays on while waiting. The callback calls reload() again, which takes a new
        // generation and looks at the sura, page or list as they are by then.
        return;
    }
    if (!m_data->error().isEmpty()) {
        setError(m_data->error());
        setLoading(false);
        return;
    }
    if (m_listMode)
        readListChunk(generation, 0);
    else if (pageMode)
        readPage(generation);
    else
        readSura(generation);
}

// Reads the list piece by piece, each piece starting the next once its rows are in. A list of 900
// ids is read from 0, 12, 412 and 812, in pieces of 12, 400, 400 and 88; the call with from at 900
// ends the chain.
void SuraVersesModel::readListChunk(quint64 generation, qsizetype from)
{
    const qsizetype total = m_limit > 0 ? std::min<qsizetype>(m_limit, m_verseIds.size()) : m_verseIds.size();
    // An empty list starts no read, so the empty content is set here; otherwise loading would stay
    // on for good.
    if (from == 0 && total == 0) {
        setContent({}, {}, {});
        return;
    }
    if (from >= total)
        return;
    const qsizetype size = std::min<qsizetype>(from == 0 ? kFirstChunk : kChunk, total - from);
    const QList<int> chunk = m_verseIds.mid(from, size);
    m_data->readVerses(chunk)
        .then(this,
              [this, generation, from, size, chunk](ReadingContent read) {
                  if (generation != m_generation)
                      return;
                  // The verses in the list's order (a collection lists its newest first);
                  // the store answers in the order of the text.
                  QHash<int, qsizetype> position;
                  // The place is counted within the chunk, which is enough because chunks are
                  // appended in list order. For the chunk 300, 7 the places are 0 and 1, so verse
                  // 300 comes first although it is later in the text.
                  for (qsizetype i = 0; i < chunk.size(); ++i)
                      position.insert(chunk.at(i), i);
                  std::stable_sort(read.verses.begin(), read.verses.end(), [&](const Verse &a, const Verse &b) {
                      return position.value(SuraAyah(a.sura, a.ayah).toId())
                          < position.value(SuraAyah(b.sura, b.ayah).toId());
                  });
                  if (from == 0)
                      setContent(read);
                  else
                      appendContent(read);
                  // Started only after the rows of this chunk are in, so two chunks can never
                  // arrive in the wrong order.
                  readListChunk(generation, from + size);
              })
        .onFailed(this, [this, generation](const std::exception &error) {
            qCWarning(lcContent).noquote() << "Reading the listed verses failed:" << error.what();
            if (generation != m_generation)
                return;
            // When a later chunk fails, the rows of the earlier ones stay in the model and the
            // error is set beside them.
            setError(InterfaceText::get("error_arabic_unreadable",
                                        {{QLatin1String("reason"), DatabaseError::reasonOf(error)}}));
            setLoading(false);
        });
}

void SuraVersesModel::retry()
{
    if (!m_data)
        return;
    m_data->retry();
    // If the stores are not open yet, this reload() waits for loadFinished; otherwise it reads at
    // once.
    reload();
}

void SuraVersesModel::readSura(quint64 generation)
{
    read(generation, m_data->readSura(m_sura));
}

void SuraVersesModel::readPage(quint64 generation)
{
    const QList<int> ids = QuranInfo::getSuraAyahIdsPageBounds(m_data->quranData(), m_page);
    if (ids.isEmpty()) {
        // The IndoPak cover page holds no verse of its own.
        setContent({}, {}, {});
        return;
    }
    // Only the first and last id are used: they bound the page, and the store reads all that lies
    // between them, even across suras.
    read(generation, m_data->readVerseRange(ids.constFirst(), ids.constLast()));
}

void SuraVersesModel::read(quint64 generation, const QFuture<ReadingContent> &content)
{
    // Worked out now, since page and sura may have changed by the time a failure is logged.
    const QString what = m_page > 0 ? QStringLiteral("page %1").arg(m_page) : QStringLiteral("sura %1").arg(m_sura);
    // then() cannot be called on a const future. The copy shares the same result, so nothing is
    // read twice.
    QFuture<ReadingContent>(content)
        .then(this,
              [this, generation](const ReadingContent &read) {
                  if (generation == m_generation)
                      setContent(read);
              })
        .onFailed(this, [this, generation, what](const std::exception &error) {
            qCWarning(lcContent).noquote() << "Reading" << what << "failed:" << error.what();
            if (generation != m_generation)
                return;
            setError(InterfaceText::get("error_arabic_unreadable",
                                        {{QLatin1String("reason"), DatabaseError::reasonOf(error)}}));
            setLoading(false);
        });
}

void SuraVersesModel::setContent(const ReadingContent &content)
{
    // The problems go first, so a handler of loaded() already finds them.
    setProblems(content.problems);
    setContent(content.verses, content.translations, content.words);
}

void SuraVersesModel::setError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void SuraVersesModel::setProblems(const QStringList &problems)
{
    if (problems == m_problems)
        return;
    m_problems = problems;
    Q_EMIT problemsChanged();
}

QList<SuraVersesModel::Row> SuraVersesModel::rowsOf(const QList<Verse> &verses,
                                                    const QList<QList<Translation>> &translations,
                                                    const QList<Word> &words) const
{
    // Rows from several suras (a page, a list of results) meet their words and their
    // translations by sura and ayah: a translation that lacks a verse must not shift
    // every later verse onto its neighbour's text.
    QHash<int, QList<Word>> byVerse;
    for (const Word &word : words)
        byVerse[SuraAyah(word.sura, word.ayah).toId()].append(word);
    QList<QHash<int, qsizetype>> translationIndex;
    translationIndex.reserve(translations.size());
    // One index per translation, from verse id to position in its list, so each verse is found
    // without searching the list again.
    for (const QList<Translation> &list : translations) {
        QHash<int, qsizetype> index;
        index.reserve(list.size());
        for (qsizetype i = 0; i < list.size(); ++i)
            index.insert(SuraAyah(list.at(i).verse.sura, list.at(i).verse.ayah).toId(), i);
        translationIndex.append(index);
    }

    QList<Row> rows;
    rows.reserve(verses.size());
    for (const Verse &verse : verses) {
        Row row;
        row.verse = verse;
        const int id = SuraAyah(verse.sura, verse.ayah).toId();
        for (qsizetype t = 0; t < translations.size(); ++t) {
            const qsizetype at = translationIndex.at(t).value(id, -1);
            // A translation without this verse adds no entry. The position in row.translations is
            // therefore not the position in the outer list, and a card must take the name from the
            // entry itself.
            if (at >= 0)
                row.translations.append(translations.at(t).at(at));
        }
        row.words = byVerse.value(id);
        rows.append(std::move(row));
    }
    return rows;
}

void SuraVersesModel::setContent(const QList<Verse> &verses, const QList<QList<Translation>> &translations,
                                 const QList<Word> &words)
{
    // Built before the reset begins, so the model is between states only for the moves into
    // m_rows.
    QList<Row> rows = rowsOf(verses, translations, words);
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(std::size_t(rows.size()));
    for (Row &row : rows)
        m_rows.push_back(std::move(row));
    endResetModel();
    Q_EMIT countChanged();
    setLoading(false);
    // Comes last, so that a handler finds the rows, the count and the loading flag already
    // settled.
    Q_EMIT loaded();
}

void SuraVersesModel::appendContent(const ReadingContent &content)
{
    QList<Row> rows = rowsOf(content.verses, content.translations, content.words);
    // An empty insertion would give beginInsertRows a last row before the first, which Qt does not
    // allow.
    if (rows.isEmpty())
        return;
    setProblems(content.problems);
    const int first = int(m_rows.size());
    // The last row is inclusive: 400 new rows after 12 are announced as 12 to 411.
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    for (Row &row : rows)
        m_rows.push_back(std::move(row));
    endInsertRows();
    Q_EMIT countChanged();
}

bool SuraVersesModel::copyVerse(int row) const
{
    if (row < 0 || std::size_t(row) >= m_rows.size())
        return false;
    const Row &r = m_rows[std::size_t(row)];
    const MakerLinks links = MakerLinks::fromSettings(Deployment::settingsFor(this));
    // Takes the verse and translations as they were read, not the cached entries, which may hold
    // markup and search marks.
    return Util::copyText(r.verse, r.translations, links.appPage().toString(), m_analytics);
}

int SuraVersesModel::verseIdAt(int row) const
{
    if (row < 0 || std::size_t(row) >= m_rows.size())
        return 0;
    const Verse &verse = m_rows[std::size_t(row)].verse;
    return SuraAyah(verse.sura, verse.ayah).toId();
}

int SuraVersesModel::suraAt(int row) const
{
    return row >= 0 && std::size_t(row) < m_rows.size() ? m_rows[std::size_t(row)].verse.sura : 0;
}

int SuraVersesModel::ayahAt(int row) const
{
    return row >= 0 && std::size_t(row) < m_rows.size() ? m_rows[std::size_t(row)].verse.ayah : 0;
}

int SuraVersesModel::rowForAyahIndex(int ayahIndex) const
{
    if (m_rows.empty())
        return -1;
    // With 7 rows an index of 9 gives row 6 and an index of -2 gives row 0.
    return std::clamp(ayahIndex, 0, int(m_rows.size()) - 1);
}

int SuraVersesModel::rowForVerseId(int verseId) const
{
    if (m_rows.empty())
        return -1;
    const Verse &first = m_rows.front().verse;
    // Plain distance from the first row's id, with no search, so it relies on rows with
    // consecutive ids, as in a sura. If the first row has id 8, id 10 is row 2; an id before the
    // first gives a negative number and so -1.
    const int row = verseId - SuraAyah(first.sura, first.ayah).toId();
    return row >= 0 && std::size_t(row) < m_rows.size() ? row : -1;
}

int SuraVersesModel::rowForVerse(int sura, int ayah) const
{
    const SuraAyah verse(sura, ayah);
    // The pair is checked before toId(), so that a pair outside the text is not turned into an id
    // that belongs to another verse.
    return verse.isValidSuraAyah() ? rowForVerseId(verse.toId()) : -1;
}

int SuraVersesModel::wordCountAt(int row) const
{
    // Uses the same cached split as the words role, so the count agrees with the words the card
    // gets; a row not shown yet is split here.
    return row >= 0 && std::size_t(row) < m_rows.size() ? int(arabicWordsOf(m_rows[std::size_t(row)]).size()) : 0;
}

// The reference points into the row's cache. It holds until forgetDerived clears the words or the
// row goes away, so it should not be kept across a signal.
const QStringList &SuraVersesModel::arabicWordsOf(const Row &row) const
{
    if (!row.arabicWords)
        row.arabicWords = splitWords(row.verse.text, m_arabicFont, m_script, m_fonts);
    return *row.arabicWords;
}

QVariantList SuraVersesModel::translationEntriesOf(const Row &row) const
{
    if (!row.translationEntries) {
        QVariantList entries;
        entries.reserve(row.translations.size());
        for (const Translation &translation : row.translations)
            entries.append(translationEntry(translation));
        row.translationEntries = entries;
    }
    return *row.translationEntries;
}

QVariantMap SuraVersesModel::translationEntry(const Translation &translation) const
{
    const QString &raw = translation.verse.text;
    const QString visible = translation.isTafsir ? HtmlSanitizer::toPlainText(raw) : raw;
    // Tested on the visible text, so that what stands in a tafsir's markup does not decide its
    // script.
    const bool arabic = ArabicUtils::containArabic(visible);
    // An English text is set right to left only in a right-to-left interface; an Arabic text is so
    // in both.
    const bool rightToLeft = arabic || m_interfaceRtl;
    QString text;
    bool richText = false;
    if (!m_searchText.isEmpty()) {
        // Search results show tafsirs as plain text, so the marks stay readable.
        text = QStringLiteral("<div dir=\"%1\">").arg(rightToLeft ? QLatin1String("rtl") : QLatin1String("ltr"))
            + SearchHighlighter::highlightHtml(visible, m_searchText, m_searchColor) + QStringLiteral("</div>");
        // Tells the card to render markup. It must be set in just those branches that wrap the
        // text in a div, or the tags would show as letters.
        richText = true;
    } else if (translation.isTafsir) {
        text = QStringLiteral("<div dir=\"%1\" style=\"line-height: 150%\">")
                   .arg(rightToLeft ? QLatin1String("rtl") : QLatin1String("ltr"))
            + HtmlSanitizer::sanitize(raw) + QStringLiteral("</div>");
        richText = true;
    } else if (rightToLeft && !arabic) {
        // A Latin-script text in a right-to-left interface: the paragraph itself runs
        // right to left (punctuation at the left end), which plain text only learns
        // from a leading right-to-left mark.
        text = QChar(0x200F) + raw;
    } else {
        text = raw;
    }
    return {
        {QStringLiteral("title"), translation.title},       {QStringLiteral("text"), text},
        {QStringLiteral("isTafsir"), translation.isTafsir}, {QStringLiteral("richText"), richText},
        {QStringLiteral("rightToLeft"), rightToLeft},       {QStringLiteral("kitab"), arabic},
    };
}

QStringList SuraVersesModel::splitWords(const QString &text, ArabicFont font, QuranScript script, FontRegistry *fonts)
{
    // The adaptation comes before the split, so the pieces are made from the text as it is drawn
    // and marks it changes are judged in their final form.
    QString fixed = ArabicUtils::fixArabic(text, font, script).trimmed();
    if (fonts)
        fixed = fonts->adaptOpenTanween(font, fixed);
    QStringList out;
    // The pieces are views into fixed, which must stay unchanged until the loop ends. Only the
    // plain space separates; a no-break space stays inside its word.
    for (const QStringView piece : QStringView(fixed).split(u' ', Qt::SkipEmptyParts)) {
        // A word, a space and a lone pause mark give one entry, the mark joined to the word.
        // Without this the mark would count as a word and move all later glosses by one. A mark at
        // the very start has no word before it and stands alone.
        if (!out.isEmpty() && isMarkOnly(piece))
            out.last() += piece;
        else
            out.append(piece.toString());
    }
    return out;
}

QStringList SuraVersesModel::glossesFor(qsizetype wordCount, const QList<Word> &rows)
{
    // No word rows at all gives an empty list, not a list of blanks, which differs from a verse
    // where only some words lack a gloss.
    if (rows.isEmpty())
        return {};
    QStringList out;
    out.reserve(wordCount);
    // Word positions count from 1. With 3 words and rows for 1 and 3 the result has three entries,
    // the middle one empty, so later glosses keep their places.
    for (qsizetype id = 1; id <= wordCount; ++id) {
        QString gloss;
        for (const Word &row : rows) {
            if (row.word == id) {
                gloss = row.tr;
                break;
            }
        }
        // A missing gloss and a null one from the store both become an empty string that is not
        // null, so the list holds no null strings.
        out.append(gloss.isNull() ? QString(QLatin1String("")) : gloss);
    }
    return out;
}

int SuraVersesModel::pageStartingAt(const QuranData &layout, int sura, int ayah)
{
    const int page = QuranInfo::getPageFromSuraAndAyah(layout, sura, ayah);
    if (page < 1)
        return 0;
    // The verse's page is looked up first, then that page's first verse is compared with it: a
    // verse in the middle of page 3 finds page 3 but is not its start, and gives 0.
    return QuranInfo::getSuraAyahStartOfPage(layout, page) == SuraAyah(sura, ayah) ? page : 0;
}
