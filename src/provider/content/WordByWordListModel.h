#pragma once

#include "model/WBWDB.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class ContentDownloads;

// The glosses sheet's list: the gloss languages on this machine (section "downloaded",
// the current one chosen; every one but English can be deleted), then those that can be
// downloaded (section "available", with a download's progress), narrowed by the filter.
class WordByWordListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("provider/content/ContentDownloads.h")
    Q_PROPERTY(ContentDownloads *downloads READ downloads WRITE setDownloads NOTIFY downloadsChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        FileNameRole = Qt::UserRole + 1,
        NameRole,
        LanguageRole,
        SectionRole,
        CurrentRole,
        CanDeleteRole,
        DownloadingRole,
        ProgressRole,
        // The row opens its section: the section's title shows above it.
        FirstInSectionRole,
    };
    Q_ENUM(Role)

    explicit WordByWordListModel(QObject *parent = nullptr);
    ~WordByWordListModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] ContentDownloads *downloads() const;
    void setDownloads(ContentDownloads *downloads);
    [[nodiscard]] QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    [[nodiscard]] int count() const { return int(m_rows.size()); }

    // A tap on a row: a downloaded language is chosen, an available one downloaded.
    Q_INVOKABLE void activate(int row);
    Q_INVOKABLE void remove(int row);

Q_SIGNALS:
    void downloadsChanged();
    void filterChanged();
    void countChanged();

private:
    struct Row {
        WBWDB entry;
        bool downloaded = false;
    };

    void rebuild();

    QPointer<ContentDownloads> m_downloads;
    QString m_filter;
    QList<Row> m_rows;
};
