#pragma once

#include <QString>

// What stands at a store's path, and moving a damaged one out of the way. SQLite can
// only read a regular file: a directory fails its open, and a named pipe would block it
// for good, so the path is looked at before SQLite is given it.
class DatabaseFile
{
public:
    enum class Kind {
        missing,
        file, // a regular file, or a symbolic link that leads to one
        other, // anything else: a directory, a link that leads nowhere, a pipe, a device
    };

    [[nodiscard]] static Kind kindOf(const QString &path);
    // What stands at path, for the log and errors: "a directory", "a named pipe",
    // "a symbolic link to nothing", ...
    [[nodiscard]] static QString describe(const QString &path);

    // Renames what stands at path (a symbolic link itself, never what it leads to), with
    // the journal files SQLite keeps beside it, to path + ".damaged-<yyyyMMdd-HHmmss>" (a
    // number is added when that name is taken) and returns the new path. Nothing is
    // deleted. Throws DatabaseError naming the file, why it was to be moved (why) and why
    // it could not be.
    static QString moveAside(const QString &path, const QString &why);

    // Removes what was moved aside from path before kept, the copy moved aside last. Only
    // for a store whose content the assets hold; a directory is left alone, since it
    // may hold what someone put there.
    static void removeEarlierCopies(const QString &path, const QString &kept);
};
