#pragma once

#include "model/QuranIndex.h"
#include "util/search/LatestRequest.h"

#include <QAbstractListModel>
#include <QColor>
#include <QFuture>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class AnalyticsManager;
class DataProvider;
class Localization;
class Routes;

// The topic index as the "Explore by Topics" page lists it: the subjects whose name
// contains the filter, by name, each with its verses. Every change of the filter asks
// the store again on the database worker; an answer that is no longer the newest is
// dropped, and until the new one lands the list shows the last one. A store that cannot
// answer says why in error instead of passing for an empty list.
class QuranIndexModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("provider/content/DataProvider.h")
    Q_MOC_INCLUDE("platform/l10n/Localization.h")
    Q_MOC_INCLUDE("provider/shell/Routes.h")
    Q_MOC_INCLUDE("util/analytics/AnalyticsManager.h")
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY dependenciesChanged)
    // The digits of the verse counts follow its language.
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY dependenciesChanged)
    Q_PROPERTY(Routes *routes READ routes WRITE setRoutes NOTIFY dependenciesChanged)
    Q_PROPERTY(AnalyticsManager *analytics READ analytics WRITE setAnalytics NOTIFY dependenciesChanged)
    // What the reader typed; blank lists every subject.
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    // The background of the filter's occurrences in the highlighted names.
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY highlightColorChanged)
    // A request is on its way (from the start until the first answer, and after every
    // change of the filter).
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString error READ error NOTIFY answerChanged)
    // "Nothing found for '<filter>'" once an answer came back empty; empty otherwise.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY answerChanged)
    Q_PROPERTY(int count READ count NOTIFY answerChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1, // the subject, trimmed
        HighlightedRole, // the name as rich text, the filter marked
        VerseCountRole,
        VerseCountTextRole, // the count in the interface language's digits
        VersesRole, // [{sura, ayah}], as the token result page takes them
    };
    Q_ENUM(Role)

    // Where the rows come from: the content state's getAll unless a test hands in its own.
    using Loader = std::function<QFuture<QList<QuranIndex>>(const QString &filter)>;

    explicit QuranIndexModel(QObject *parent = nullptr);

    [[nodiscard]] DataProvider *dataProvider() const;
    void setDataProvider(DataProvider *provider);
    [[nodiscard]] Localization *localization() const;
    void setLocalization(Localization *localization);
    [[nodiscard]] Routes *routes() const;
    void setRoutes(Routes *routes);
    [[nodiscard]] AnalyticsManager *analytics() const;
    void setAnalytics(AnalyticsManager *analytics);
    [[nodiscard]] QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    [[nodiscard]] QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor &color);
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] int count() const { return int(m_rows.size()); }

    void setLoader(Loader loader);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Shows the verses of the subject at row on the token result page.
    Q_INVOKABLE void open(int row);
    // Asks the store again for the current filter.
    Q_INVOKABLE void reload();

    // name as rich text, HTML-escaped, with every occurrence of part (any case) on the
    // background colour.
    [[nodiscard]] static QString highlight(const QString &name, const QString &part, const QColor &background);

Q_SIGNALS:
    void dependenciesChanged();
    void filterChanged();
    void highlightColorChanged();
    void loadingChanged();
    void answerChanged();

private:
    void scheduleReload();
    void setLoading(bool loading);
    void setAnswer(const QList<QuranIndex> &rows, const QString &filter, const QString &error);
    void repaint(const QList<int> &roles);

    QPointer<DataProvider> m_data;
    QPointer<Localization> m_localization;
    QPointer<Routes> m_routes;
    QPointer<AnalyticsManager> m_analytics;
    Loader m_loader;
    QString m_filter;
    QColor m_highlightColor {Qt::yellow};
    bool m_loading = true;
    bool m_reloadPending = false;
    bool m_answered = false;
    QString m_error;
    QList<QuranIndex> m_rows;
    // The filter the rows answer; their marks are of this text, not of one still on its way.
    QString m_answeredFilter;
    LatestRequest m_request;
};
