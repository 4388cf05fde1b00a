#pragma once

#include "provider/reading/SuraVersesModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Memorisation in a reading view: the Arabic of the verses ahead is hidden and comes
// back word by word as the reader recites. One cursor walks the verses on show in
// reading order: every verse before it is shown, the first `cursorWords` words of its
// own verse are shown, every verse after it is hidden (so are their glosses and
// translations). Revealing the last word of a verse moves the cursor to the next one.
//
// A verse revealed word by word, without the whole verse being shown at once, counts as
// recited (verseRecited); showing the rest of it is a peek and does not.
//
// The cursor stays among the verses on show (`verses`, the page the reader is on): when
// the page changes to one that does not hold it, it goes to that page's first verse.
class MemorisationState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(SuraVersesModel *verses READ verses WRITE setVerses NOTIFY versesChanged)
    // Bumped by every change of what is hidden: the cards bind revealedIn() with it.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(int cursorSura READ cursorSura NOTIFY revisionChanged)
    Q_PROPERTY(int cursorAyah READ cursorAyah NOTIFY revisionChanged)
    Q_PROPERTY(int cursorWords READ cursorWords NOTIFY revisionChanged)
    // Every verse on show is revealed.
    Q_PROPERTY(bool finished READ finished NOTIFY revisionChanged)

public:
    explicit MemorisationState(QObject *parent = nullptr);

    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);
    [[nodiscard]] SuraVersesModel *verses() const { return m_verses; }
    void setVerses(SuraVersesModel *verses);
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] int cursorSura() const;
    [[nodiscard]] int cursorAyah() const;
    [[nodiscard]] int cursorWords() const { return m_words; }
    [[nodiscard]] bool finished() const;

    // Turns the mode on with everything from the verse on hidden (the first verse on
    // show when the verse is not on show).
    Q_INVOKABLE void start(int sura, int ayah);
    // How many words of the verse show: -1 for all of them (the mode is off, or the verse
    // lies before the cursor), else the words revealed so far (0 for a verse ahead).
    Q_INVOKABLE int revealedIn(int sura, int ayah, int revision) const;
    // The next word of the cursor's verse; false when nothing is hidden.
    Q_INVOKABLE bool revealNext();
    // The rest of the cursor's verse at once (a peek); false when nothing is hidden.
    Q_INVOKABLE bool revealVerse();
    // A tap on the words of a verse: on the cursor's verse it reveals the next word; on
    // a verse ahead the cursor moves there first (the verses between are passed over).
    // False when the verse shows already, so the tap can do what it does otherwise.
    Q_INVOKABLE bool revealAt(int sura, int ayah);

    // For "listen, then recite": hides the verse and all after it, and shows it whole
    // (without counting it as recited) before the cursor goes on to the next verse.
    void hideFrom(int sura, int ayah);
    void showVerse(int sura, int ayah);

Q_SIGNALS:
    void activeChanged();
    void versesChanged();
    void revisionChanged();
    // The reader revealed every word of the verse one by one.
    void verseRecited(int sura, int ayah);
    // The cursor went to another verse: the view brings its row into sight.
    void cursorMoved(int row);

private:
    void setCursor(int verseId, int words);
    // Moves past the cursor's verse; recited says whether it counts.
    void completeVerse(bool recited);
    void followVerses();
    [[nodiscard]] int wordCount(int verseId) const;
    [[nodiscard]] int firstId() const;
    [[nodiscard]] int lastId() const;
    [[nodiscard]] int rowOf(int verseId) const;

    QPointer<SuraVersesModel> m_verses;
    QMetaObject::Connection m_versesLoaded;
    bool m_active = false;
    // The verse id (reading order) of the cursor; one past the last verse on show when
    // all are revealed; 0 before the mode has verses.
    int m_cursor = 0;
    int m_words = 0;
    bool m_peeked = false;
    int m_revision = 0;
};
