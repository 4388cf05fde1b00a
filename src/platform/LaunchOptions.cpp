/*
 * Checks a sura and verse once, at construction, and gives QML a shared instance; setQmlInstance
 * has to run before QML first calls create.
 */
#include "LaunchOptions.h"

#include "QuranInfo.h"

#include <QJSEngine>
#include <QQmlEngine>

#include <algorithm>

namespace {
LaunchOptions *g_qmlInstance = nullptr;
}

// The verse is clamped against m_sura, so m_sura must be initialised first; sura 115 gives sura 0,
// verse 1.
LaunchOptions::LaunchOptions(int sura, int ayah, const QString &searchText, bool tajweed, QObject *parent)
    : QObject(parent)
    , m_sura(sura >= 1 && sura <= 114 ? sura : 0)
    , m_ayah(m_sura > 0 ? std::clamp(ayah, 1, QuranInfo::getAyahCount(m_sura)) : 1)
    , m_searchText(searchText)
    , m_tajweed(tajweed)
{ }

LaunchOptions *LaunchOptions::create(QQmlEngine *engine, QJSEngine *)
{
    if (!g_qmlInstance) {
        // Views loaded without the app's start-up (view tests) open nothing.
        return new LaunchOptions(0, 1, {}, false, engine);
    }
    // Otherwise the engine would own the shared object and delete it.
    QJSEngine::setObjectOwnership(g_qmlInstance, QJSEngine::CppOwnership);
    return g_qmlInstance;
}

void LaunchOptions::setQmlInstance(LaunchOptions *instance)
{
    g_qmlInstance = instance;
}
