#include "provider/wordstudy/QuranIndexModel.h"

#include "platform/l10n/InterfaceText.h"
#include "platform/l10n/Localization.h"
#include "platform/system/LogCategories.h"
#include "provider/content/DataProvider.h"
#include "provider/shell/Routes.h"
#include "repository/db/DatabaseError.h"
#include "util/analytics/AnalyticsManager.h"
#include "util/quran/QuranInfo.h"

#include <QStringView>
#include <QTimer>

namespace {
// Text the reader typed, set apart so that it cannot turn the sentence around it.
QString isolated(const QString &text)
{
    return QChar(0x2068) + text + QChar(0x2069);
}
} // namespace

QuranIndexModel::QuranIndexModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

// Out of line: the pointers need the complete types, which the header only names.
DataProvider *QuranIndexModel::dataProvider() const
{
    return m_data;
}

Localization *QuranIndexModel::localization() const
{
    return m_localization;
}

Routes *QuranIndexModel::routes() const
{
    return m_routes;
}

AnalyticsManager *QuranIndexModel::analytics() const
{
    return m_analytics;
}

void QuranIndexModel::setDataProvider(DataProvider *provider)
{
    if (m_data == provider)
        return;
    m_data = provider;
    Q_EMIT dependenciesChanged();
    scheduleReload();
}

void QuranIndexModel::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    if (m_localization)
        disconnect(m_localization, nullptr, this, nullptr);
    m_localization = localization;
    if (m_localization)
        connect(m_localization, &Localization::languageChanged, this, [this] {
            repaint({VerseCountTextRole});
            Q_EMIT answerChanged();
        });
    Q_EMIT dependenciesChanged();
    repaint({VerseCountTextRole});
}

void QuranIndexModel::setRoutes(Routes *routes)
{
    if (m_routes == routes)
        return;
    m_routes = routes;
    Q_EMIT dependenciesChanged();
}

void QuranIndexModel::setAnalytics(AnalyticsManager *analytics)
{
    if (m_analytics == analytics)
        return;
    m_analytics = analytics;
    Q_EMIT dependenciesChanged();
}

void QuranIndexModel::setFilter(const QString &filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    Q_EMIT filterChanged();
    scheduleReload();
}

void QuranIndexModel::setHighlightColor(const QColor &color)
{
    if (m_highlightColor == color)
        return;
    m_highlightColor = color;
    Q_EMIT highlightColorChanged();
    repaint({HighlightedRole});
}

void QuranIndexModel::setLoader(Loader loader)
{
    m_loader = std::move(loader);
    scheduleReload();
}

QString QuranIndexModel::emptyText() const
{
    if (!m_answered || !m_rows.isEmpty() || !m_error.isEmpty())
        return {};
    return InterfaceText::get("search_no_results", {{QLatin1String("term"), isolated(m_answeredFilter.trimmed())}});
}

// The page sets its filter and its store one after the other as it is made; one request
// follows them both, and a burst of keystrokes within one turn of the event loop asks once.
void QuranIndexModel::scheduleReload()
{
    // Loading from the keystroke on, so nobody takes the last answer for this filter's;
    // and an answer still in flight is for an older filter, even though the request for
    // this one goes out only on the next turn of the event loop.
    m_request.invalidate();
    if (m_loader || m_data)
        setLoading(true);
    if (m_reloadPending)
        return;
    m_reloadPending = true;
    QTimer::singleShot(0, this, [this] {
        m_reloadPending = false;
        reload();
    });
}

void QuranIndexModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void QuranIndexModel::reload()
{
    Loader load = m_loader;
    if (!load && m_data)
        load = [data = m_data](const QString &filter) { return data->getAll(filter); };
    if (!load)
        return;
    const quint64 ticket = m_request.next();
    const QString filter = m_filter;
    setLoading(true);
    load(filter)
        .then(this,
              [this, ticket, filter](const QList<QuranIndex> &rows) {
                  if (m_request.isCurrent(ticket))
                      setAnswer(rows, filter, {});
              })
        .onFailed(this, [this, ticket, filter](const std::exception &e) {
            qCWarning(lcContent).noquote() << "The topic index could not be read:" << e.what();
            if (m_request.isCurrent(ticket))
                setAnswer({}, filter,
                          InterfaceText::get("error_topics_unreadable",
                                             {{QLatin1String("reason"), DatabaseError::reasonOf(e)}}));
        });
}

void QuranIndexModel::setAnswer(const QList<QuranIndex> &rows, const QString &filter, const QString &error)
{
    // Every row goes and the answer's rows come, rather than a reset: on a reset Qt 6.4's
    // ListView asks its delegate model to cancel a row it is still making from the old
    // rows, which the reset has already taken away ("DelegateModel::cancel: index out
    // range" while someone types fast); removed rows it handles.
    if (!m_rows.isEmpty()) {
        beginRemoveRows({}, 0, int(m_rows.size()) - 1);
        m_rows.clear();
        endRemoveRows();
    }
    m_answeredFilter = filter;
    m_error = error;
    m_answered = true;
    if (!rows.isEmpty()) {
        beginInsertRows({}, 0, int(rows.size()) - 1);
        m_rows = rows;
        endInsertRows();
    }
    setLoading(false);
    Q_EMIT answerChanged();
}

void QuranIndexModel::repaint(const QList<int> &roles)
{
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), roles);
}

int QuranIndexModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant QuranIndexModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QuranIndex &row = m_rows.at(index.row());
    // Worked out as the list asks: it asks only for the rows it shows, and a keystroke
    // replaces every row.
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return row.en.trimmed();
    case HighlightedRole:
        return highlight(row.en.trimmed(), m_answeredFilter.trimmed(), m_highlightColor);
    case VerseCountRole:
        return int(row.getSuraAyahs().size());
    case VerseCountTextRole:
        return QuranInfo::getLocalisedString(m_localization, row.getSuraAyahs().size());
    case VersesRole: {
        QVariantList verses;
        for (const SuraAyah &verse : row.getSuraAyahs())
            verses.append(QVariantMap {{QStringLiteral("sura"), verse.sura}, {QStringLiteral("ayah"), verse.ayah}});
        return verses;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> QuranIndexModel::roleNames() const
{
    return {
        {NameRole, "name"},
        {HighlightedRole, "highlighted"},
        {VerseCountRole, "verseCount"},
        {VerseCountTextRole, "verseCountText"},
        {VersesRole, "verses"},
    };
}

void QuranIndexModel::open(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    const QModelIndex at = index(row);
    if (m_analytics)
        m_analytics->forEvent(QStringLiteral("Topic Viewed"), QStringLiteral("Dictionary Viewed"));
    if (m_routes)
        m_routes->openNamed(QStringLiteral("SurahViewTokenResultPage"),
                            {{QStringLiteral("text"), data(at, NameRole)},
                             {QStringLiteral("kind"), QStringLiteral("ALL")},
                             {QStringLiteral("verses"), data(at, VersesRole)}});
}

QString QuranIndexModel::highlight(const QString &name, const QString &part, const QColor &background)
{
    if (part.isEmpty())
        return name.toHtmlEscaped();
    // Found in the plain name and escaped piece by piece, so that a filter can neither
    // match inside an entity ("amp" in "&amp;") nor cut one in two.
    const QString open = QStringLiteral("<span style=\"background-color: %1\">").arg(background.name(QColor::HexRgb));
    const QStringView view(name);
    QString out;
    qsizetype at = 0;
    for (qsizetype found = name.indexOf(part, 0, Qt::CaseInsensitive); found >= 0;
         found = name.indexOf(part, at, Qt::CaseInsensitive)) {
        out += view.sliced(at, found - at).toString().toHtmlEscaped();
        out += open + view.sliced(found, part.size()).toString().toHtmlEscaped() + QStringLiteral("</span>");
        at = found + part.size();
    }
    out += view.sliced(at).toString().toHtmlEscaped();
    return out;
}
