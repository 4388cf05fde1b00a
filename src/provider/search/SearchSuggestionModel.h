#pragma once

#include "model/SearchSuggestions.h"
#include "util/search/LatestRequest.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class DataProvider;
class Localization;

// The suggestions under a search field. Every change of the query asks the content
// state again; only the answer to the newest query is shown, so a slow answer for an
// earlier keystroke never replaces a newer list. A failed answer leaves the list as it
// was and says why in error.
class SearchSuggestionModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("provider/content/DataProvider.h")
    Q_MOC_INCLUDE("platform/l10n/Localization.h")
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    // Digits of the verse places follow the interface language.
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY dataProviderChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // The query the shown list answers (it lags the typed query while an answer is due).
    Q_PROPERTY(QString answeredQuery READ answeredQuery NOTIFY countChanged)

public:
    enum Role {
        SuggestionRole = Qt::UserRole + 1,
        TypeRole,
        DisplayTextRole,
        // "open" for what opens a screen, "search" for what searches.
        IconRole,
        // "sura:ayah" of an Arabic verse, else empty.
        PlaceRole,
    };
    Q_ENUM(Role)

    explicit SearchSuggestionModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] DataProvider *dataProvider() const { return m_data; }
    void setDataProvider(DataProvider *provider);
    [[nodiscard]] Localization *localization() const;
    void setLocalization(Localization *localization);
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString &query);
    [[nodiscard]] int count() const { return int(m_items.size()); }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] QString answeredQuery() const { return m_answered; }

    [[nodiscard]] const QList<SearchSuggestions> &items() const { return m_items; }
    // The suggestion of a row; a default one (type ALL, empty) when there is none.
    [[nodiscard]] SearchSuggestions at(int row) const;
    // Forgets the list (the pop-up forgets it when it closes).
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void dataProviderChanged();
    void queryChanged();
    void countChanged();
    void errorChanged();

private:
    void request();
    void setItems(const QString &query, const QList<SearchSuggestions> &items);
    void setError(const QString &error);

    QPointer<DataProvider> m_data;
    QPointer<Localization> m_localization;
    QString m_query;
    QString m_answered;
    QList<SearchSuggestions> m_items;
    QString m_error;
    LatestRequest m_request;
};
