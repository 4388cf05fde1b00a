/*
 * Builds the title from the verse and language at the moment it is read, so the setters store a
 * value and signal rather than keep a text up to date.
 */
#include "provider/reading/AyahOptionsState.h"

#include "util/quran/QuranInfo.h"

AyahOptionsState::AyahOptionsState(QObject *parent)
    : QObject(parent)
{ }

void AyahOptionsState::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    // Without this an earlier localization would go on signalling title changes after being
    // replaced.
    if (m_localization)
        disconnect(m_localization, nullptr, this, nullptr);
    m_localization = localization;
    if (m_localization)
        connect(m_localization, &Localization::languageChanged, this, &AyahOptionsState::titleChanged);
    Q_EMIT localizationChanged();
    Q_EMIT titleChanged();
}

void AyahOptionsState::setSura(int sura)
{
    if (m_sura == sura)
        return;
    m_sura = sura;
    Q_EMIT verseChanged();
    Q_EMIT titleChanged();
}

void AyahOptionsState::setAyah(int ayah)
{
    if (m_ayah == ayah)
        return;
    m_ayah = ayah;
    Q_EMIT verseChanged();
    Q_EMIT titleChanged();
}

QString AyahOptionsState::title() const
{
    // Sura and ayah arrive one at a time, and ayah 0, the initial value, gives an empty title.
    if (m_ayah < 1 || m_ayah > QuranInfo::getAyahCount(m_sura))
        return {};
    return QuranInfo::getSuraAyahTitle(m_localization, m_sura, m_ayah);
}
