#include "audio/AudioProvider.h"

#include <QJSEngine>

AudioProvider::AudioProvider(QObject *parent)
    : QObject(parent)
{ }

AudioProvider::~AudioProvider() = default;

void AudioProvider::setCurrentVerse(int sura, int ayah)
{
    if (m_currentVerse.sura == sura && m_currentVerse.ayah == ayah)
        return;
    m_currentVerse = SuraAyah(sura, ayah);
    Q_EMIT currentAyahChanged();
}

void AudioProvider::setCurrentWord(int sura, int ayah, int word)
{
    if (m_currentWord.sura == sura && m_currentWord.ayah == ayah && m_currentWord.word == word)
        return;
    m_currentWord.sura = sura;
    m_currentWord.ayah = ayah;
    m_currentWord.word = word;
    Q_EMIT currentWordChanged();
}
