/*
 * Normalises a start request and converts it to and from JSON; fromJson() goes through the
 * checking constructor, so received values meet the same limits as local ones.
 */
#include "platform/system/LaunchRequest.h"

#include "model/SuraList.h"

#include <QJsonValue>

#include <algorithm>

namespace {
const QString kSura = QStringLiteral("sura");
const QString kAyah = QStringLiteral("ayah");
const QString kPage = QStringLiteral("page");
const QString kSearch = QStringLiteral("search");
const QString kTajweed = QStringLiteral("tajweed");
} // namespace

// m_ayah and m_searchText depend on the already checked m_sura, so it must stay declared before
// them.
LaunchRequest::LaunchRequest(int sura, int ayah, int page, const QString &searchText, bool tajweed)
    : m_sura(SuraList::bySura(sura) ? sura : 0)
    , m_ayah(m_sura > 0 && ayah >= 1 && ayah <= SuraList::bySura(m_sura)->ayahCount ? ayah : 1)
    , m_page(std::max(page, 0))
    , m_searchText(m_sura > 0 ? searchText : QString())
    , m_tajweed(tajweed)
{ }

// Fields at their defaults are left out, and fromJson() restores them.
QJsonObject LaunchRequest::toJson() const
{
    QJsonObject json;
    if (opensSura()) {
        json.insert(kSura, m_sura);
        json.insert(kAyah, m_ayah);
        if (!m_searchText.isEmpty())
            json.insert(kSearch, m_searchText);
    }
    if (opensPage())
        json.insert(kPage, m_page);
    if (m_tajweed)
        json.insert(kTajweed, true);
    return json;
}

LaunchRequest LaunchRequest::fromJson(const QJsonObject &json)
{
    // A missing or non-numeric sura or page reads as 0, meaning none.
    return LaunchRequest(json.value(kSura).toInt(), json.value(kAyah).toInt(1), json.value(kPage).toInt(),
                         json.value(kSearch).toString(), json.value(kTajweed).toBool());
}
