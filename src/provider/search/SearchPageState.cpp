/*
 * Turns submitted text or a chosen suggestion into an analytics event, a search in the content
 * state or a screen opened through the routes. Submitted text and chosen rows both end in the
 * choose() that takes a suggestion, which branches on its type and, for some types, on the pop-up
 * flag. search() stores the term before it starts the search, so bindings see the new term first.
 * Provider, routes and analytics are each checked for null before use.
 */
#include "provider/search/SearchPageState.h"

#include "model/SearchSuggestions.h"
#include "provider/content/DataProvider.h"
#include "provider/search/SearchSuggestionModel.h"
#include "provider/shell/Routes.h"
#include "util/analytics/AnalyticsManager.h"

SearchPageState::SearchPageState(QObject *parent)
    : QObject(parent)
{ }

void SearchPageState::setDataProvider(DataProvider *provider)
{
    if (m_data == provider)
        return;
    m_data = provider;
    // Asked for as soon as a provider is set, ahead of the first search. The equality check above
    // keeps a repeated binding from asking again.
    if (m_data)
        m_data->prepareSearch();
    Q_EMIT dependenciesChanged();
}

void SearchPageState::setRoutes(Routes *routes)
{
    if (m_routes == routes)
        return;
    m_routes = routes;
    Q_EMIT dependenciesChanged();
}

void SearchPageState::setAnalytics(AnalyticsManager *analytics)
{
    if (m_analytics == analytics)
        return;
    m_analytics = analytics;
    Q_EMIT dependenciesChanged();
}

void SearchPageState::setPopup(bool popup)
{
    if (m_popup == popup)
        return;
    m_popup = popup;
    Q_EMIT dependenciesChanged();
}

void SearchPageState::setTerm(const QString &term, bool searched)
{
    // Term and flag share one signal, so both are compared here and both are stored before it is
    // emitted; a listener never sees a new term with the old flag.
    if (m_term == term && m_searched == searched)
        return;
    m_term = term;
    m_searched = searched;
    Q_EMIT termChanged();
}

void SearchPageState::sendEvent(const QString &name, const QString &page, const QVariantMap &parameters)
{
    if (m_analytics)
        m_analytics->forEvent(name, page, parameters);
}

void SearchPageState::search(const QString &text, bool event)
{
    QString plain = text;
    // Only the length check uses this stripped copy; the search gets the text as typed. For
    // example, "a'" counts as one character and is not searched, while "a'b" counts as two and is.
    plain.remove(u'\'');
    const bool searching = plain.trimmed().size() >= 2 && m_data;
    setTerm(text, searching);
    if (!searching)
        return;
    if (event)
        sendEvent(QStringLiteral("Phrased Searched"), QStringLiteral("Phrase Searched"),
                  {{QStringLiteral("search_team"), text}});
    m_data->searchQueryInAllPlaces(text);
}

void SearchPageState::clear()
{
    setTerm({}, false);
    if (m_data)
        m_data->clearSearch();
}

void SearchPageState::submit(SearchSuggestionModel *suggestions, const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    // The list may still answer an earlier keystroke. With "rahma" submitted while answeredQuery
    // is "rahm", the first row would act on the wrong text, so an exact match is required.
    if (suggestions && suggestions->count() > 0 && suggestions->answeredQuery() == text) {
        choose(suggestions->at(0));
        return;
    }
    // The list for this text has not arrived yet; its first entry would be the full
    // search unless the text names the dictionary or the topics.
    choose(SearchSuggestions(text, SuggestionType::ALL, text));
}

void SearchPageState::choose(SearchSuggestionModel *suggestions, int row)
{
    if (suggestions && row >= 0 && row < suggestions->count())
        choose(suggestions->at(row));
}

// Shared end of the word, lemma and root choices: they differ only in the kind handed to the page
// and in the event name, which is read as Latin-1. The pop-up flag plays no part here.
void SearchPageState::openTokenPage(const QString &text, const QString &kind, const char *event)
{
    sendEvent(QString::fromLatin1(event), QString());
    if (m_routes)
        m_routes->openNamed(QStringLiteral("SurahViewTokenResultPage"),
                            {{QStringLiteral("text"), text}, {QStringLiteral("kind"), kind}});
    Q_EMIT closeRequested();
}

void SearchPageState::choose(const SearchSuggestions &suggestion)
{
    const QString &value = suggestion.suggestion;
    switch (suggestion.type) {
    case SuggestionType::ALL:
    case SuggestionType::Translation:
        // In the page, search() sends its own event, so this returns before the pop-up's event;
        // otherwise one choice would be counted twice.
        if (!m_popup) {
            search(value);
            return;
        }
        sendEvent(QStringLiteral("Phrased Searched"), QStringLiteral("Search Viewed"), suggestion.toMap());
        if (m_routes)
            m_routes->openNamed(QStringLiteral("SearchPopUpDetailPage"), {{QStringLiteral("query"), value}});
        Q_EMIT closeRequested();
        return;
    case SuggestionType::Sura: {
        const int sura = value.toInt();
        if (m_popup)
            sendEvent(QStringLiteral("Result Surah Viewed"), QStringLiteral("Search Viewed"),
                      {{QStringLiteral("surah"), value}, {QStringLiteral("ayah"), QStringLiteral("1")}});
        // Suras count from 1 but the route takes an index from 0, so "2" becomes openVerseList(1,
        // 0). Text that is no number converts to 0 and opens nothing.
        if (m_routes && sura >= 1)
            m_routes->openVerseList(sura - 1, 0);
        Q_EMIT closeRequested();
        return;
    }
    case SuggestionType::Page: {
        // The search page leaves a page number alone; the pop-up opens the page.
        if (!m_popup)
            return;
        sendEvent(QStringLiteral("Page Viewed"), QStringLiteral("Page Viewed"), {{QStringLiteral("page"), value}});
        const int page = value.toInt();
        // The same shift as for suras: page "1" opens index 0, and a value that does not convert
        // is stopped by the lower bound.
        if (m_routes && page >= 1)
            m_routes->openPage(page - 1);
        Q_EMIT closeRequested();
        return;
    }
    case SuggestionType::Dictionary:
        sendEvent(QStringLiteral("Dictionary Viewed"), QString());
        if (m_routes)
            m_routes->openNamed(QStringLiteral("DictionaryPage"));
        Q_EMIT closeRequested();
        return;
    case SuggestionType::QuranRootIndex:
        sendEvent(QStringLiteral("Explore Topics Viewed"), QString());
        if (m_routes)
            m_routes->openNamed(QStringLiteral("QuranIndexPage"));
        Q_EMIT closeRequested();
        return;
    case SuggestionType::Word:
        openTokenPage(value, QStringLiteral("Word"), "Word Searched");
        return;
    case SuggestionType::Lemma:
        openTokenPage(value, QStringLiteral("Lemma"), "Lemma Searched");
        return;
    case SuggestionType::Root:
        openTokenPage(value, QStringLiteral("Root"), "Root Searched");
        return;
    }
}
