#include "provider/memorisation/MemorisationState.h"

#include "model/SuraAyah.h"

MemorisationState::MemorisationState(QObject *parent)
    : QObject(parent)
{ }

void MemorisationState::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active && m_cursor == 0)
        setCursor(firstId(), 0);
    Q_EMIT activeChanged();
    ++m_revision;
    Q_EMIT revisionChanged();
}

void MemorisationState::setVerses(SuraVersesModel *verses)
{
    if (m_verses == verses)
        return;
    if (m_verses)
        disconnect(m_versesLoaded);
    m_verses = verses;
    // A page turned to is often still being read: the cursor finds its place once it is in.
    if (verses)
        m_versesLoaded = connect(verses, &SuraVersesModel::loaded, this, &MemorisationState::followVerses);
    Q_EMIT versesChanged();
    followVerses();
}

int MemorisationState::cursorSura() const
{
    return SuraAyah::isValidId(m_cursor) ? SuraAyah::fromId(m_cursor).sura : 0;
}

int MemorisationState::cursorAyah() const
{
    return SuraAyah::isValidId(m_cursor) ? SuraAyah::fromId(m_cursor).ayah : 0;
}

bool MemorisationState::finished() const
{
    const int last = lastId();
    return last > 0 && m_cursor > last;
}

void MemorisationState::start(int sura, int ayah)
{
    const SuraAyah verse(sura, ayah);
    const int id = verse.isValidSuraAyah() && rowOf(verse.toId()) >= 0 ? verse.toId() : firstId();
    setCursor(id, 0);
    setActive(true);
}

int MemorisationState::revealedIn(int sura, int ayah, int /*revision*/) const
{
    if (!m_active || m_cursor == 0)
        return -1;
    const int id = SuraAyah(sura, ayah).toId();
    if (id < m_cursor)
        return -1;
    return id == m_cursor ? m_words : 0;
}

bool MemorisationState::revealNext()
{
    if (!m_active || m_cursor == 0 || finished())
        return false;
    const int count = wordCount(m_cursor);
    if (count <= 0)
        return false;
    if (m_words + 1 >= count) {
        completeVerse(!m_peeked);
        return true;
    }
    setCursor(m_cursor, m_words + 1);
    return true;
}

bool MemorisationState::revealVerse()
{
    if (!m_active || m_cursor == 0 || finished())
        return false;
    completeVerse(false);
    return true;
}

bool MemorisationState::revealAt(int sura, int ayah)
{
    if (!m_active || m_cursor == 0)
        return false;
    const SuraAyah verse(sura, ayah);
    if (!verse.isValidSuraAyah())
        return false;
    const int id = verse.toId();
    if (id < m_cursor || rowOf(id) < 0)
        return false;
    if (id > m_cursor) {
        m_peeked = false;
        setCursor(id, 0);
    }
    return revealNext();
}

void MemorisationState::hideFrom(int sura, int ayah)
{
    const SuraAyah verse(sura, ayah);
    if (!verse.isValidSuraAyah())
        return;
    m_peeked = false;
    setCursor(verse.toId(), 0);
}

void MemorisationState::showVerse(int sura, int ayah)
{
    const SuraAyah verse(sura, ayah);
    if (!verse.isValidSuraAyah())
        return;
    // The verse heard is shown; a cursor already past it stays where it is.
    if (m_cursor <= verse.toId()) {
        m_peeked = false;
        setCursor(verse.toId() + 1, 0);
    }
}

void MemorisationState::setCursor(int verseId, int words)
{
    const bool moved = verseId != m_cursor;
    if (moved)
        m_peeked = false;
    m_cursor = verseId;
    m_words = words;
    ++m_revision;
    Q_EMIT revisionChanged();
    // Only a move to another verse brings it into sight: a word revealed in a long verse
    // must not pull the list back to the verse's top.
    const int row = moved ? rowOf(verseId) : -1;
    if (row >= 0)
        Q_EMIT cursorMoved(row);
}

void MemorisationState::completeVerse(bool recited)
{
    const SuraAyah verse = SuraAyah::fromId(m_cursor);
    setCursor(m_cursor + 1, 0);
    if (recited)
        Q_EMIT verseRecited(verse.sura, verse.ayah);
}

void MemorisationState::followVerses()
{
    const int first = firstId();
    if (first == 0)
        return;
    // Within the verses on show, or just past the last of them (all revealed), it stays.
    if (m_cursor >= first && m_cursor <= lastId() + 1)
        return;
    setCursor(first, 0);
}

int MemorisationState::wordCount(int verseId) const
{
    const int row = rowOf(verseId);
    return row >= 0 ? m_verses->wordCountAt(row) : 0;
}

int MemorisationState::firstId() const
{
    return m_verses && m_verses->count() > 0 ? m_verses->verseIdAt(0) : 0;
}

int MemorisationState::lastId() const
{
    return m_verses && m_verses->count() > 0 ? m_verses->verseIdAt(m_verses->count() - 1) : 0;
}

int MemorisationState::rowOf(int verseId) const
{
    return m_verses && SuraAyah::isValidId(verseId) ? m_verses->rowForVerseId(verseId) : -1;
}
