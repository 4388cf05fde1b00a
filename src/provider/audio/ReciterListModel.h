#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The reciters of one list of the chooser (the chosen ones, or every one on offer), as
// the chooser state fills it: id, display name, tags and whether the reciter is chosen.
class ReciterListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reciter lists come from ReciterChooserState")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, TagsRole, ChosenRole };
    Q_ENUM(Role)

    struct Row {
        int id = 0;
        QString name;
        QStringList tags;
        bool chosen = false;

        friend bool operator==(const Row &, const Row &) = default;
    };

    explicit ReciterListModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return static_cast<int>(m_rows.size()); }
    [[nodiscard]] const QList<Row> &rows() const { return m_rows; }
    // Replaces the rows. The same reciters in the same order only repaint what changed,
    // so the row that has the keyboard keeps it while its check mark changes.
    void setRows(const QList<Row> &rows);

Q_SIGNALS:
    void countChanged();

private:
    QList<Row> m_rows;
};
