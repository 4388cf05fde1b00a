#include "ReadingFixture.h"

#include "audio/AudioProvider.h"
#include "platform/system/Clipboard.h"
#include "platform/system/LaunchOptions.h"
#include "platform/system/LaunchRequest.h"

#include <QJsonObject>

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

void ReadingFixture::requestLaunch(QObject *launchOptions, const QVariantMap &request)
{
    if (auto *options = qobject_cast<LaunchOptions *>(launchOptions))
        options->open(LaunchRequest::fromJson(QJsonObject::fromVariantMap(request)));
}

QString ReadingFixture::clipboardText() const
{
    return Clipboard::text();
}
