#pragma once

#include "model/BookmarkFolder.h"
#include "model/MemorisedVerse.h"
#include "platform/l10n/InterfaceText.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The library's backup file: every live folder and every live verse in it, as JSON that
// mirrors the two tables (and names each verse "sura:ayah" for a reader of the file), and
// the memorised verses:
//
//   {"format": "quran-reader-library", "version": 1, "exportedAt": <seconds>,
//    "folders": [{"id", "title", "type", "color", "createdAt", "updatedAt"}, ...],
//    "items": [{"id": <verse id>, "verse": "2:255", "folderId", "mode", "createdAt",
//               "updatedAt"}, ...],
//    "memorised": [{"sura": 2, "ayah": 255, "revealedAt": <milliseconds>}, ...]}
//
// "memorised" may be absent: files written before it existed read as before, and an app
// that does not know it passes over it, so the version stays 1.
//
// Reading touches no interface text, so it may run on any thread; the messages are put
// in words by the caller. A file to import is checked whole before anything is written: a file that is not a
// backup, too big, of the wrong shape or inconsistent (an item of a folder the file does
// not have, a verse that does not exist) is refused with the first problem in words.
// What can be mended without guessing is mended and said: a name with control characters
// or beyond the length limit, a colour or mode outside its range, a verse listed twice in
// a folder, a pin with more than one verse (the newest stays). Memorised verses are one's
// own progress rather than a structure the rest depends on, so an entry that names no
// verse or is not readable is left out (and counted) instead of refusing the file; one
// listed twice is taken once, with the later time.
class BookmarkBackup
{
public:
    static constexpr const char *kFormat = "quran-reader-library";
    static constexpr int kVersion = 1;
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
    static constexpr int kMaxFolders = 2000;
    static constexpr int kMaxItems = 50000;
    static constexpr int kMaxTitleLength = 120;
    static constexpr int kMaxMemorised = 50000;

    struct Contents {
        QList<BookmarkFolder> folders;
        int itemCount = 0;
        // By sura and ayah, each verse once.
        QList<MemorisedVerse> memorised;
        // What was mended; empty when nothing was.
        QList<InterfaceText::Message> notes;
        // Why the file was refused; empty when it was not.
        InterfaceText::Message error;

        [[nodiscard]] bool ok() const { return error.isEmpty(); }
        // In the interface language, on the thread that has it.
        [[nodiscard]] QString errorText() const { return error.text(); }
        [[nodiscard]] QStringList noteTexts() const;
    };

    // The file's text for these folders and their items, and the memorised verses.
    [[nodiscard]] static QByteArray write(const QList<BookmarkFolder> &folders, qint64 exportedAt,
                                          const QList<MemorisedVerse> &memorised = {});
    // Writes the file whole or not at all; the reason in words when it could not.
    [[nodiscard]] static QString writeFile(const QString &path, const QList<BookmarkFolder> &folders, qint64 exportedAt,
                                           const QList<MemorisedVerse> &memorised = {});

    // The folders of a backup, with their items, and its memorised verses, checked; times
    // missing from a hand-made file are taken as now (seconds).
    [[nodiscard]] static Contents read(const QByteArray &text, qint64 now);
    // Refuses a file beyond the size limit before reading it.
    [[nodiscard]] static Contents readFile(const QString &path, qint64 now);

    // A folder name as it is kept: control characters out, spaces trimmed, at most
    // kMaxTitleLength characters (never half a surrogate pair).
    [[nodiscard]] static QString cleanTitle(const QString &title);
};
