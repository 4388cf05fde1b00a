/*
 * Keeps the latest scroll target of two kinds, sura and page, and announces each by its own
 * signal. setQmlInstance must run before QML first asks for the singleton, because create builds
 * nothing itself.
 */
#include "SurahProvider.h"

#include <QJSEngine>

namespace {
SurahProvider *g_qmlInstance = nullptr;
}

SurahProvider::SurahProvider(QObject *parent)
    : QObject(parent)
{ }

SurahProvider::~SurahProvider()
{
    if (g_qmlInstance == this)
        g_qmlInstance = nullptr;
}

SurahProvider *SurahProvider::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT(g_qmlInstance);
    QJSEngine::setObjectOwnership(g_qmlInstance, QJSEngine::CppOwnership);
    return g_qmlInstance;
}

void SurahProvider::setQmlInstance(SurahProvider *instance)
{
    g_qmlInstance = instance;
}

void SurahProvider::setSuraScrollTarget(int suraIndex, int ayahIndex)
{
    m_sura = {suraIndex, ayahIndex};
    // Sent even when the target is the same as before, so a repeated request for one verse still
    // reaches the listeners.
    Q_EMIT suraScrollTargetChanged(suraIndex, ayahIndex);
}

void SurahProvider::setPageScrollTarget(int suraIndex, int ayahIndex)
{
    m_page = {suraIndex, ayahIndex};
    Q_EMIT pageScrollTargetChanged(suraIndex, ayahIndex);
}
