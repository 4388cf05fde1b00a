#pragma once

#include "model/SuraAyah.h"
#include "model/Word.h"
#include "platform/system/QmlSingleton.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The recitation state every reading view follows: the verse and the word being
// recited. Both are 0 while nothing plays, and each notifies only on a new value, so a
// new word repaints the word cells without rebuilding the verse cards.
class AudioProvider : public QObject, public QmlSingleton<AudioProvider>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int currentSura READ currentSura NOTIFY currentAyahChanged)
    Q_PROPERTY(int currentAyah READ currentAyah NOTIFY currentAyahChanged)
    Q_PROPERTY(int currentWordSura READ currentWordSura NOTIFY currentWordChanged)
    Q_PROPERTY(int currentWordAyah READ currentWordAyah NOTIFY currentWordChanged)
    Q_PROPERTY(int currentWordNumber READ currentWordNumber NOTIFY currentWordChanged)

public:
    explicit AudioProvider(QObject *parent);
    ~AudioProvider() override;

    [[nodiscard]] SuraAyah currentVerse() const { return m_currentVerse; }
    [[nodiscard]] int currentSura() const { return m_currentVerse.sura; }
    [[nodiscard]] int currentAyah() const { return m_currentVerse.ayah; }
    [[nodiscard]] int currentWordSura() const { return m_currentWord.sura; }
    [[nodiscard]] int currentWordAyah() const { return m_currentWord.ayah; }
    [[nodiscard]] int currentWordNumber() const { return m_currentWord.word; }

    // Set by the playback engine; (0, 0) and (0, 0, 0) clear them.
    void setCurrentVerse(int sura, int ayah);
    void setCurrentWord(int sura, int ayah, int word);

Q_SIGNALS:
    void currentAyahChanged();
    void currentWordChanged();

private:
    SuraAyah m_currentVerse {0, 0};
    Word m_currentWord;
};
