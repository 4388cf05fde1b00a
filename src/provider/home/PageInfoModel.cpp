/*
 * Turns a fetch that finishes later into list rows. reload() empties the list, gives the request a
 * number and starts the fetch; the result reaches apply(), a failure reaches setError(), and both
 * act only if their number still equals m_generation. Script changes and store reloads go through
 * reload(), whereas a language change needs just repaintTexts(), since data() composes the texts
 * on each read. m_requested remembers that a request has been made at all.
 */
#include "provider/home/PageInfoModel.h"

#include "platform/l10n/InterfaceText.h"
#include "platform/system/LogCategories.h"
#include "provider/content/DataProvider.h"
#include "repository/db/DatabaseError.h"
#include "util/quran/QuranData.h"
#include "util/quran/QuranInfo.h"

#include <algorithm>

PageInfoModel::PageInfoModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

void PageInfoModel::setDataProvider(DataProvider *provider)
{
    if (m_dataProvider == provider)
        return;
    if (m_dataProvider)
        disconnect(m_dataProvider, nullptr, this, nullptr);
    m_dataProvider = provider;
    Q_EMIT dataProviderChanged();
    if (!provider)
        return;
    connect(provider, &DataProvider::dataChanged, this, &PageInfoModel::onDataChanged);
    connect(provider, &DataProvider::reloadRequested, this, &PageInfoModel::reload);
    if (provider->loaded()) {
        reload();
    } else {
        // The content state has not opened its stores yet; ask once it has.
        connect(
            provider, &DataProvider::loadFinished, this,
            [this] {
                // Something else, such as setLoader(), may have asked for the pages before the
                // stores finished loading. A second request would only clear the list and start
                // again.
                if (!m_requested)
                    reload();
            },
            Qt::SingleShotConnection);
    }
}

void PageInfoModel::setLoader(Loader loader, const QuranData *layout)
{
    // From here on the loader takes precedence over the data provider. The layout is kept as a
    // plain pointer and read at every reload(), so it must be valid and outlive its use here.
    m_loader = std::move(loader);
    m_loaderLayout = layout;
    reload();
}

void PageInfoModel::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    if (m_localization)
        disconnect(m_localization, nullptr, this, nullptr);
    m_localization = localization;
    if (m_localization)
        connect(m_localization, &Localization::languageChanged, this, &PageInfoModel::repaintTexts);
    Q_EMIT localizationChanged();
    repaintTexts();
}

void PageInfoModel::repaintTexts()
{
    // Only roles whose text depends on the language are announced. Page numbers, indices and the
    // preview stay as they are.
    if (!m_pages.isEmpty())
        Q_EMIT dataChanged(index(0), index(count() - 1), {PageTextRole, PageLabelRole, LabelRole, Qt::DisplayRole});
}

int PageInfoModel::rowOfPageIndex(int pageIndex) const
{
    if (m_pages.isEmpty())
        return -1;
    // Counts from the first listed page, so the pages must follow one another without gaps. With a
    // list that starts at page 2, page index 1 gives 1 + 1 - 2 = row 0, while page index 0 gives
    // -1 and is reported as not listed.
    const int row = pageIndex + 1 - m_pages.constFirst().page;
    return row >= 0 && row < count() ? row : -1;
}

void PageInfoModel::reload()
{
    // Leaves m_requested unset when there is no source to ask yet, so that the loadFinished
    // handler still makes the first request.
    if (!m_loader && !(m_dataProvider && m_dataProvider->loaded()))
        return;
    m_requested = true;
    setError({});
    // Raising the number makes the answer to any earlier request stale at once.
    const quint64 generation = ++m_generation;
    // Taken once and carried along with the request, so that apply() filters the pages by the
    // script they were asked for, not by one chosen since.
    const QuranScript script = m_loader ? m_loaderLayout->currentScript() : m_dataProvider->quranScript();
    // The pages of another script must not stay on screen while the new ones load.
    if (!m_pages.isEmpty() || script != m_script) {
        beginResetModel();
        m_pages.clear();
        m_script = script;
        endResetModel();
        Q_EMIT countChanged();
    }
    setLoading(true);
    QFuture<QList<SuraAyahPageInfo>> future = m_loader ? m_loader() : m_dataProvider->getAllSuraAyahPageInfo();
    // With this as context, both continuations run in the model's thread, where changing rows and
    // emitting signals is allowed. The failure handler also receives an exception thrown in
    // apply().
    future
        .then(this,
              [this, generation, script](const QList<SuraAyahPageInfo> &infos) { apply(generation, script, infos); })
        .onFailed(this, [this, generation](const std::exception &e) {
            qCWarning(lcContent) << "Loading the page list failed:" << e.what();
            // The log notes every failure, but one from a replaced request must neither show an
            // error nor end the loading state of its successor.
            if (generation != m_generation)
                return;
            setError(
                InterfaceText::get("error_pages_unreadable", {{QLatin1String("reason"), DatabaseError::reasonOf(e)}}));
            setLoading(false);
        });
}

void PageInfoModel::retry()
{
    // With a provider in use, nothing is fetched here directly; the signals connected in
    // setDataProvider() bring the model back to reload().
    if (m_dataProvider && !m_loader) {
        // The content state reads the pages again once its stores are open.
        m_dataProvider->retry();
        return;
    }
    reload();
}

void PageInfoModel::setError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void PageInfoModel::apply(quint64 generation, QuranScript script, const QList<SuraAyahPageInfo> &infos)
{
    // If request 1 is pending when a script change starts request 2, the answer carrying 1 ends
    // here. Loading stays on, because request 2 is still running.
    if (generation != m_generation) {
        qCDebug(lcContent) << "Dropping the pages of a request that a newer one replaced";
        return;
    }
    beginResetModel();
    m_script = script;
    m_pages.clear();
    m_pages.reserve(infos.size());
    for (const SuraAyahPageInfo &info : infos) {
        // The IndoPak cover page repeats the first verse of page 2.
        if (script == QuranScript::indopak && info.page == 1)
            continue;
        m_pages.append(info);
    }
    endResetModel();
    // The script property shares this signal, so it is sent even if the new script has as many
    // pages as the old.
    Q_EMIT countChanged();
    setLoading(false);
}

void PageInfoModel::onDataChanged()
{
    if (!m_dataProvider)
        return;
    // An int value marks a script change. The reload is skipped only if that script was already
    // requested, has finished loading and has rows; an empty list after a failure is therefore
    // tried again.
    const QVariant value = m_dataProvider->dataChangeValue();
    const bool scriptChange = value.typeId() == QMetaType::Int;
    // The same signal reports a new word-by-word database; the pages do not depend on it.
    if (!scriptChange || (m_requested && static_cast<int>(m_script) == value.toInt() && !m_loading && count() > 0))
        return;
    reload();
    // Announced after reload(), so handlers do not act on the rows of the previous script once a
    // new request has begun.
    if (quranScriptFromStored(value.toInt()) == QuranScript::indopak)
        Q_EMIT switchedToIndoPak();
}

void PageInfoModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

int PageInfoModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PageInfoModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SuraAyahPageInfo &info = m_pages.at(index.row());
    switch (role) {
    case PageRole:
        return info.page;
    case PageIndexRole:
        return info.page - 1;
    case PageLabelRole:
        return InterfaceText::get("quran_page_number",
                                  {{QLatin1String("page"), QuranInfo::getLocalisedString(m_localization, info.page)}});
    case Qt::DisplayRole:
    case PageTextRole:
        return QuranInfo::getLocalisedString(m_localization, info.page);
    case LabelRole:
        return labelFor(info);
    case PreviewRole:
        return info.text.left(kPreviewLength);
    case StartSuraIndexRole:
        return info.start.sura - 1;
    case StartAyahIndexRole:
        // Verse numbers below 1 are raised to 1 first, so the index never becomes negative: 0 and
        // 1 both give 0, and 5 gives 4.
        return std::max(info.start.ayah, 1) - 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> PageInfoModel::roleNames() const
{
    return {
        {PageRole, "page"},
        {PageIndexRole, "pageIndex"},
        {PageTextRole, "pageText"},
        {PageLabelRole, "pageLabel"},
        {LabelRole, "label"},
        {PreviewRole, "preview"},
        {StartSuraIndexRole, "startSuraIndex"},
        {StartAyahIndexRole, "startAyahIndex"},
    };
}

QString PageInfoModel::labelFor(const SuraAyahPageInfo &info) const
{
    // Without a localization the left-to-right order is used.
    const bool rightToLeft = m_localization && m_localization->rightToLeft();
    return QuranInfo::getSurahName(m_localization, info.start.sura) + QLatin1Char(' ')
        + (rightToLeft ? info.suraAyaRTL() : info.suraAyaLTR());
}
