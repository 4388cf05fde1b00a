/*
 * Moves the user's library between the profile and a backup file. checkRequest() settles the shape
 * of the arguments first, and run() relies on it when it indexes them. run() opens the library and
 * branches to exportTo() or importFrom(); each reads its whole input before it writes, prints
 * either one JSON object or plain lines, and returns an exit status.
 */
#include "BookmarksCommand.h"

#include "CliSession.h"
#include "repository/db/DatabaseError.h"
#include "repository/user/BookmarkRepository.h"
#include "util/library/BookmarkBackup.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

namespace {
const QString kExport = QStringLiteral("export");
const QString kImport = QStringLiteral("import");

// "1 ayah", "3 ayahs": the result line is read by people as much as by scripts.
QString count(qsizetype n, const QString &noun)
{
    // Only 1 stays singular, so 0 gives "0 ayahs". The noun must form its plural with a plain s.
    return QStringLiteral("%1 %2%3").arg(n).arg(noun, n == 1 ? QString() : QStringLiteral("s"));
}

// For messages and JSON only; file access uses the path as it was given.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}
} // namespace

// The tests build on each other: first() needs a word to exist, and the last message quotes a word
// already known to be export or import.
QString BookmarksCommand::checkRequest(const CliRequest &request) const
{
    const QStringList &words = request.arguments;
    if (words.isEmpty())
        return QStringLiteral(
            "bookmarks expects export FILE or import FILE, e.g. quran-cli bookmarks export library.json");
    if (words.first() != kExport && words.first() != kImport)
        return QStringLiteral("bookmarks expects export FILE or import FILE, not '%1'").arg(words.first());
    // One arg() call fills both %1 markers. An empty FILE, as from a quoted empty string, is
    // refused like an absent one.
    if (words.size() != 2 || words.at(1).isEmpty())
        return QStringLiteral("bookmarks %1 expects one FILE, e.g. quran-cli bookmarks %1 library.json")
            .arg(words.first());
    return {};
}

int BookmarksCommand::run(CliSession &session)
{
    // openLibrary() has already printed the reason for a status other than kOk, so it is just
    // passed on.
    if (const int status = session.openLibrary(); status != kOk)
        return status;
    const QStringList &words = session.request().arguments;
    // Anything but export means import here, because checkRequest() let only these two through; it
    // also made sure that at(1) exists.
    return words.first() == kExport ? exportTo(session, words.at(1)) : importFrom(session, words.at(1));
}

// Both lists are fetched before the file is written, so a library that cannot be read leaves an
// existing backup alone.
int BookmarksCommand::exportTo(CliSession &session, const QString &path)
{
    QList<BookmarkFolder> folders;
    QList<MemorisedVerse> memorised;
    try {
        folders = session.library().getFolders();
        memorised = session.library().memorisedVerses();
    } catch (const std::exception &e) {
        session.output().error(QStringLiteral("quran-cli: the library could not be read: ")
                               + DatabaseError::reasonOf(e));
        return kFailed;
    }
    // Counts the entries of each folder, so an ayah kept in two folders counts twice.
    qsizetype ayahs = 0;
    for (const BookmarkFolder &folder : std::as_const(folders))
        ayahs += folder.items.size();
    // writeFile() answers with the reason for a failure; an empty string means success.
    if (const QString why = BookmarkBackup::writeFile(path, folders, QDateTime::currentSecsSinceEpoch(), memorised);
        !why.isEmpty()) {
        session.output().error(QStringLiteral("quran-cli: cannot write %1: %2").arg(shown(path), why));
        return kFailed;
    }
    if (session.request().json) {
        session.output().json(QJsonObject {{QStringLiteral("file"), shown(path)},
                                           {QStringLiteral("folders"), qint64(folders.size())},
                                           {QStringLiteral("ayahs"), qint64(ayahs)},
                                           {QStringLiteral("memorised"), qint64(memorised.size())}});
        return kOk;
    }
    // A library without memorisation progress is said as it always was.
    const QString what = memorised.isEmpty()
        ? QStringLiteral("%1 and %2")
              .arg(count(folders.size(), QStringLiteral("folder")), count(ayahs, QStringLiteral("ayah")))
        : QStringLiteral("%1, %2 and %3")
              .arg(count(folders.size(), QStringLiteral("folder")), count(ayahs, QStringLiteral("ayah")),
                   count(memorised.size(), QStringLiteral("memorised ayah")));
    session.output().line(QStringLiteral("exported %1 to %2").arg(what, shown(path)));
    return kOk;
}

int BookmarksCommand::importFrom(CliSession &session, const QString &path)
{
    // Checked whole before the library is touched: a refused file leaves it as it was.
    const BookmarkBackup::Contents contents = BookmarkBackup::readFile(path, QDateTime::currentSecsSinceEpoch());
    if (!contents.ok()) {
        session.output().error(QStringLiteral("quran-cli: %1: %2").arg(shown(path), contents.errorText()));
        return kFailed;
    }
    BookmarkRepository::MergeResult merged;
    try {
        merged = session.library().mergeLibrary(contents.folders, contents.memorised);
    } catch (const std::exception &e) {
        // One transaction: a merge that failed stored nothing.
        session.output().error(QStringLiteral("quran-cli: nothing was imported, the library could not be written: ")
                               + DatabaseError::reasonOf(e));
        return kFailed;
    }
    // Notes from reading the file do not stop the import; they accompany the result in both output
    // forms.
    const QStringList notes = contents.noteTexts();
    if (session.request().json) {
        session.output().json(QJsonObject {{QStringLiteral("file"), shown(path)},
                                           {QStringLiteral("foldersAdded"), merged.foldersAdded},
                                           {QStringLiteral("foldersMerged"), merged.foldersMerged},
                                           {QStringLiteral("ayahsAdded"), merged.itemsAdded},
                                           {QStringLiteral("ayahsAlreadyThere"), merged.itemsAlreadyThere},
                                           {QStringLiteral("memorisedAdded"), merged.memorisedAdded},
                                           {QStringLiteral("memorisedAlreadyThere"), merged.memorisedAlreadyThere},
                                           {QStringLiteral("notes"), QJsonArray::fromStringList(notes)}});
        return kOk;
    }
    // The counts come from the merge, not from the file. Importing the same three ayahs again
    // prints "0 folders added, 0 ayahs added, 3 ayahs already there".
    session.output().line(QStringLiteral("imported %1: %2 added, %3 added, %4 already there")
                              .arg(shown(path), count(merged.foldersAdded, QStringLiteral("folder")),
                                   count(merged.itemsAdded, QStringLiteral("ayah")),
                                   count(merged.itemsAlreadyThere, QStringLiteral("ayah"))));
    // Depends on what the file held, not on what was added, so the line also appears when every
    // verse was already memorised.
    if (!contents.memorised.isEmpty())
        session.output().line(QStringLiteral("memorised: %1 added, %2 already memorised")
                                  .arg(count(merged.memorisedAdded, QStringLiteral("ayah")))
                                  .arg(merged.memorisedAlreadyThere));
    for (const QString &note : notes)
        session.output().line(note);
    return kOk;
}
