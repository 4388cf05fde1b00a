#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the view tests of the reading screens need beyond the app's own invokables: the
// recitation values that only the player sets, and the clipboard.
class ReadingFixture : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // audio is the AudioProvider singleton; (0, 0) and (0, 0, 0) clear.
    Q_INVOKABLE void setRecitedVerse(QObject *audio, int sura, int ayah);
    Q_INVOKABLE void setRecitedWord(QObject *audio, int sura, int ayah, int word);
    Q_INVOKABLE QString clipboardText() const;
};
