#pragma once

#include <QString>

// Records in the file log where the SQLite library that serves our databases comes from.
// SQLite is linked like any other library on every system (on Windows the sqlite3.dll that
// is deployed beside the executable), so nothing is loaded by hand; what a support request
// needs is the file and the version that were actually used, and that is written before
// every open.
class DBLoadWindows
{
public:
    // The file of the SQLite library in use (the executable itself when SQLite is linked
    // statically). Writes "Injecting " + that path to the file log.
    [[nodiscard]] static QString getDynamicLibPath();

    // Called before every open: logs the path as above and "loading sqlite " + the version.
    static void prepareLibrary();

    // Appends a line to the file log from any thread; the log itself belongs to the UI thread.
    static void fileLog(const QString &message);
};
