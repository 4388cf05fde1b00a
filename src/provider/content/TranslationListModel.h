#pragma once

#include "model/Translations.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class ContentDownloads;

// The translations sheet's list: the works on this machine (section "downloaded", with
// their tick and size), then those that can be downloaded (section "available", with the
// state of a download in progress), both narrowed by the filter (a case-blind part of
// the name). Rows follow the catalogue, the selection and every download's progress.
class TranslationListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("provider/content/ContentDownloads.h")
    Q_PROPERTY(ContentDownloads *downloads READ downloads WRITE setDownloads NOTIFY downloadsChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int downloadedCount READ downloadedCount NOTIFY countChanged)

public:
    enum Role {
        FileNameRole = Qt::UserRole + 1,
        NameRole,
        LanguageOnlyRole,
        TranslationOnlyRole,
        SizeTextRole,
        IsTafsirRole,
        SectionRole,
        SelectedRole,
        DownloadingRole,
        ProgressRole,
        // The row opens its section: the section's title shows above it.
        FirstInSectionRole,
        // Ships with the app: nothing to delete.
        ShippedRole,
    };
    Q_ENUM(Role)

    explicit TranslationListModel(QObject *parent = nullptr);
    ~TranslationListModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] ContentDownloads *downloads() const;
    void setDownloads(ContentDownloads *downloads);
    [[nodiscard]] QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int downloadedCount() const { return m_downloadedCount; }

    // "(1.5 MB)", "(15 MB)": the size with two significant digits.
    [[nodiscard]] static QString sizeText(qint64 bytes);

    // A tap on a row: a downloaded work is ticked or cleared, an available one downloaded.
    Q_INVOKABLE void activate(int row);
    Q_INVOKABLE void setSelected(int row, bool selected);
    Q_INVOKABLE void download(int row);
    Q_INVOKABLE void remove(int row);

Q_SIGNALS:
    void downloadsChanged();
    void filterChanged();
    void countChanged();

private:
    struct Row {
        Translations entry;
        bool downloaded = false;
    };

    void rebuild();
    void refreshDownload(const QUrl &url);

    QPointer<ContentDownloads> m_downloads;
    QString m_filter;
    QList<Row> m_rows;
    int m_downloadedCount = 0;
};
