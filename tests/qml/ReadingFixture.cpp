#include "ReadingFixture.h"

#include "audio/AudioProvider.h"
#include "platform/system/Clipboard.h"

void ReadingFixture::setRecitedVerse(QObject *audio, int sura, int ayah)
{
    if (auto *provider = qobject_cast<AudioProvider *>(audio))
        provider->setCurrentVerse(sura, ayah);
}

void ReadingFixture::setRecitedWord(QObject *audio, int sura, int ayah, int word)
{
    if (auto *provider = qobject_cast<AudioProvider *>(audio))
        provider->setCurrentWord(sura, ayah, word);
}

QString ReadingFixture::clipboardText() const
{
    return Clipboard::text();
}
