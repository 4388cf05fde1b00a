#pragma once

#include "model/UniqueLemma.h"
#include "util/search/LatestRequest.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AnalyticsManager;
class DataProvider;
class Localization;
class Routes;

// Every place of a root (or of a lemma), grouped by derived form: the summary sentence,
// the plain meanings of the English glosses, and a list of group rows, each of which
// opens into one row per occurrence. A frequent root has thousands of occurrences; a
// group's rows are only made when it is opened, and the Arabic word of an occurrence is
// read for the rows that are shown, a chunk at a time.
class CorpusAnalysisModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("provider/content/DataProvider.h")
    Q_MOC_INCLUDE("platform/l10n/Localization.h")
    Q_MOC_INCLUDE("provider/shell/Routes.h")
    Q_MOC_INCLUDE("util/analytics/AnalyticsManager.h")
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY inputChanged)
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY inputChanged)
    Q_PROPERTY(Routes *routes READ routes WRITE setRoutes NOTIFY inputChanged)
    Q_PROPERTY(AnalyticsManager *analytics READ analytics WRITE setAnalytics NOTIFY inputChanged)
    Q_PROPERTY(QString keyText READ keyText NOTIFY resultChanged)
    Q_PROPERTY(bool isRoot READ isRoot NOTIFY resultChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY resultChanged)
    Q_PROPERTY(QString error READ error NOTIFY resultChanged)
    Q_PROPERTY(int total READ total NOTIFY resultChanged)
    Q_PROPERTY(int formCount READ formCount NOTIFY resultChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY resultChanged)
    Q_PROPERTY(QStringList meanings READ meanings NOTIFY resultChanged)

public:
    enum Role {
        IsGroupRole = Qt::UserRole + 1,
        GroupRole,
        LemmaRole,
        CountTextRole,
        ExpandedRole,
        ArabicRole,
        GlossRole,
        AddressRole,
        SuraRole,
        AyahRole,
    };
    Q_ENUM(Role)

    // Occurrences whose Arabic words are read together.
    static constexpr int kChunk = 40;

    explicit CorpusAnalysisModel(QObject *parent = nullptr);
    ~CorpusAnalysisModel() override;

    [[nodiscard]] DataProvider *dataProvider() const;
    void setDataProvider(DataProvider *provider);
    [[nodiscard]] Localization *localization() const;
    void setLocalization(Localization *localization);
    [[nodiscard]] Routes *routes() const;
    void setRoutes(Routes *routes);
    [[nodiscard]] AnalyticsManager *analytics() const;
    void setAnalytics(AnalyticsManager *analytics);
    [[nodiscard]] QString keyText() const { return m_keyText; }
    [[nodiscard]] bool isRoot() const { return m_isRoot; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] int total() const { return m_total; }
    [[nodiscard]] int formCount() const { return int(m_groups.size()); }
    [[nodiscard]] QString summary() const;
    [[nodiscard]] QStringList meanings() const { return m_meanings; }

    // "<label> <text> was found <n> time(s) in <m> derived form(s)".
    [[nodiscard]] static QString summaryOf(const Localization *l10n, const QString &label, const QString &text,
                                           int total, int forms);

    // Reads the groups of a root (isRoot) or of a lemma; the answer to the latest call wins.
    Q_INVOKABLE void load(const QString &keyText, bool isRoot);
    // Shows groups read elsewhere.
    void setGroups(const QString &keyText, bool isRoot, const QList<UniqueLemma> &groups);
    Q_INVOKABLE void clear();
    // Opens or closes a group row.
    Q_INVOKABLE void toggle(int row);
    // Opens the verse of an occurrence row, the key text marked.
    Q_INVOKABLE void open(int row);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void inputChanged();
    void resultChanged();

private:
    struct Row {
        int group = 0;
        // -1 for the group's own row.
        int occurrence = -1;
    };

    void rebuildRows();
    void requestWords(int group, int chunk) const;
    void fetchWords(int group, int chunk);

    QPointer<DataProvider> m_data;
    QPointer<QObject> m_localization;
    QPointer<Routes> m_routes;
    QPointer<AnalyticsManager> m_analytics;
    QString m_keyText;
    bool m_isRoot = true;
    bool m_loading = false;
    QString m_error;
    QList<UniqueLemma> m_groups;
    int m_total = 0;
    QStringList m_meanings;
    QSet<int> m_expanded;
    QList<Row> m_rows;
    // The Arabic words read so far, by group, in the group's order (null until read).
    QHash<int, QStringList> m_words;
    // (group << 20 | chunk) of the chunks read or being read.
    mutable QSet<qint64> m_requested;
    LatestRequest m_request;
};
