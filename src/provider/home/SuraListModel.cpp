/*
 * Presents the fixed table SuraList::list as a list model, where row n is entry n and the row
 * count never changes. Numbers, type and title come straight from the table, while the localised
 * texts are looked up through m_localization each time a view asks. Setting another localization,
 * or a language change in the current one, therefore only has to announce the text roles as
 * changed.
 */
#include "provider/home/SuraListModel.h"

#include "model/SuraList.h"
#include "util/quran/QuranInfo.h"

SuraListModel::SuraListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int SuraListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SuraList::kSuraCount;
}

QVariant SuraListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The checkIndex above has already bounded the row by rowCount(), so the cast cannot wrap a
    // negative row and the subscript stays within the table.
    const Sura &sura = SuraList::list[static_cast<size_t>(index.row())];
    switch (role) {
    case SuraNumberRole:
        return sura.number;
    case SuraIndexRole:
        return sura.number - 1;
    case NumberTextRole:
        return QuranInfo::getLocalisedString(m_localization, sura.number);
    case Qt::DisplayRole:
    case NameRole:
        return QuranInfo::getSurahName(m_localization, sura.number);
    case TransliterationRole:
        return QuranInfo::getSurahTransliteration(m_localization, sura.number);
    case NameWithNumberRole:
        return QuranInfo::getSurahNameWithNumber(m_localization, sura.number);
    case TitleRole:
        // Taken from the table without the localization, which is why TitleRole is not among the
        // roles repaintTexts announces.
        return sura.title();
    case MeccanRole:
        return sura.type == SuraType::meccan;
    case AyahCountRole:
        return sura.ayahCount;
    default:
        return {};
    }
}

QHash<int, QByteArray> SuraListModel::roleNames() const
{
    return {
        {SuraNumberRole, "suraNumber"},
        {SuraIndexRole, "suraIndex"},
        {NumberTextRole, "numberText"},
        {NameRole, "name"},
        {TransliterationRole, "transliteration"},
        {NameWithNumberRole, "nameWithNumber"},
        {TitleRole, "title"},
        {MeccanRole, "meccan"},
        {AyahCountRole, "ayahCount"},
    };
}

void SuraListModel::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    // Without this the previous object would go on triggering repaints here. The QPointer is null
    // once that object is destroyed, and then there is nothing to disconnect.
    if (m_localization)
        disconnect(m_localization, nullptr, this, nullptr);
    m_localization = localization;
    if (m_localization)
        connect(m_localization, &Localization::languageChanged, this, &SuraListModel::repaintTexts);
    Q_EMIT localizationChanged();
    repaintTexts();
}

void SuraListModel::repaintTexts()
{
    // Names and digits are read at display time; repaint every row in the new language.
    Q_EMIT dataChanged(index(0), index(rowCount() - 1),
                       {NumberTextRole, NameRole, TransliterationRole, NameWithNumberRole, Qt::DisplayRole});
}
