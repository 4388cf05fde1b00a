#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AnalyticsManager;
class DataProvider;
class Routes;
class SearchSuggestionModel;
class SearchSuggestions;

// What the search page and the search pop-up do with the reader's choice. The page
// searches in place and shows the results under its field; the pop-up opens a result
// page for a search and the reading views for a sura or a page, then asks to close.
class SearchPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("provider/content/DataProvider.h")
    Q_MOC_INCLUDE("provider/search/SearchSuggestionModel.h")
    Q_MOC_INCLUDE("provider/shell/Routes.h")
    Q_MOC_INCLUDE("util/analytics/AnalyticsManager.h")
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY dependenciesChanged)
    Q_PROPERTY(Routes *routes READ routes WRITE setRoutes NOTIFY dependenciesChanged)
    Q_PROPERTY(AnalyticsManager *analytics READ analytics WRITE setAnalytics NOTIFY dependenciesChanged)
    // The pop-up's choices instead of the page's.
    Q_PROPERTY(bool popup READ popup WRITE setPopup NOTIFY dependenciesChanged)
    // What the page shows results for; a single character is kept but not searched.
    Q_PROPERTY(QString term READ term NOTIFY termChanged)
    // The term was long enough to search for: the page shows the results.
    Q_PROPERTY(bool searched READ searched NOTIFY termChanged)

public:
    explicit SearchPageState(QObject *parent = nullptr);

    [[nodiscard]] DataProvider *dataProvider() const { return m_data; }
    void setDataProvider(DataProvider *provider);
    [[nodiscard]] Routes *routes() const { return m_routes; }
    void setRoutes(Routes *routes);
    [[nodiscard]] AnalyticsManager *analytics() const { return m_analytics; }
    void setAnalytics(AnalyticsManager *analytics);
    [[nodiscard]] bool popup() const { return m_popup; }
    void setPopup(bool popup);
    [[nodiscard]] QString term() const { return m_term; }
    [[nodiscard]] bool searched() const { return m_searched; }

    // Acts on a row of the suggestions.
    Q_INVOKABLE void choose(SearchSuggestionModel *suggestions, int row);
    void choose(const SearchSuggestions &suggestion);
    // The field was submitted: the first suggestion when the list answers this text,
    // else a full search for it.
    Q_INVOKABLE void submit(SearchSuggestionModel *suggestions, const QString &text);
    // Makes text the term and, from two characters on (apostrophes do not count),
    // searches everywhere for it. event: whether this is the reader's own search.
    Q_INVOKABLE void search(const QString &text, bool event = true);
    // The field was cleared: the results go, the tabs stay until the next search.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void dependenciesChanged();
    void termChanged();
    // The pop-up has opened a screen and should close.
    void closeRequested();

private:
    void setTerm(const QString &term, bool searched);
    void sendEvent(const QString &name, const QString &page, const QVariantMap &parameters = {});
    void openTokenPage(const QString &text, const QString &kind, const char *event);

    QPointer<DataProvider> m_data;
    QPointer<Routes> m_routes;
    QPointer<AnalyticsManager> m_analytics;
    bool m_popup = false;
    QString m_term;
    bool m_searched = false;
};
