#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class BookmarkProvider;
class DataProvider;
class Localization;
class Routes;
struct BookmarkFolder;

// One tab of the library: the pins ("p"), or every other folder ("c": the collections and
// the "Last Read" list), in the order they were made, each with its mark, its colour and
// the line under its name. Follows the library and the interface language.
class LibraryFolderModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("provider/library/BookmarkProvider.h")
    Q_MOC_INCLUDE("provider/content/DataProvider.h")
    Q_MOC_INCLUDE("platform/l10n/Localization.h")
    Q_MOC_INCLUDE("provider/shell/Routes.h")
    Q_PROPERTY(BookmarkProvider *provider READ provider WRITE setProvider NOTIFY inputChanged)
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY inputChanged)
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY inputChanged)
    Q_PROPERTY(Routes *routes READ routes WRITE setRoutes NOTIFY inputChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY inputChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        FolderIdRole = Qt::UserRole + 1,
        TitleRole,
        TypeRole,
        ColorIndexRole,
        ColorRole,
        VerseCountRole,
        SubtitleRole,
        IsLastReadRole,
        IconRole,
    };
    Q_ENUM(Role)

    explicit LibraryFolderModel(QObject *parent = nullptr);
    ~LibraryFolderModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] BookmarkProvider *provider() const;
    void setProvider(BookmarkProvider *provider);
    [[nodiscard]] DataProvider *dataProvider() const;
    void setDataProvider(DataProvider *provider);
    [[nodiscard]] Localization *localization() const;
    void setLocalization(Localization *localization);
    [[nodiscard]] Routes *routes() const;
    void setRoutes(Routes *routes);
    [[nodiscard]] QString type() const { return m_type; }
    void setType(const QString &type);
    [[nodiscard]] int count() const { return int(m_ids.size()); }

    // A tap on a row: a pin opens its verse, any other folder its page. An empty folder
    // opens nothing; the text to show instead comes back (empty when something opened).
    Q_INVOKABLE QString activate(int row);

    // The line under a folder's name.
    [[nodiscard]] QString subtitleOf(const BookmarkFolder &folder) const;

Q_SIGNALS:
    void inputChanged();
    void countChanged();

private:
    void rebuild();
    [[nodiscard]] const BookmarkFolder *folderAt(int row) const;

    QPointer<BookmarkProvider> m_provider;
    QPointer<DataProvider> m_data;
    QPointer<Localization> m_localization;
    QPointer<Routes> m_routes;
    QString m_type = QStringLiteral("c");
    // The ids of the rows, in order; the folders themselves are the library's.
    QList<QString> m_ids;
};
