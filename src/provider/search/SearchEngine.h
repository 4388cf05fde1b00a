#pragma once

#include "model/CorpusContentType.h"
#include "model/SearchSuggestions.h"
#include "util/search/LatestRequest.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class DataProvider;

// The search of the content state: a full search over the sura names, the selected
// translations and (for Arabic queries) the Arabic text, and the suggestions offered
// while the reader types. The result screens bind to its state; the verses themselves
// are read page by page by the result lists, from verseIds.
//
// A new search empties the previous results at once, and only the newest search may
// fill them: answers of a superseded search are dropped, so a slow old search can
// never overwrite a newer one or add its kinds to it.
class SearchEngine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content state owns the search")
    Q_PROPERTY(QString term READ term NOTIFY changed)
    // The member names of the result kinds, one tab each ("ALL", "Surahs", "Verses").
    Q_PROPERTY(QStringList resultKinds READ resultKindNames NOTIFY changed)
    // Each matching sura as {sura, title}: the number and the Arabic title.
    Q_PROPERTY(QVariantList suraResults READ suraResultList NOTIFY changed)
    Q_PROPERTY(QList<int> verseIds READ verseIds NOTIFY changed)
    Q_PROPERTY(int verseCount READ verseCount NOTIFY changed)
    // For an Arabic search: the positions of the words of each verse (keyed by its id)
    // whose root or lemma is the searched text.
    Q_PROPERTY(QVariantMap markedWords READ markedWords NOTIFY changed)
    // True from the start of a search until its store part has answered.
    Q_PROPERTY(bool searching READ searching NOTIFY changed)
    // "Showing Results for '…'" and "Nothing found for '…'" for the current term.
    Q_PROPERTY(QString showingResultsText READ showingResultsText NOTIFY changed)
    Q_PROPERTY(QString noResultsText READ noResultsText NOTIFY changed)
    // Why the stores could not answer the current search; empty when they did.
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    // Arabic verse texts offered as suggestions, at most (full-text matches first).
    static constexpr int kArabicSuggestionLimit = 8;

    explicit SearchEngine(DataProvider *data, QObject *parent = nullptr);

    [[nodiscard]] QString term() const { return m_term; }
    [[nodiscard]] const QList<CorpusContentType> &resultKinds() const { return m_kinds; }
    [[nodiscard]] QStringList resultKindNames() const;
    [[nodiscard]] const QList<int> &suraResults() const { return m_suras; }
    [[nodiscard]] QVariantList suraResultList() const;
    // The tab of a kind by its member name; -1 when the search found none of it.
    Q_INVOKABLE int indexOfKind(const QString &name) const { return int(resultKindNames().indexOf(name)); }
    [[nodiscard]] const QList<int> &verseIds() const { return m_verseIds; }
    [[nodiscard]] int verseCount() const { return int(m_verseIds.size()); }
    [[nodiscard]] QVariantMap markedWords() const { return m_markedWords; }
    // Word positions by verse id as the views take them (string keys, lists of numbers).
    [[nodiscard]] static QVariantMap toVariantMap(const QHash<int, QList<int>> &positions);
    [[nodiscard]] bool searching() const { return m_searching; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] QString showingResultsText() const;
    [[nodiscard]] QString noResultsText() const;

    // Starts a full search and returns at once; the results arrive through the state.
    Q_INVOKABLE void searchQueryInAllPlaces(const QString &query);
    // Searches and returns once the search has ended, running the event loop meanwhile:
    // for callers without views (the command line, benchmarks), never from a view.
    void searchAndWait(const QString &query);
    // Empties the sura and verse results; the kinds stay until the next search.
    Q_INVOKABLE void clearSearch();
    // What the query could mean, in the order the search bar shows it. Fails (with the
    // store's DatabaseError) when a store cannot answer.
    [[nodiscard]] QFuture<QList<SearchSuggestions>> getSearchSuggestions(const QString &query);

    // The text with every apostrophe removed, then lower-cased, contains part lower-cased.
    [[nodiscard]] static bool containsIgnoreCase(const QString &text, const QString &part);
    // The suras whose Arabic title or localised name holds the query, in sura order of
    // the titles, then of the names; each sura once.
    [[nodiscard]] QList<int> searchSuraNames(const QString &query);
    // The suras whose Arabic title holds the query, as written or folded, in sura order.
    [[nodiscard]] static QList<int> suraTitlesMatching(const QString &query);

Q_SIGNALS:
    void changed();

private:
    struct SuraName {
        int sura = 0;
        QString name;
    };

    void searchTranslations(quint64 ticket, const QString &query);
    void appendKind(CorpusContentType kind);
    [[nodiscard]] const QList<SuraName> &suraNames();

    DataProvider *m_data;
    LatestRequest m_request;
    QString m_term;
    QList<CorpusContentType> m_kinds;
    QList<int> m_suras;
    QList<int> m_verseIds;
    QVariantMap m_markedWords;
    bool m_searching = false;
    QString m_error;
    QList<SuraName> m_suraNames;
    bool m_suraNamesLoaded = false;
};
