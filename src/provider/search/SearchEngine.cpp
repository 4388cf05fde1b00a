/*
 * Searches sura names, translations and, for an Arabic query, the folded Arabic text and the
 * corpus. A search fills in the matching suras and emits changed at once, then leaves the database
 * work to the worker and emits again when that ends; a ticket taken at the start lets the answer
 * of an outdated search be dropped. Suggestions take their own path: those from keywords, names
 * and numbers are built on the calling thread, and the worker appends those that need the
 * database. The worker's functions capture repositories and text by value, not this object.
 */
#include "provider/search/SearchEngine.h"

#include "model/SuraAyah.h"
#include "model/SuraList.h"
#include "platform/l10n/InterfaceText.h"
#include "platform/system/LogCategories.h"
#include "provider/content/DataProvider.h"
#include "repository/content/CorpusRepository.h"
#include "repository/content/QuranRepository.h"
#include "repository/content/TranslationRepository.h"
#include "repository/db/DatabaseError.h"
#include "repository/db/DbWorker.h"
#include "util/arabic/ArabicNormalizer.h"
#include "util/arabic/ArabicUtils.h"
#include "util/search/FtsQuery.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSet>

#include <algorithm>
#include <memory>

namespace {

// Removes only the straight apostrophe; curly ones stay. Names and queries both pass through here,
// so a name is found whether or not the reader types its apostrophe.
QString withoutApostrophes(QString text)
{
    text.remove(u'\'');
    return text;
}

// Text the reader typed, set apart from the sentence around it: an Arabic query must not
// turn an English sentence around, nor an English one an Arabic sentence.
QString isolated(const QString &text)
{
    // U+2068 opens an isolate whose direction comes from its own first strong letter, and U+2069
    // closes it. Both are needed, or the isolate would run on to the end of the paragraph.
    return QChar(0x2068) + text + QChar(0x2069);
}

// The sura number after "ar_sura_" in a key (0-based), or -1.
int suraIndexOfKey(const QString &key)
{
    static const QString prefix = QStringLiteral("ar_sura_");
    if (!key.startsWith(prefix))
        return -1;
    bool ok = false;
    const int index = QStringView(key).sliced(prefix.size()).toInt(&ok);
    // "ar_sura_0" gives 0 and "ar_sura_113" gives 113; "ar_sura_114" or a suffix that is not a
    // number gives −1.
    return ok && index >= 0 && index < SuraList::kSuraCount ? index : -1;
}

// A LIKE pattern that finds the folded letters inside longer words (the full-text match
// only finds word beginnings). % and _ typed are literal. The folded words already spell
// hamza, alef maqsura and ta marbuta one way, so no letter needs a wildcard.
QString likePattern(const QString &folded)
{
    QString pattern;
    pattern.reserve(folded.size() + 2);
    pattern += u'%';
    for (const QChar c : folded) {
        // The backslash is escaped too, or a typed one would act on the character after it. Typing
        // a%b gives %a\%b%, which needs a statement that treats the backslash as its escape
        // character.
        if (c == u'%' || c == u'_' || c == u'\\')
            pattern += u'\\';
        pattern += c;
    }
    pattern += u'%';
    return pattern;
}

// The verses a search found, and the words of each that belong to a searched root or
// lemma.
struct Found {
    QList<int> ids;
    QHash<int, QList<int>> marked;
};

} // namespace

QVariantMap SearchEngine::toVariantMap(const QHash<int, QList<int>> &positions)
{
    QVariantMap out;
    for (auto it = positions.begin(); it != positions.end(); ++it) {
        QVariantList list;
        for (int position : it.value())
            list.append(position);
        // A QVariantMap has string keys, so the words of verse 12 are looked up under "12".
        out.insert(QString::number(it.key()), list);
    }
    return out;
}

SearchEngine::SearchEngine(DataProvider *data, QObject *parent)
    : QObject(parent)
    , m_data(data)
{ }

QStringList SearchEngine::resultKindNames() const
{
    QStringList out;
    for (CorpusContentType kind : m_kinds)
        out.append(corpusContentTypeName(kind));
    return out;
}

QVariantList SearchEngine::suraResultList() const
{
    QVariantList out;
    for (int sura : m_suras) {
        // A number without an entry still gives a row, with an empty title.
        const Sura *entry = SuraList::bySura(sura);
        out.append(QVariantMap {{QStringLiteral("sura"), sura},
                                {QStringLiteral("title"), entry ? entry->title() : QString()}});
    }
    return out;
}

QString SearchEngine::showingResultsText() const
{
    return InterfaceText::get("search_showing_results", {{QLatin1String("term"), isolated(m_term)}});
}

QString SearchEngine::noResultsText() const
{
    return InterfaceText::get("search_no_results", {{QLatin1String("term"), isolated(m_term)}});
}

bool SearchEngine::containsIgnoreCase(const QString &text, const QString &part)
{
    // Only the text loses its apostrophes here, so part must come without them to match. An empty
    // part matches every text; callers have to rule it out first.
    return withoutApostrophes(text).toLower().contains(part.toLower());
}

const QList<SearchEngine::SuraName> &SearchEngine::suraNames()
{
    if (m_suraNamesLoaded)
        return m_suraNames;
    m_suraNamesLoaded = true;
    m_data->loadLocalisationSuraNames();
    // The English names first, in sura order, then the interface language's where they
    // differ, so a reader finds a sura by the name the sura list shows.
    QList<SuraName> english;
    const QHash<QString, QString> &strings = m_data->localizedStrings();
    for (auto it = strings.begin(); it != strings.end(); ++it) {
        const int index = suraIndexOfKey(it.key());
        if (index >= 0)
            english.append({index + 1, it.value()});
    }
    // The hash is walked in no fixed order, so the sort is what puts the names in sura order.
    std::sort(english.begin(), english.end(), [](const SuraName &a, const SuraName &b) { return a.sura < b.sura; });
    m_suraNames = english;
    // The loop runs over the separate English list because its body appends to m_suraNames. A sura
    // can thus have two entries, the English one always ahead of the local one.
    for (const SuraName &entry : english) {
        const QByteArray key = "ar_sura_" + QByteArray::number(entry.sura - 1);
        const QString local = InterfaceText::get(key.constData());
        // A result equal to the key is no name but a text that was not found, and is left out like
        // an empty one.
        if (!local.isEmpty() && local != entry.name && local != QLatin1String(key))
            m_suraNames.append({entry.sura, local});
    }
    return m_suraNames;
}

QList<int> SearchEngine::suraTitlesMatching(const QString &query)
{
    // The Arabic titles as written, or as typed without marks and hamza seats.
    QList<int> out;
    const bool arabic = ArabicUtils::containArabic(query);
    const QString folded = arabic ? ArabicNormalizer::fold(query) : QString();
    for (const Sura &sura : SuraList::list) {
        const QString title = sura.title();
        // A query made only of marks can fold to nothing, and an empty string is contained in
        // every title; the isEmpty check keeps that from matching all suras.
        if (title.contains(query) || (arabic && !folded.isEmpty() && ArabicNormalizer::fold(title).contains(folded)))
            out.append(sura.number);
    }
    return out;
}

QList<int> SearchEngine::searchSuraNames(const QString &query)
{
    // A blank query stops here, since an empty one would match every title and name.
    if (query.trimmed().isEmpty())
        return {};
    QList<int> out = suraTitlesMatching(query);
    for (const SuraName &entry : suraNames()) {
        // A sura already found by its Arabic title, or by its English name, is not added again for
        // another name.
        if (!out.contains(entry.sura) && containsIgnoreCase(entry.name, query))
            out.append(entry.sura);
    }
    return out;
}

void SearchEngine::searchAndWait(const QString &query)
{
    searchQueryInAllPlaces(query);
    // A query without searchable words is finished before the call returns. No further signal
    // would follow, and the loop below would wait for ever.
    if (!m_searching)
        return;
    QEventLoop loop;
    // The loop is the connection's context, so the connection ends with it and the captured
    // reference cannot outlive it. The first changed signal may come while the search still runs,
    // hence the test of m_searching.
    connect(this, &SearchEngine::changed, &loop, [this, &loop] {
        if (!m_searching)
            loop.quit();
    });
    loop.exec();
}

void SearchEngine::appendKind(CorpusContentType kind)
{
    if (!m_kinds.contains(kind))
        m_kinds.append(kind);
}

void SearchEngine::searchQueryInAllPlaces(const QString &query)
{
    const QString q = withoutApostrophes(query);
    // Taken before any state is reset: from here on, the answer of an earlier search no longer
    // counts as current and cannot overwrite the new results.
    const quint64 ticket = m_request.next();
    m_term = q;
    m_kinds = {CorpusContentType::ALL};
    m_suras.clear();
    m_verseIds.clear();
    m_markedWords.clear();
    m_error.clear();
    m_searching = true;

    QElapsedTimer timer;
    timer.start();
    m_suras = searchSuraNames(q);
    if (!m_suras.isEmpty())
        appendKind(CorpusContentType::Surahs);
    qCDebug(lcContent).noquote() << "sura names searched in" << timer.elapsed() << "ms";
    // Sent while m_searching is still true, so the suras can be shown before the verses arrive.
    Q_EMIT changed();
    searchTranslations(ticket, q);
}

void SearchEngine::searchTranslations(quint64 ticket, const QString &query)
{
    const QString expression = FtsQuery::allWords(query, true);
    const bool arabic = ArabicUtils::containArabic(query);
    const QString foldedExpression = arabic ? FtsQuery::allWords(ArabicNormalizer::fold(query), true) : QString();
    // Nothing to look up in the verses: the search ends here, on the same call, and the suras
    // found by name stay.
    if (expression.isEmpty()) {
        m_searching = false;
        Q_EMIT changed();
        return;
    }
    const auto translations = m_data->translationRepositories();
    const auto arabicText = arabic ? m_data->arabicSearchRepository() : nullptr;
    const auto corpus = arabic ? m_data->corpusRepository() : nullptr;
    // Shared because the answer arrives after this function has returned; a local timer would be
    // gone by then.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    m_data->worker()
        ->run([translations, arabicText, corpus, expression, foldedExpression, query] {
            // Selection order, then each store's order, each verse once; the screens list
            // them in text order.
            QList<int> ids;
            QSet<int> seen;
            const auto collect = [&](const QList<int> &found) {
                for (int id : found) {
                    if (!seen.contains(id)) {
                        seen.insert(id);
                        ids.append(id);
                    }
                }
            };
            for (const auto &repo : translations)
                collect(repo->searchVerseIds(expression));
            if (arabicText)
                collect(arabicText->searchFoldedIds(foldedExpression));
            // Verse ids rise through the text, so the sort gives text order whatever order the
            // stores answered in.
            std::sort(ids.begin(), ids.end());
            Found found {ids, {}};
            if (corpus) {
                // Marked words are an extra. A failure here is caught on its own and leaves them
                // empty, while a failure in the verse searches above goes on to onFailed and ends
                // the search with an error.
                try {
                    found.marked = corpus->getWordPositions(query.trimmed(), CorpusContentType::ALL);
                } catch (const std::exception &e) {
                    qCWarning(lcContent).noquote() << "No words to mark:" << e.what();
                }
            }
            return found;
        })
        .then(this,
              [this, ticket, timer](const Found &found) {
                  const QList<int> &ids = found.ids;
                  // The ticket is outdated after a newer search or clearSearch. This runs in the
                  // thread of this object, so the test and the changes below cannot be interrupted
                  // by a new search.
                  if (!m_request.isCurrent(ticket))
                      return;
                  qCDebug(lcContent).noquote()
                      << "translations searched in" << timer->elapsed() << "ms:" << ids.size() << "verses";
                  m_searching = false;
                  m_verseIds = ids;
                  m_markedWords = toVariantMap(found.marked);
                  if (!ids.isEmpty())
                      appendKind(CorpusContentType::Verses);
                  Q_EMIT changed();
              })
        .onFailed(this, [this, ticket](const std::exception &e) {
            // Exceptions thrown in the worker skip the step above and arrive here. An outdated
            // search must not show its error over the results of a newer one.
            if (!m_request.isCurrent(ticket))
                return;
            qCWarning(lcContent).noquote() << "The search failed:" << e.what();
            m_searching = false;
            m_error = InterfaceText::get("search_error", {{QLatin1String("reason"), DatabaseError::reasonOf(e)}});
            Q_EMIT changed();
        });
}

void SearchEngine::clearSearch()
{
    // The worker is not stopped; its answer simply fails the ticket test when it arrives. Without
    // this, a search still running would fill the cleared lists again.
    m_request.invalidate();
    m_suras.clear();
    m_verseIds.clear();
    m_markedWords.clear();
    m_searching = false;
    m_error.clear();
    Q_EMIT changed();
}

QFuture<QList<SearchSuggestions>> SearchEngine::getSearchSuggestions(const QString &query)
{
    QList<SearchSuggestions> head;
    if (query.isEmpty())
        return QtFuture::makeReadyFuture(head);
    // The reader must have typed the whole keyword: "My Dictionary" brings the entry, "dict" does
    // not.
    if (containsIgnoreCase(query, QStringLiteral("dictionary")))
        head.append({query, SuggestionType::Dictionary, InterfaceText::get("search_browse_dictionary")});
    if (containsIgnoreCase(query, QStringLiteral("index")) || containsIgnoreCase(query, QStringLiteral("topic")))
        head.append({query, SuggestionType::QuranRootIndex, InterfaceText::get("search_browse_topics")});

    const QString q = withoutApostrophes(query);
    // Only spaces and apostrophes were typed, so no keyword matched either and the answer is
    // empty.
    if (q.trimmed().isEmpty())
        return QtFuture::makeReadyFuture(head);
    const bool arabic = ArabicUtils::containArabic(q);
    head.append(
        {q, SuggestionType::ALL, InterfaceText::get("search_everywhere", {{QLatin1String("query"), isolated(q)}})});

    // One sura can be reached by title, name and number; an equal suggestion is listed once, at
    // its first place.
    const auto addUnique = [&head](const SearchSuggestions &suggestion) {
        if (!head.contains(suggestion))
            head.append(suggestion);
    };
    const auto namedSura = [](int sura, const QString &name) {
        return SearchSuggestions(
            QString::number(sura), SuggestionType::Sura,
            InterfaceText::get("search_sura_named",
                               {{QLatin1String("name"), name}, {QLatin1String("number"), QString::number(sura)}}));
    };
    // Takes the first entry of the sura, which is the English name because suraNames puts those
    // first. Empty when the sura has none.
    const auto englishName = [this](int sura) {
        for (const SuraName &entry : suraNames()) {
            if (entry.sura == sura)
                return entry.name;
        }
        return QString();
    };

    // The Arabic titles, first by number, then by the name the reader knows them by.
    const QString folded = arabic ? ArabicNormalizer::fold(q) : QString();
    const QList<int> titled = suraTitlesMatching(q);
    for (int sura : titled)
        addUnique({QString::number(sura), SuggestionType::Sura,
                   InterfaceText::get("search_sura_number", {{QLatin1String("number"), QString::number(sura)}})});
    for (int sura : titled)
        addUnique(namedSura(sura, englishName(sura)));
    // A single character occurs in too many names to narrow the choice.
    if (q.size() > 1) {
        for (const SuraName &entry : suraNames()) {
            if (containsIgnoreCase(entry.name, q))
                addUnique(namedSura(entry.sura, entry.name));
        }
    }
    bool isNumber = false;
    const int number = q.trimmed().toInt(&isNumber);
    // The ranges overlap: 36 offers both the sura and the page, 300 only the page, and 605
    // neither.
    if (isNumber) {
        if (number >= 1 && number <= SuraList::kSuraCount)
            addUnique(namedSura(number, englishName(number)));
        if (number >= 1 && number <= 604)
            addUnique({QString::number(number), SuggestionType::Page,
                       InterfaceText::get("search_page", {{QLatin1String("number"), QString::number(number)}})});
    }

    const QString expression = FtsQuery::allWords(q, true);
    const auto translations = m_data->translationRepositories();
    const auto arabicText = arabic ? m_data->arabicSearchRepository() : nullptr;
    const auto corpus = arabic ? m_data->corpusRepository() : nullptr;
    // The suggestions so far travel along as a copy and come first in the result. They are not
    // shown earlier than the database ones, as the future delivers the whole list at once.
    return m_data->worker()->run([head, translations, arabicText, corpus, expression, folded, q] {
        QList<SearchSuggestions> out = head;
        if (expression.isEmpty())
            return out;
        for (const auto &repo : translations) {
            for (const QString &snippet : repo->getSnippet(expression)) {
                QString value = snippet;
                // The label keeps the dots that mark a cut, but the text to search for must not:
                // "...the straight path..." becomes "the straight path".
                value.remove(QStringLiteral("..."));
                out.append({value.trimmed(), SuggestionType::Translation, snippet});
            }
        }
        if (!arabicText)
            return out;
        // The verse typed in full first (its words in order), then verses holding
        // every word, then verses holding the letters inside longer words.
        QSet<int> seen;
        int added = 0;
        const auto addVerses = [&](const QList<Verse> &verses) {
            for (const Verse &verse : verses) {
                const int id = SuraAyah(verse.sura, verse.ayah).toId();
                // The count and the set are shared by all the rounds below, so a verse found again
                // by a looser match takes up no place. The limit covers Arabic verses only, not
                // the translation snippets above.
                if (added >= kArabicSuggestionLimit || seen.contains(id))
                    continue;
                seen.insert(id);
                ++added;
                out.append({verse.text, SuggestionType::Translation, verse.text, verse.sura, verse.ayah});
            }
        };
        const QStringList words = FtsQuery::words(folded);
        // Counts letters without the spaces between words, so two words of one letter each still
        // take the short path. With no letters, neither branch below runs.
        const qsizetype letters = words.join(QString()).size();
        // Letters found inside longer words: the distinct words holding them, then the
        // verses holding those words (a scan of every verse costs too much per keystroke).
        const auto addInfix = [&](const QString &part) {
            const QStringList found = arabicText->searchFoldedWords(likePattern(part), kArabicSuggestionLimit * 2);
            // Without a matching word there is nothing to build the verse query from.
            if (!found.isEmpty())
                addVerses(arabicText->searchFolded(FtsQuery::anyOf(found), kArabicSuggestionLimit));
        };
        if (letters > 0 && letters <= 2) {
            // One or two letters begin too many words for a prefix match to be cheap.
            addInfix(words.join(QString()));
        } else if (letters > 2) {
            addVerses(arabicText->searchFolded(FtsQuery::phrase(folded, true), kArabicSuggestionLimit));
            // Each round runs only while places are left. A single word skips this one, since a
            // phrase of one word already asks for the same verses, and goes on to the search
            // inside longer words.
            if (added < kArabicSuggestionLimit && words.size() > 1)
                addVerses(arabicText->searchFolded(FtsQuery::allWords(folded, true), kArabicSuggestionLimit));
            if (added < kArabicSuggestionLimit && words.size() == 1)
                addInfix(words.constFirst());
        }
        if (corpus) {
            // The corpus is an optional part of the content: without it the Arabic
            // suggestions still come, only the word study ones do not.
            const QString text = q.trimmed();
            try {
                // The three checks are independent: a text that is a word, a lemma and a root
                // gives three entries. If one throws, the later checks are skipped, but what has
                // been collected is still returned.
                if (corpus->arabicWordExists(text))
                    out.append({text, SuggestionType::Word,
                                InterfaceText::get("search_explore_word", {{QLatin1String("text"), text}})});
                if (corpus->lemmaExists(text))
                    out.append({text, SuggestionType::Lemma,
                                InterfaceText::get("search_explore_lemma", {{QLatin1String("text"), text}})});
                if (corpus->rootExists(text))
                    out.append({text, SuggestionType::Root,
                                InterfaceText::get("search_explore_root", {{QLatin1String("text"), text}})});
            } catch (const std::exception &e) {
                qCWarning(lcContent).noquote() << "No word study suggestions:" << e.what();
            }
        }
        return out;
    });
}
