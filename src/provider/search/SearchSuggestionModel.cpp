/*
 * Keeps the suggestion list in step with the query by asking the content state asynchronously and
 * replacing the whole list when the answer arrives. A new query or provider leads to request(),
 * which takes a ticket; the answer is checked against that ticket before it reaches setItems() or
 * setError(). The items and the query they answer are stored together, so a caller can tell
 * whether the list fits the text it holds.
 */
#include "provider/search/SearchSuggestionModel.h"

#include "platform/l10n/InterfaceText.h"
#include "platform/l10n/Localization.h"
#include "platform/system/LogCategories.h"
#include "provider/content/DataProvider.h"
#include "repository/db/DatabaseError.h"
#include "util/quran/QuranInfo.h"

SearchSuggestionModel::SearchSuggestionModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int SearchSuggestionModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a row has no children.
    return parent.isValid() ? 0 : int(m_items.size());
}

QHash<int, QByteArray> SearchSuggestionModel::roleNames() const
{
    return {{SuggestionRole, "suggestion"},
            {TypeRole, "type"},
            {DisplayTextRole, "displayText"},
            {IconRole, "iconKind"},
            {PlaceRole, "place"}};
}

QVariant SearchSuggestionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const SearchSuggestions &item = m_items.at(index.row());
    switch (role) {
    case SuggestionRole:
        return item.suggestion;
    case TypeRole:
        return suggestionTypeName(item.type);
    case DisplayTextRole:
        return item.displayText;
    case IconRole:
        return item.icon() == SearchSuggestions::Icon::Open ? QStringLiteral("open") : QStringLiteral("search");
    case PlaceRole:
        // Suggestions without a verse give an empty string rather than an invalid value. Sura 2,
        // ayah 255 gives "2:255", each number written by the localization.
        if (item.sura <= 0)
            return QString();
        return QuranInfo::getLocalisedString(m_localization, item.sura) + u':'
            + QuranInfo::getLocalisedString(m_localization, item.ayah);
    default:
        return {};
    }
}

void SearchSuggestionModel::setDataProvider(DataProvider *provider)
{
    if (m_data == provider)
        return;
    m_data = provider;
    Q_EMIT dataProviderChanged();
    request();
}

Localization *SearchSuggestionModel::localization() const
{
    return m_localization;
}

void SearchSuggestionModel::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    m_localization = localization;
    Q_EMIT dataProviderChanged();
    // The verse place is the one role that reads the localization, so the rows are refreshed in
    // place without a reset.
    if (!m_items.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_items.size()) - 1), {PlaceRole});
}

void SearchSuggestionModel::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    Q_EMIT queryChanged();
    request();
}

SearchSuggestions SearchSuggestionModel::at(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row) : SearchSuggestions();
}

void SearchSuggestionModel::clear()
{
    // Invalidated first, so that an answer still under way cannot refill the cleared list. The
    // query is emptied directly because setQuery() would start a request; typing the same text
    // afterwards counts as a change and asks again.
    m_request.invalidate();
    m_query.clear();
    setItems({}, {});
    setError({});
    Q_EMIT queryChanged();
}

void SearchSuggestionModel::request()
{
    // Taken before the early return, so emptying the field also outdates a pending answer: the one
    // for "ab" is dropped once the query is "".
    const quint64 ticket = m_request.next();
    if (!m_data || m_query.isEmpty()) {
        setItems(m_query, {});
        return;
    }
    const QString query = m_query;
    // Passing this as context runs both handlers in the model's thread and drops them if the model
    // is destroyed first.
    m_data->getSearchSuggestions(query)
        .then(this,
              [this, ticket, query](const QList<SearchSuggestions> &items) {
                  if (!m_request.isCurrent(ticket))
                      return;
                  setError({});
                  setItems(query, items);
              })
        .onFailed(this, [this, ticket](const std::exception &e) {
            // Logged even for a superseded request, while the reader sees only the current one's
            // error. answeredQuery keeps its old value on failure, so the kept list is not taken
            // for an answer to the new text.
            qCWarning(lcContent).noquote() << "Suggestions failed:" << e.what();
            if (m_request.isCurrent(ticket))
                setError(InterfaceText::get("search_suggestions_error",
                                            {{QLatin1String("reason"), DatabaseError::reasonOf(e)}}));
        });
}

void SearchSuggestionModel::setItems(const QString &query, const QList<SearchSuggestions> &items)
{
    // An unchanged answer skips the reset, which would make views rebuild their rows. Equal items
    // for a different query still pass, because answeredQuery is announced through countChanged.
    if (items == m_items && query == m_answered)
        return;
    beginResetModel();
    m_items = items;
    m_answered = query;
    endResetModel();
    Q_EMIT countChanged();
}

void SearchSuggestionModel::setError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}
