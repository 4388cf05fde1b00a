/*
 * Turns a stored list of verse-id strings into list rows, reversed so that the last one stored
 * becomes row 0. setVerseIds parses and filters the strings into m_entries inside a model reset.
 * data() answers from those number pairs and looks the sura name up on each call, so a language
 * change needs a repaint of the labels but no rebuild.
 */
#include "provider/home/RecentReadModel.h"

#include "model/SuraAyah.h"
#include "util/quran/QuranInfo.h"

RecentReadModel::RecentReadModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void RecentReadModel::setVerseIds(const QStringList &ids)
{
    if (m_verseIds == ids)
        return;
    m_verseIds = ids;
    // Taken before the rows are cleared, so that countChanged fires just when the number of valid
    // rows differs, not whenever the ids do.
    const int before = count();
    beginResetModel();
    m_entries.clear();
    for (auto it = ids.crbegin(); it != ids.crend(); ++it) {
        bool ok = false;
        const qint64 id = it->trimmed().toLongLong(&ok);
        // SuraAyah::fromId answers 1:1 for an id outside the text, which would show as
        // one more Al-Fatihah.
        if (!ok || !SuraAyah::isValidId(id))
            continue;
        const SuraAyah verse = SuraAyah::fromId(static_cast<int>(id));
        m_entries.append({verse.sura, verse.ayah});
    }
    endResetModel();
    Q_EMIT verseIdsChanged();
    if (count() != before)
        Q_EMIT countChanged();
}

void RecentReadModel::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    if (m_localization)
        disconnect(m_localization, nullptr, this, nullptr);
    m_localization = localization;
    if (m_localization)
        connect(m_localization, &Localization::languageChanged, this, &RecentReadModel::repaintLabels);
    Q_EMIT localizationChanged();
    repaintLabels();
}

void RecentReadModel::repaintLabels()
{
    // With no rows, index(count() - 1) would ask for row -1 and give dataChanged an invalid index.
    if (!m_entries.isEmpty())
        Q_EMIT dataChanged(index(0), index(count() - 1), {LabelRole, Qt::DisplayRole});
}

int RecentReadModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RecentReadModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case SuraIndexRole:
        // Entries count from 1 and these roles from 0: verse 2:5 answers suraIndex 1 and ayahIndex
        // 4.
        return entry.sura - 1;
    case AyahIndexRole:
        return entry.ayah - 1;
    case Qt::DisplayRole:
    case LabelRole:
        return QuranInfo::getSurahName(m_localization, entry.sura);
    default:
        return {};
    }
}

QHash<int, QByteArray> RecentReadModel::roleNames() const
{
    return {{SuraIndexRole, "suraIndex"}, {AyahIndexRole, "ayahIndex"}, {LabelRole, "label"}};
}
