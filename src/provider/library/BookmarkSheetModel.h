#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class BookmarkProvider;
class Localization;

// The rows of the sheet that puts a verse into folders or takes it out: the row that
// creates a new folder, the pins under their heading (with a hint while there are none),
// then the collections and the "Last Read" list under theirs, each folder with a tick
// when it holds the verse. Follows the library, so a tick shows within the frame.
class BookmarkSheetModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("provider/library/BookmarkProvider.h")
    Q_MOC_INCLUDE("platform/l10n/Localization.h")
    Q_PROPERTY(BookmarkProvider *provider READ provider WRITE setProvider NOTIFY inputChanged)
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY inputChanged)
    Q_PROPERTY(int sura READ sura WRITE setSura NOTIFY inputChanged)
    Q_PROPERTY(int ayah READ ayah WRITE setAyah NOTIFY inputChanged)
    // The view the verse is seen in (1 the verse list, 2 the page view): what it opens in.
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY inputChanged)

public:
    enum Role { KindRole = Qt::UserRole + 1, TitleRole, FolderIdRole, TypeRole, ColorRole, CheckedRole, IconRole };
    Q_ENUM(Role)

    explicit BookmarkSheetModel(QObject *parent = nullptr);
    ~BookmarkSheetModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] BookmarkProvider *provider() const;
    void setProvider(BookmarkProvider *provider);
    [[nodiscard]] Localization *localization() const;
    void setLocalization(Localization *localization);
    [[nodiscard]] int sura() const { return m_sura; }
    void setSura(int sura);
    [[nodiscard]] int ayah() const { return m_ayah; }
    void setAyah(int ayah);
    [[nodiscard]] int mode() const { return m_mode; }
    void setMode(int mode);

    // "create", "header", "hint" or "folder"; empty past the rows.
    Q_INVOKABLE QString kindAt(int row) const;
    // A folder row's tick changed: the verse goes in or out. True when the sheet closes
    // (a pin: its undo is offered over whatever is under the sheet).
    Q_INVOKABLE bool toggle(int row);

Q_SIGNALS:
    void inputChanged();

private:
    struct Row {
        QString kind; // "create", "header", "hint", "folder"
        QString title;
        QString folderId;
        QString type;
        int colorIndex = 0;
        bool checked = false;

        friend bool operator==(const Row &, const Row &) = default;
    };

    void rebuild();

    QPointer<BookmarkProvider> m_provider;
    QPointer<Localization> m_localization;
    int m_sura = 0;
    int m_ayah = 0;
    int m_mode = 1;
    QList<Row> m_rows;
};
