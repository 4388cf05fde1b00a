/*
 * Both setters store the target before they emit, so a slot that calls the getter during the
 * signal reads the pair it was just sent.
 */
#include "provider/reading/SurahProvider.h"

#include <QJSEngine>

SurahProvider::SurahProvider(QObject *parent)
    : QObject(parent)
{ }

SurahProvider::~SurahProvider() = default;

void SurahProvider::setSuraScrollTarget(int suraIndex, int ayahIndex)
{
    m_sura = {suraIndex, ayahIndex};
    Q_EMIT suraScrollTargetChanged(suraIndex, ayahIndex);
}

void SurahProvider::setPageScrollTarget(int suraIndex, int ayahIndex)
{
    m_page = {suraIndex, ayahIndex};
    Q_EMIT pageScrollTargetChanged(suraIndex, ayahIndex);
}
