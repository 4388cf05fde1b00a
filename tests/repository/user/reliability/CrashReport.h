#pragma once

#include "model/BookmarkFolder.h"
#include "model/MemorisedVerse.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

// The lines the crash writer prints and the test compares: the whole live state of one
// folder, or the memorised verses of one sura, so the last line about a folder or a sura
// says all that must be found of it. Items are in verse order: the line names a state,
// not the order the store lists it in.
//
//   ready                  the store is open; writes follow
//   next <TAB> <state>     the write about to run and the state it leaves (it may or may
//                          not be on the disk when the writer dies)
//   done <TAB> <state>     that write returned true: the state is committed
//
// A state is "F <TAB> id <TAB> type <TAB> title <TAB> color <TAB> createdAt <TAB> updatedAt
// <TAB> verse/mode/createdAt/updatedAt ...", for a folder deleted "X <TAB> id", and for
// the memorised verses of a sura "M <TAB> sura <TAB> ayah/revealedAt ..." (none: the sura
// has no memorised verse).
namespace CrashReport {

inline QString folderState(const BookmarkFolder &folder)
{
    QList<BookmarkItem> items = folder.items;
    std::sort(items.begin(), items.end(), [](const BookmarkItem &a, const BookmarkItem &b) { return a.id < b.id; });
    QStringList verses;
    for (const BookmarkItem &item : std::as_const(items))
        verses.append(QStringLiteral("%1/%2/%3/%4")
                          .arg(item.id)
                          .arg(item.modeOrNotSet())
                          .arg(item.createdAt)
                          .arg(item.updatedAt));
    return QStringList {QStringLiteral("F"),
                        folder.id,
                        folder.type,
                        folder.title,
                        QString::number(folder.color),
                        QString::number(folder.createdAt),
                        QString::number(folder.updatedAt),
                        verses.join(u' ')}
        .join(u'\t');
}

inline QString deletedState(const QString &folderId)
{
    return QStringLiteral("X\t") + folderId;
}

// verses: the memorised verses of one sura, by ayah.
inline QString memorisedState(int sura, const QList<MemorisedVerse> &verses)
{
    QStringList ayahs;
    for (const MemorisedVerse &verse : verses)
        ayahs.append(QStringLiteral("%1/%2").arg(verse.ayah).arg(verse.revealedAt));
    return QStringList {QStringLiteral("M"), QString::number(sura), ayahs.join(u' ')}.join(u'\t');
}

// What a state is about: a folder (by its id; a UUID, never a number) or "M <TAB> sura".
inline QString subjectOf(const QString &state)
{
    return state.startsWith(u'M') ? state.section(u'\t', 0, 1) : state.section(u'\t', 1, 1);
}

// A folder deleted, or a sura left with no memorised verse: nothing of it is found.
inline bool isGone(const QString &state)
{
    return state.startsWith(u'X') || (state.startsWith(u'M') && state.section(u'\t', 2).isEmpty());
}

} // namespace CrashReport
