#include "platform/system/LaunchOptions.h"

#include "model/SuraList.h"

#include <QJSEngine>
#include <QQmlEngine>

#include <algorithm>

LaunchOptions::LaunchOptions(int sura, int ayah, const QString &searchText, bool tajweed, QObject *parent)
    : QObject(parent)
    , m_sura(sura >= 1 && sura <= 114 ? sura : 0)
    , m_ayah(m_sura > 0 ? std::clamp(ayah, 1, SuraList::list[size_t(m_sura - 1)].ayahCount) : 1)
    , m_searchText(searchText)
    , m_tajweed(tajweed)
{ }

LaunchOptions *LaunchOptions::create(QQmlEngine *engine, QJSEngine *)
{
    if (!qmlInstance()) {
        // Views loaded without the app's start-up (view tests) open nothing.
        return new LaunchOptions(0, 1, {}, false, engine);
    }
    return qmlInstance();
}
