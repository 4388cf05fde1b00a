/*
 * Holds the rows of one reciter list for the views and replaces them as a whole through setRows(),
 * which picks the smallest notification that fits the change.
 */
#include "provider/audio/ReciterListModel.h"

#include <algorithm>

ReciterListModel::ReciterListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int ReciterListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ReciterListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return row.id;
    case Qt::DisplayRole:
    case NameRole:
        return row.name;
    case TagsRole:
        return row.tags;
    case ChosenRole:
        return row.chosen;
    default:
        return {};
    }
}

QHash<int, QByteArray> ReciterListModel::roleNames() const
{
    return {{IdRole, "reciterId"}, {NameRole, "name"}, {TagsRole, "tags"}, {ChosenRole, "chosen"}};
}

void ReciterListModel::setRows(const QList<Row> &rows)
{
    if (rows == m_rows)
        return;
    // Compares ids by position. Going from ids 3, 7 to 3, 7 with only 7 newly chosen repaints row
    // 1; going to 7, 3 or to 3 alone resets the model.
    const bool sameReciters = rows.size() == m_rows.size()
        && std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(),
                      [](const Row &a, const Row &b) { return a.id == b.id; });
    if (sameReciters) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i) == m_rows.at(i))
                continue;
            m_rows[i] = rows.at(i);
            // No roles are named, so views re-read every role of the row.
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
        }
        return;
    }
    const qsizetype before = m_rows.size();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    // A reset to other reciters can keep the length, so the count is announced only when it
    // differs.
    if (m_rows.size() != before)
        Q_EMIT countChanged();
}
