#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class BookmarkProvider;
class DataProvider;
class Routes;

// One collection as its page shows it: its name, its verses newest first, and for each
// the date it was kept and the view it opens in. Follows the library, so a verse taken
// out is gone from the page at once.
class BookmarkFolderState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("provider/library/BookmarkProvider.h")
    Q_MOC_INCLUDE("provider/content/DataProvider.h")
    Q_MOC_INCLUDE("provider/shell/Routes.h")
    Q_PROPERTY(BookmarkProvider *provider READ provider WRITE setProvider NOTIFY inputChanged)
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY inputChanged)
    Q_PROPERTY(Routes *routes READ routes WRITE setRoutes NOTIFY inputChanged)
    Q_PROPERTY(QString folderId READ folderId WRITE setFolderId NOTIFY inputChanged)
    // The folder is in the library (a deleted one leaves an empty page behind).
    Q_PROPERTY(bool exists READ exists NOTIFY folderChanged)
    Q_PROPERTY(QString title READ title NOTIFY folderChanged)
    Q_PROPERTY(QString type READ type NOTIFY folderChanged)
    Q_PROPERTY(int colorIndex READ colorIndex NOTIFY folderChanged)
    Q_PROPERTY(QList<int> verseIds READ verseIds NOTIFY folderChanged)
    Q_PROPERTY(int count READ count NOTIFY folderChanged)

public:
    explicit BookmarkFolderState(QObject *parent = nullptr);
    ~BookmarkFolderState() override;

    [[nodiscard]] BookmarkProvider *provider() const;
    void setProvider(BookmarkProvider *provider);
    [[nodiscard]] DataProvider *dataProvider() const;
    void setDataProvider(DataProvider *provider);
    [[nodiscard]] Routes *routes() const;
    void setRoutes(Routes *routes);
    [[nodiscard]] QString folderId() const { return m_folderId; }
    void setFolderId(const QString &id);

    [[nodiscard]] bool exists() const { return m_exists; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString type() const { return m_type; }
    [[nodiscard]] int colorIndex() const { return m_colorIndex; }
    [[nodiscard]] QList<int> verseIds() const { return m_verseIds; }
    [[nodiscard]] int count() const { return int(m_verseIds.size()); }

    // revision: BookmarkProvider's, passed by a binding so that it follows changes.
    Q_INVOKABLE QString dateOf(int verseId, int revision = 0) const;
    Q_INVOKABLE int modeOf(int verseId) const;
    // Opens a verse of the folder in the view it was kept from.
    Q_INVOKABLE void openVerse(int verseId);
    // Takes a verse out of the folder; false when it was not there.
    Q_INVOKABLE bool remove(int verseId);

Q_SIGNALS:
    void inputChanged();
    void folderChanged();

private:
    void follow();

    QPointer<BookmarkProvider> m_provider;
    QPointer<DataProvider> m_data;
    QPointer<Routes> m_routes;
    QString m_folderId;
    bool m_exists = false;
    QString m_title;
    QString m_type;
    int m_colorIndex = 0;
    QList<int> m_verseIds;
};
