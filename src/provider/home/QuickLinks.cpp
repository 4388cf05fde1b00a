/*
 * Serves a fixed table as a read-only model; nothing changes after construction, so it needs no
 * change signals.
 */
#include "provider/home/QuickLinks.h"

QuickLinks::QuickLinks(QObject *parent)
    : QAbstractListModel(parent)
{ }

const QList<QuickLinks::Link> &QuickLinks::links()
{
    // Built on the first call and shared by all instances. Both numbers count from 0: {1, 254}
    // opens verse 255 of the second sura.
    static const QList<Link> list = {
        {"ar_sura_66", 66, 0}, {"ar_sura_17", 17, 0}, {"text_ayatul_kursi", 1, 254},
        {"ar_sura_35", 35, 0}, {"ar_sura_54", 54, 0}, {"ar_sura_8", 8, 0},
    };
    return list;
}

int QuickLinks::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(links().size());
}

QVariant QuickLinks::data(const QModelIndex &index, int role) const
{
    // Also guarantees a row inside the table, so at() below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Link &link = links().at(index.row());
    switch (role) {
    case LabelKeyRole:
        return QString::fromLatin1(link.labelKey);
    case SuraIndexRole:
        return link.suraIndex;
    case AyahIndexRole:
        return link.ayahIndex;
    default:
        return {};
    }
}

QHash<int, QByteArray> QuickLinks::roleNames() const
{
    return {{LabelKeyRole, "labelKey"}, {SuraIndexRole, "suraIndex"}, {AyahIndexRole, "ayahIndex"}};
}
