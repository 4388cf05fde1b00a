#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// What the view tests of the reading screens need beyond the app's own invokables: the
// recitation values that only the player sets, a request from a later start of the app,
// the clipboard, and the Shortcut items a screen declares.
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
    // launchOptions is the LaunchOptions singleton; request is the message a later start
    // on the profile sends ({sura, ayah, search, page, tajweed}).
    Q_INVOKABLE void requestLaunch(QObject *launchOptions, const QVariantMap &request);
    Q_INVOKABLE QString clipboardText() const;
    // The key sequences of every Shortcut item in the object and item trees under root
    // (popups included), in portable form ("Ctrl+G").
    Q_INVOKABLE QStringList shortcutSequences(QObject *root) const;
};
